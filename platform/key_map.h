// Host keys to BIOS key pairs, shared by both backends.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/keyboard.h"

namespace platform {

enum class Key {
  Enter,
  Escape,
  Backspace,
  Tab,
  Up,
  Down,
  Left,
  Right,
  Home,
  End,
  PageUp,
  PageDown,
  Insert,
  Delete,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  Keypad0,
  Keypad1,
  Keypad2,
  Keypad3,
  Keypad4,
  Keypad5,
  Keypad6,
  Keypad7,
  Keypad8,
  Keypad9,
  KeypadPoint,
  KeypadEnter,
  KeypadPlus,
  KeypadMinus,
  KeypadMultiply,
  KeypadDivide,
};

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// Scan code the window close request arrives with as an extended key: no
// key of the keyboard has it, so everything but the main loop ignores it.
inline constexpr std::uint8_t kCloseRequestScan = 0xFF;
// Scan code that tells of a file dropped on the window; its path waits in
// the machine (Machine::takeDroppedFile).
inline constexpr std::uint8_t kFileDropScan = 0xFE;

// A named key. The keypad gives digits when Num Lock (of the flag byte)
// differs from Shift, otherwise the cursor keys; keypad 5 then gives nothing.
std::optional<BiosKey> biosKeyOf(Key key, std::uint8_t flags, Modifiers mods = {});

// A letter key 'a'-'z' held with Ctrl (01h-1Ah) or Alt (extended code, no
// character). Without either it gives nothing: letters arrive as text.
std::optional<BiosKey> biosKeyOfLetter(char letter, Modifiers mods);

// A typed character (code page 437), as the BIOS delivers it.
BiosKey biosKeyOfChar(std::uint8_t ch);

}  // namespace platform
