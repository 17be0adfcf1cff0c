// The tab's input events into the emulated PC: keys into BIOS pairs in the
// type-ahead buffer and the flag byte, the pointer and its buttons into the
// mouse driver. A key comes as the browser names it: its code (the key's
// place, "Numpad4", "KeyA") and its key (its meaning in the layout, "Enter",
// "F5", or the character it types). Keys with a meaning of their own and
// Ctrl and Alt combinations are taken by that meaning; every other key types
// its character, so the layout (umlauts, AltGr) applies.
#pragma once

#include <string_view>

#include "platform/keyboard.h"
#include "platform/mouse.h"

namespace platform::browser {

// The held keys and locks of an event, as host.js sends them.
namespace held {
inline constexpr int kShift = 1, kCtrl = 2, kAlt = 4, kAltGraph = 8;
inline constexpr int kNumLock = 16, kCapsLock = 32, kScrollLock = 64;
inline constexpr int kRepeat = 128;
}  // namespace held

// One key press of the tab.
void takeKey(std::string_view code, std::string_view key, int heldBits, Keyboard& keyboard);

class BrowserInput {
 public:
  // Input is queued in the page.
  bool pending() const;
  // Takes every queued event.
  void takeAll(Keyboard& keyboard, Mouse& mouse);
};

}  // namespace platform::browser
