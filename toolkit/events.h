// The event reader: one code for a key, a group of keys or a mouse action.
#pragma once

#include <cstdint>

#include "toolkit/ui.h"

namespace toolkit {

using EventCode = std::uint8_t;

inline constexpr EventCode evEnter = 1;
inline constexpr EventCode evEscape = 2;  // also the right mouse button held
inline constexpr EventCode evLeft = 3;
inline constexpr EventCode evRight = 4;
inline constexpr EventCode evUp = 5;
inline constexpr EventCode evDown = 6;
inline constexpr EventCode evPageUp = 7;
inline constexpr EventCode evPageDown = 8;
inline constexpr EventCode evYes = 9;
inline constexpr EventCode evNo = 10;
inline constexpr EventCode evHome = 11;
inline constexpr EventCode evEnd = 12;
inline constexpr EventCode evPrint = 13;
inline constexpr EventCode evCalculator = 14;
inline constexpr EventCode evCalendar = 15;
inline constexpr EventCode evEdit = 16;
inline constexpr EventCode evF1 = 91;
inline constexpr EventCode evF2 = 92;
inline constexpr EventCode evF3 = 93;
inline constexpr EventCode evMenu = 100;
inline constexpr EventCode evClick = 201;       // the left button was released
inline constexpr EventCode evButtonHeld = 202;  // the left button is down
inline constexpr EventCode evQuit = 253;        // Alt-X, or the window's close request
inline constexpr EventCode evSave = 254;
inline constexpr EventCode evLoad = 255;

// Waits for the next event and returns its code (never 0). While waiting it
// shows the help text of the icon under the pointer and blinks the signal
// colour when that option is on.
EventCode readEvent(Ui& ui);

// Empties the type-ahead buffer and clears the Ctrl flag.
void flushKeyboard(Ui& ui);

// The length of a blink cycle and the part of it in which colour 13 is grey.
inline constexpr std::uint32_t kBlinkCycleMs = 2000;
inline constexpr std::uint32_t kBlinkGreyFromMs = 1500;

}  // namespace toolkit
