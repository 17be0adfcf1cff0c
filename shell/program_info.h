#pragma once

#include "toolkit/ui.h"

namespace shell {

// The program information window, until Esc, OK or its close box.
void showProgramInfo(toolkit::Ui& ui);

}  // namespace shell
