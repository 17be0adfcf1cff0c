// The tab's keys into BIOS pairs in the type-ahead buffer and the flag
// byte. A key comes as the browser names it: its code (the key's place,
// "Numpad4", "KeyA") and its key (its meaning in the layout, "Enter", "F5",
// or the character it types). Keys with a meaning of their own and Ctrl and
// Alt combinations are taken by that meaning; every other key types its
// character, so the layout (umlauts, AltGr) applies. It needs no browser,
// so tests feed it the names.
#pragma once

#include <string_view>

#include "platform/keyboard.h"

namespace platform::browser {

// The held keys and locks of an event, as host.js sends them.
namespace held {
inline constexpr int kShift = 1, kCtrl = 2, kAlt = 4, kAltGraph = 8;
inline constexpr int kNumLock = 16, kCapsLock = 32, kScrollLock = 64;
inline constexpr int kRepeat = 128;
}  // namespace held

// One key press of the tab.
void takeKey(std::string_view code, std::string_view key, int heldBits, Keyboard& keyboard);
// The held Shift, Ctrl and Alt (not AltGr) and the lock keys of an event.
void syncModifiers(Keyboard& keyboard, int heldBits);

}  // namespace platform::browser
