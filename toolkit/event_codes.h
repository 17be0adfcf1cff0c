// The codes the event reader returns for keys, groups of keys and mouse
// actions; each program's key table says which key gives which.
#pragma once

#include <cstdint>

namespace toolkit {

enum class EventCode : std::uint8_t {
  evNone = 0,  // nothing happened yet
  evEnter = 1,
  evEscape = 2,  // also the right mouse button held
  evLeft = 3,
  evRight = 4,
  evUp = 5,
  evDown = 6,
  evPageUp = 7,
  evPageDown = 8,
  evYes = 9,
  evNo = 10,
  evHome = 11,
  evEnd = 12,
  evPrint = 13,
  evCalculator = 14,
  evCalendar = 15,
  evEdit = 16,
  evBook = 90,
  evF1 = 91,
  evF2 = 92,
  evF3 = 93,
  evMenu = 100,
  evClick = 201,       // the left button was released
  evButtonHeld = 202,  // the left button is down
  evFileDrop = 252,    // a file was dropped on the window
  evQuit = 253,        // Alt-X, or the window's close request
  evSave = 254,
  evLoad = 255,
};
using enum EventCode;

}  // namespace toolkit
