// The fixed frame of TALOBUCH's main screen: background, title bar with the
// logo, menu bar, icon column and legend strip.
#pragma once

#include "toolkit/ui.h"

namespace shell {

void drawMainScreen(toolkit::Ui& ui);

}  // namespace shell
