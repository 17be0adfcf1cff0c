// The codes the event reader returns for keys, groups of keys and mouse
// actions; each program's key table says which key gives which.
#pragma once

#include <cstdint>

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
inline constexpr EventCode evBook = 90;
inline constexpr EventCode evF1 = 91;
inline constexpr EventCode evF2 = 92;
inline constexpr EventCode evF3 = 93;
inline constexpr EventCode evMenu = 100;
inline constexpr EventCode evClick = 201;       // the left button was released
inline constexpr EventCode evButtonHeld = 202;  // the left button is down
inline constexpr EventCode evFileDrop = 252;    // a file was dropped on the window
inline constexpr EventCode evQuit = 253;        // Alt-X, or the window's close request
inline constexpr EventCode evSave = 254;
inline constexpr EventCode evLoad = 255;

}  // namespace toolkit
