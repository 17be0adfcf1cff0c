// Colour registers and display blanking.
#pragma once

#include <cstdint>

#include "toolkit/ui.h"

namespace toolkit {

// Programs the DAC register that shows colour index (0-15) with red, green
// and blue (0-63 each).
void setColourRegister(Ui& ui, int index, int red, int green, int blue);
platform::Rgb colourRegister(const Ui& ui, int index);

void blankDisplay(Ui& ui);
void unblankDisplay(Ui& ui);

}  // namespace toolkit
