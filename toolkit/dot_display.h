// The balance as ten large characters of 3 x 3 dots, like a dot-matrix display.
#pragma once

#include "toolkit/colours.h"
#include "toolkit/ui.h"

namespace toolkit {

// Draws the sign and |value| with two decimals, right-aligned in ten
// characters, with its origin at (x0, y0). Every dot is drawn, lit ones in
// the on colour, the others in the off colour.
void drawDotNumber(Ui& ui, double value, int x0, int y0, Colour offColour, Colour onColour);

}  // namespace toolkit
