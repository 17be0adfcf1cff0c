// The fixed frame of TALOBUCH's main screen: background, title bar with the
// logo, menu bar, icon column and legend strip.
#pragma once

#include "toolkit/ui.h"

namespace shell {

void drawMainScreen(toolkit::Ui& ui);
// The logo with its top-left corner at (x, y).
void drawLogo(toolkit::Ui& ui, int x, int y);

}  // namespace shell
