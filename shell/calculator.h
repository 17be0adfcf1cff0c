// The pocket calculator: a small window over any part of the screen, with
// keys and clickable buttons. Nothing it computes is kept.
#pragma once

#include "settings/settings.h"
#include "toolkit/ui.h"

namespace shell {

// Opens the calculator with the top-left corner of its shadow at (x, y),
// runs it until the user ends it and puts back the screen under it. With
// the option "ZIFFERNTASTEN AUTOMATIK" Num Lock is on while it is open and
// the keyboard flag byte is as before afterwards.
void openCalculator(toolkit::Ui& ui, const settings::Settings& settings, int x, int y);

}  // namespace shell
