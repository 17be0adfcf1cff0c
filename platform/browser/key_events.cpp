/*
 * Turns one browser key event into type-ahead pushes and flag changes. takeKey first passes on the
 * event's modifiers and locks, then tries three routes in turn: a key with a meaning of its own,
 * found by place on the keypad and by layout name elsewhere; a letter with Ctrl or Alt; the typed
 * character. The first route that applies ends the call, even when no BIOS pair comes of it. The
 * functions keep no state of their own; it lives in the Keyboard passed in.
 */
#include "platform/browser/key_events.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "platform/cp437.h"
#include "platform/key_map.h"

namespace platform::browser {

namespace {

// The keypad by place: what it gives depends on the emulated Num Lock.
std::optional<Key> keypadKeyOf(std::string_view code) {
  // Relies on Keypad0 to Keypad9 being consecutive in Key: "Numpad7" gives Keypad0 + 7.
  if (code.size() == 7 && code.starts_with("Numpad") && code[6] >= '0' && code[6] <= '9') {
    return static_cast<Key>(static_cast<int>(Key::Keypad0) + (code[6] - '0'));
  }
  static constexpr std::array<std::pair<std::string_view, Key>, 6> kKeypad{{
      {"NumpadDecimal", Key::KeypadPoint},
      {"NumpadEnter", Key::KeypadEnter},
      {"NumpadAdd", Key::KeypadPlus},
      {"NumpadSubtract", Key::KeypadMinus},
      {"NumpadMultiply", Key::KeypadMultiply},
      {"NumpadDivide", Key::KeypadDivide},
  }};
  for (const auto& [name, k] : kKeypad) {
    if (name == code) return k;
  }
  return std::nullopt;
}

// The other named keys by their meaning in the layout.
std::optional<Key> namedKeyOf(std::string_view key) {
  for (int n = 1; n <= 10; ++n) {
    if (key == "F" + std::to_string(n)) return static_cast<Key>(static_cast<int>(Key::F1) + n - 1);
  }
  static constexpr std::array<std::pair<std::string_view, Key>, 14> kNamed{{
      {"Enter", Key::Enter},
      {"Escape", Key::Escape},
      {"Backspace", Key::Backspace},
      {"Tab", Key::Tab},
      {"ArrowUp", Key::Up},
      {"ArrowDown", Key::Down},
      {"ArrowLeft", Key::Left},
      {"ArrowRight", Key::Right},
      {"Home", Key::Home},
      {"End", Key::End},
      {"PageUp", Key::PageUp},
      {"PageDown", Key::PageDown},
      {"Insert", Key::Insert},
      {"Delete", Key::Delete},
  }};
  for (const auto& [name, k] : kNamed) {
    if (name == key) return k;
  }
  return std::nullopt;
}

// The letter a key stands for with Ctrl or Alt: the layout's letter, or on a
// layout without Latin letters the letter of the key's place.
char letterOf(std::string_view code, std::string_view key) {
  // Setting bit 20h folds case: "A" (41h) becomes "a" (61h). A non-Latin letter takes more than
  // one byte in UTF-8, so it fails the size test and the key's place decides.
  if (key.size() == 1 && ((key[0] | 0x20) >= 'a' && (key[0] | 0x20) <= 'z')) return static_cast<char>(key[0] | 0x20);
  if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z') {
    return static_cast<char>(code[3] | 0x20);
  }
  return 0;
}

// One character of the layout: a key whose name is a single code point.
bool typesCharacter(std::string_view key) {
  if (key.empty()) return false;
  const auto lead = static_cast<unsigned char>(key[0]);
  // The lead byte tells how long one character is: "ä" (C3h A4h) has length 2 and passes, while
  // "Shift" has length 1 but five bytes and fails.
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return key.size() == length;
}

constexpr BiosKey kInsertKey{0, 0x52};

}  // namespace

void syncModifiers(Keyboard& keyboard, int heldBits) {
  // AltGr can be reported together with Ctrl and Alt; both are masked out then, or the character
  // it types would be taken for a combination.
  const bool altGraph = (heldBits & held::kAltGraph) != 0;
  keyboard.setHeldModifiers((heldBits & held::kShift) != 0, (heldBits & held::kCtrl) != 0 && !altGraph,
                            (heldBits & held::kAlt) != 0 && !altGraph);
  std::uint8_t locks = 0;
  if (heldBits & held::kNumLock) locks |= kbflag::kNumLock;
  if (heldBits & held::kCapsLock) locks |= kbflag::kCapsLock;
  if (heldBits & held::kScrollLock) locks |= kbflag::kScrollLock;
  keyboard.setHostLocks(locks);
}

void takeKey(std::string_view code, std::string_view key, int heldBits, Keyboard& keyboard) {
  // Must come before flags() is read below, so the lookup sees what this event changed.
  syncModifiers(keyboard, heldBits);
  const bool altGraph = (heldBits & held::kAltGraph) != 0;
  const Modifiers mods{.shift = (heldBits & held::kShift) != 0,
                       .ctrl = (heldBits & held::kCtrl) != 0 && !altGraph,
                       .alt = (heldBits & held::kAlt) != 0 && !altGraph};

  // The keypad goes first: its Enter also has the key name "Enter" and would otherwise be taken
  // for the main one.
  std::optional<Key> named = keypadKeyOf(code);
  if (!named) named = namedKeyOf(key);
  if (named) {
    const auto bios = biosKeyOf(*named, keyboard.flags(), mods);
    if (!bios) return;
    // Auto-repeat pushes the pair again but leaves the Insert state alone, so holding the key does
    // not flip it back and forth.
    if (*bios == kInsertKey && (heldBits & held::kRepeat) == 0) keyboard.setFlags(keyboard.flags() ^ kbflag::kInsert);
    keyboard.push(*bios);
    return;
  }
  if (mods.ctrl || mods.alt) {
    if (const auto bios = biosKeyOfLetter(letterOf(code, key), mods)) keyboard.push(*bios);
    // Returns even without a pair, so a Ctrl or Alt combination never falls through to typing its
    // character.
    return;
  }
  if (!typesCharacter(key)) return;  // Shift, Dead, Unidentified ...
  for (const char ch : cp437::fromUtf8(key)) keyboard.push(biosKeyOfChar(static_cast<std::uint8_t>(ch)));
}

}  // namespace platform::browser
