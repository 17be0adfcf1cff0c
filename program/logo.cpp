/*
 * Draws the logo as 57 slanted lines, 19 each in red, green and blue, under a light text with a
 * black shadow.
 */
#include "program/logo.h"

#include "toolkit/draw.h"

namespace program {

using namespace toolkit;

void drawLogo(Ui& ui, int x, int y) {
  for (int g = 0; g <= 56; ++g) {
    drawLine(ui, g <= 18 ? kRed : g <= 37 ? kGreen : kBlue, {x + g + 15, y}, {x + g, y + 15});
  }
  writeText(ui, kBlack, x + 14, y + 5, "TOLMAR");
  writeText(ui, kLight, x + 13, y + 4, "TOLMAR");
}

}  // namespace program
