#pragma once

#include "toolkit/ui.h"

namespace program {

// The maker's logo in the title bar, with its top-left corner at (x, y).
void drawLogo(toolkit::Ui& ui, int x, int y);

}  // namespace program
