// The event reader: one code for a key, a group of keys or a mouse action.
#pragma once

#include <cstdint>

#include "toolkit/event_codes.h"
#include "toolkit/ui.h"

namespace toolkit {

// Waits for the next event and returns its code (never 0): keys by the
// program's key table, the window's close request as evQuit. While waiting
// it shows the help text of the program's help area under the pointer and
// blinks the signal colour when that option is on.
EventCode readEvent(Ui& ui);

// Empties the type-ahead buffer and clears the Ctrl flag.
void flushKeyboard(Ui& ui);

// The length of a blink cycle and the part of it in which colour 13 is grey.
inline constexpr std::uint32_t kBlinkCycleMs = 2000;
inline constexpr std::uint32_t kBlinkGreyFromMs = 1500;

}  // namespace toolkit
