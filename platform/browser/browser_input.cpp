#include "platform/browser/browser_input.h"

#include <array>

#include "platform/browser/key_events.h"

// The page's side, in host.js: the queued events, oldest first.
extern "C" {
bool taloInputPending();
// The next event's kind (0: none), its numbers (x, y, button, down, held
// keys) and for a key its code and key, each cut to size bytes with a 0.
int taloNextEvent(int* numbers, char* code, char* key, int size);
}

namespace platform::browser {

namespace {

enum EventKind { kNone = 0, kKeyDown = 1, kKeyUp = 2, kPointerMove = 3, kPointerButton = 4, kPointerEnter = 5 };

}  // namespace

bool BrowserInput::pending() const { return taloInputPending(); }

void BrowserInput::takeAll(Keyboard& keyboard, Mouse& mouse) {
  constexpr int kTextSize = 32;
  std::array<int, 5> numbers{};
  std::array<char, kTextSize> code{};
  std::array<char, kTextSize> key{};
  for (;;) {
    const int kind = taloNextEvent(numbers.data(), code.data(), key.data(), kTextSize);
    const auto [x, y, button, down, heldBits] = numbers;
    switch (kind) {
      case kNone: return;
      case kKeyDown: takeKey(code.data(), key.data(), heldBits, keyboard); break;
      case kKeyUp: syncModifiers(keyboard, heldBits); break;
      case kPointerMove: mouse.hostMove(x, y); break;
      case kPointerButton:
        mouse.hostMove(x, y);
        if (button == 0 || button == 2) mouse.hostButton(button == 0 ? 0 : 1, down != 0);
        break;
      case kPointerEnter: mouse.hostEntered(); break;
      default: break;
    }
  }
}

}  // namespace platform::browser
