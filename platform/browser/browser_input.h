// The tab's queued input events into the emulated PC: keys through
// key_events.h, the pointer and its buttons into the mouse driver.
#pragma once

#include "platform/keyboard.h"
#include "platform/mouse.h"

namespace platform::browser {

class BrowserInput {
 public:
  // Input is queued in the page.
  bool pending() const;
  // Takes every queued event.
  void takeAll(Keyboard& keyboard, Mouse& mouse);
};

}  // namespace platform::browser
