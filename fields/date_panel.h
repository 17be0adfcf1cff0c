// Today's date at the right end of the status line, and the video BIOS
// character output used by the lists.
#pragma once

#include <cstdint>

#include "toolkit/ui.h"

namespace fields {

// "DATUM " and today's date on a raised panel at (500, 460)-(639, 479).
void drawDatePanel(toolkit::Ui& ui);

// One character at the BIOS text cursor (teletype output).
void biosPutChar(toolkit::Ui& ui, std::uint8_t ch, std::uint8_t colour);

}  // namespace fields
