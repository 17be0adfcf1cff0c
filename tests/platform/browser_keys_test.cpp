// The browser tab's keys, by the names the browser gives them, into BIOS
// keys and the flag byte: no browser needed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/browser/key_events.h"
#include "platform/key_map.h"

using platform::BiosKey;
using platform::Keyboard;
namespace held = platform::browser::held;
namespace kbflag = platform::kbflag;

namespace {

std::vector<BiosKey> typed(std::string_view code, std::string_view key, int heldBits, Keyboard& keyboard) {
  platform::browser::takeKey(code, key, heldBits, keyboard);
  std::vector<BiosKey> keys;
  while (keyboard.available()) keys.push_back(keyboard.pop());
  return keys;
}

}  // namespace

TEST(BrowserKeys, NamesGiveTheirBiosKeys) {
  struct Case {
    const char* code;
    const char* key;
    int held;
    std::vector<BiosKey> expected;
  };
  const std::vector<Case> cases = {
      {"Enter", "Enter", 0, {{0x0D, 0x1C}}},
      {"Escape", "Escape", 0, {{0x1B, 0x01}}},
      {"F1", "F1", 0, {{0, 0x3B}}},
      {"F10", "F10", 0, {{0, 0x44}}},
      {"F11", "F11", 0, {}},  // the browser's
      {"ArrowLeft", "ArrowLeft", 0, {{0, 0x4B}}},
      // Ctrl and Alt with a letter, also where the layout has no Latin letters.
      {"KeyE", "e", held::kCtrl, {{0x05, 0x12}}},
      {"KeyX", "x", held::kAlt, {{0, 0x2D}}},
      {"KeyA", "\xD1\x84", held::kCtrl, {{0x01, 0x1E}}},
      // The keypad by place: digits with Num Lock, cursor keys without.
      {"Numpad4", "4", held::kNumLock, {{'4', 0x4B}}},
      {"Numpad4", "ArrowLeft", 0, {{0, 0x4B}}},
      // Characters of the layout, in code page 437; AltGr is no Alt.
      {"KeyA", "a", 0, {platform::biosKeyOfChar('a')}},
      {"Quote", "\xC3\xA4", 0, {platform::biosKeyOfChar(0x84)}},
      {"KeyQ", "@", held::kCtrl | held::kAlt | held::kAltGraph, {platform::biosKeyOfChar('@')}},
      // Keys that type nothing.
      {"ShiftLeft", "Shift", held::kShift, {}},
      {"Quote", "Dead", 0, {}},
  };
  for (const Case& c : cases) {
    Keyboard keyboard;
    const std::vector<BiosKey> got = typed(c.code, c.key, c.held, keyboard);
    ASSERT_EQ(got.size(), c.expected.size()) << c.code << " " << c.key;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].ch, c.expected[i].ch) << c.code << " " << c.key;
      EXPECT_EQ(got[i].scan, c.expected[i].scan) << c.code << " " << c.key;
    }
  }
}

TEST(BrowserKeys, HeldKeysAndLocksReachTheFlagByte) {
  Keyboard keyboard;
  platform::browser::syncModifiers(keyboard, held::kShift | held::kCtrl | held::kNumLock | held::kCapsLock);
  EXPECT_NE(keyboard.flags() & kbflag::kNumLock, 0);
  EXPECT_NE(keyboard.flags() & kbflag::kCapsLock, 0);
  EXPECT_EQ(keyboard.flags() & kbflag::kScrollLock, 0);
  platform::browser::syncModifiers(keyboard, 0);
  EXPECT_EQ(keyboard.flags() & (kbflag::kNumLock | kbflag::kCapsLock), 0);
}

TEST(BrowserKeys, InsertTogglesTheInsertStateOncePerPress) {
  Keyboard keyboard;
  typed("Insert", "Insert", 0, keyboard);
  EXPECT_NE(keyboard.flags() & kbflag::kInsert, 0);
  typed("Insert", "Insert", held::kRepeat, keyboard);  // held down: no new toggle
  EXPECT_NE(keyboard.flags() & kbflag::kInsert, 0);
  typed("Insert", "Insert", 0, keyboard);
  EXPECT_EQ(keyboard.flags() & kbflag::kInsert, 0);
}
