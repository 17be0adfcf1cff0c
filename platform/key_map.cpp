/*
 * Turns host keys into the pairs of character and scan code that a BIOS keyboard service hands
 * out. Named keys, letters held with Ctrl or Alt, and typed characters each have their own entry
 * point, so a plain letter gets nothing from biosKeyOfLetter and is left to biosKeyOfChar. Keys
 * without a character become extended codes. No state is kept between calls; lock flags and
 * modifiers come in as arguments.
 */
#include "platform/key_map.h"

namespace platform {

namespace {

// Scan codes of the letter keys a-z.
constexpr std::uint8_t kLetterScan[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
                                          0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

constexpr BiosKey extended(std::uint8_t scan) { return {0, scan}; }

std::optional<BiosKey> keypadDigit(int digit, bool numbers) {
  // Keypad 0-9 scan codes, and the cursor key each stands for without Num Lock.
  constexpr std::uint8_t kScan[10] = {0x52, 0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49};
  // Both forms share the scan code: keypad 7 is '7' with 47h as a digit, and 0 with 47h, the same
  // pair as Home, as a cursor key.
  if (numbers) return BiosKey{static_cast<std::uint8_t>('0' + digit), kScan[digit]};
  if (digit == 5) return std::nullopt;
  return extended(kScan[digit]);
}

}  // namespace

std::optional<BiosKey> biosKeyOf(Key key, std::uint8_t flags, Modifiers mods) {
  // The masked bit must become a bool first: 20h itself differs from both values of shift, so
  // Shift could no longer turn the digits off.
  const bool numbers = ((flags & kbflag::kNumLock) != 0) != mods.shift;
  switch (key) {
    case Key::Enter: return BiosKey{0x0D, 0x1C};
    case Key::Escape: return BiosKey{0x1B, 0x01};
    case Key::Backspace: return BiosKey{0x08, 0x0E};
    case Key::Tab: return BiosKey{0x09, 0x0F};
    case Key::Up: return extended(0x48);
    case Key::Down: return extended(0x50);
    case Key::Left: return extended(0x4B);
    case Key::Right: return extended(0x4D);
    case Key::Home: return extended(0x47);
    case Key::End: return extended(0x4F);
    case Key::PageUp: return extended(0x49);
    case Key::PageDown: return extended(0x51);
    case Key::Insert: return extended(0x52);
    case Key::Delete: return extended(0x53);
    case Key::F1:
    case Key::F2:
    case Key::F3:
    case Key::F4:
    case Key::F5:
    case Key::F6:
    case Key::F7:
    case Key::F8:
    case Key::F9:
    case Key::F10:
      // Relies on F1 to F10 standing in sequence in the enum: F3 gives 3Bh + 2 = 3Dh. The keypad
      // digits below need the same.
      return extended(static_cast<std::uint8_t>(0x3B + (static_cast<int>(key) - static_cast<int>(Key::F1))));
    case Key::Keypad0:
    case Key::Keypad1:
    case Key::Keypad2:
    case Key::Keypad3:
    case Key::Keypad4:
    case Key::Keypad5:
    case Key::Keypad6:
    case Key::Keypad7:
    case Key::Keypad8:
    case Key::Keypad9: return keypadDigit(static_cast<int>(key) - static_cast<int>(Key::Keypad0), numbers);
    case Key::KeypadPoint: return numbers ? BiosKey{'.', 0x53} : extended(0x53);
    case Key::KeypadEnter: return BiosKey{0x0D, 0x1C};
    case Key::KeypadPlus: return BiosKey{'+', 0x4E};
    case Key::KeypadMinus: return BiosKey{'-', 0x4A};
    case Key::KeypadMultiply: return BiosKey{'*', 0x37};
    case Key::KeypadDivide: return BiosKey{'/', 0x35};
  }
  return std::nullopt;
}

std::optional<BiosKey> biosKeyOfLetter(char letter, Modifiers mods) {
  if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  if (letter < 'a' || letter > 'z') return std::nullopt;
  const int i = letter - 'a';
  // Alt is tested before Ctrl, so a letter held with both gives the extended code.
  if (mods.alt) return extended(kLetterScan[i]);
  // Ctrl+C has i = 2 and gives character 03h with scan code 2Eh.
  if (mods.ctrl) return BiosKey{static_cast<std::uint8_t>(i + 1), kLetterScan[i]};
  return std::nullopt;
}

BiosKey biosKeyOfChar(std::uint8_t ch) {
  // Stays 0 for characters outside the ranges below, such as punctuation.
  std::uint8_t scan = 0;
  if (ch >= 'a' && ch <= 'z') scan = kLetterScan[ch - 'a'];
  if (ch >= 'A' && ch <= 'Z') scan = kLetterScan[ch - 'A'];
  if (ch >= '1' && ch <= '9') scan = static_cast<std::uint8_t>(ch - '1' + 0x02);
  // The 0 key follows 9 in scan code order (9 is 0Ah), so it does not fit the formula for 1 to 9.
  if (ch == '0') scan = 0x0B;
  if (ch == ' ') scan = 0x39;
  return {ch, scan};
}

}  // namespace platform
