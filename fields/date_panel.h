// Today's date at the right end of the status line.
#pragma once

#include "toolkit/ui.h"

namespace fields {

// "DATUM " and today's date on a raised panel at (500, 460)-(639, 479).
void drawDatePanel(toolkit::Ui& ui);

}  // namespace fields
