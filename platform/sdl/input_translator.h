// SDL input events into the emulated PC: keys into BIOS pairs in the
// type-ahead buffer and the flag byte, pointer motion and buttons into the
// mouse driver, the window's close request into its pseudo-key. It needs no
// display, so tests feed it synthetic events.
//
// A key event comes before the text it types. Keys with a meaning of their
// own (Enter, cursor keys, the keypad, Ctrl and Alt combinations) are taken
// from the key event and their text is dropped; every other character comes
// from the text, so that the host's keyboard layout (umlauts, AltGr) applies.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/keyboard.h"
#include "platform/mouse.h"

namespace platform::sdl {

class InputTranslator {
 public:
  void take(const SDL_Event& event, Keyboard& keyboard, Mouse& mouse);
  // After the last event of a batch: a letter typed with the right Alt key
  // that brought no text of its own was an Alt key.
  void endBatch(Keyboard& keyboard);

  // The host's held Shift, Ctrl and Alt and its lock keys into the flag byte.
  static void syncModifiers(Keyboard& keyboard, Uint16 mod);

 private:
  void keyDown(const SDL_KeyboardEvent& key, Keyboard& keyboard);
  void text(const char* utf8, Keyboard& keyboard);
  void flushPendingAlt(Keyboard& keyboard);

  bool dropText_ = false;
  // The right Alt is AltGr on many layouts: its letter waits for the text.
  std::optional<BiosKey> pendingAlt_;
  char pendingLetter_ = 0;
};

}  // namespace platform::sdl
