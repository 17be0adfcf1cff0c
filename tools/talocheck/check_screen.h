// The screen of the check program: the 16 colours, the whole 8x8 font, and
// for every key pressed its BIOS pair, with the mouse's position, buttons and
// release counts, until the window is closed.
#pragma once

#include "platform/machine.h"

namespace talocheck {

// Runs the check screen until the window's close request; false, with the
// backend's error, when the graphics screen cannot be opened.
bool runCheckScreen(platform::Machine& machine);

}  // namespace talocheck
