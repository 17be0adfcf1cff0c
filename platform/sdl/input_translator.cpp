/*
 * Turns one SDL event at a time into calls on the emulated keyboard and mouse. A key press goes to
 * keyDown, which either handles the key itself and sets dropText_, so that text ignores what SDL
 * reports for it, or leaves the character to text. A letter with the right Alt is held in
 * pendingAlt_ until its text, the next key press or endBatch decides what it was. Events must
 * therefore come in SDL's order, with endBatch after each batch.
 */
#include "platform/sdl/input_translator.h"

#include <cstring>
#include <utility>

#include "platform/cp437.h"
#include "platform/key_map.h"

namespace platform::sdl {

namespace {

// The keypad by position: what it gives depends on the emulated Num Lock.
std::optional<Key> keypadKeyOf(SDL_Scancode scancode) {
  // Key must list Keypad1 to Keypad9 in a row, as SDL does its scancodes: KP_5 is 4 past KP_1 and
  // gives Keypad1 + 4. SDL puts KP_0 after KP_9, so it has its own case.
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) {
    return static_cast<Key>(static_cast<int>(Key::Keypad1) + (scancode - SDL_SCANCODE_KP_1));
  }
  switch (scancode) {
    case SDL_SCANCODE_KP_0: return Key::Keypad0;
    case SDL_SCANCODE_KP_PERIOD: return Key::KeypadPoint;
    case SDL_SCANCODE_KP_ENTER: return Key::KeypadEnter;
    case SDL_SCANCODE_KP_PLUS: return Key::KeypadPlus;
    case SDL_SCANCODE_KP_MINUS: return Key::KeypadMinus;
    case SDL_SCANCODE_KP_MULTIPLY: return Key::KeypadMultiply;
    case SDL_SCANCODE_KP_DIVIDE: return Key::KeypadDivide;
    default: return std::nullopt;
  }
}

// The other named keys by their meaning in the host's layout, so that a key
// the user has remapped (Caps Lock as Esc) acts as what it is mapped to.
std::optional<Key> namedKeyOf(SDL_Keycode sym) {
  if (sym >= SDLK_F1 && sym <= SDLK_F10) return static_cast<Key>(static_cast<int>(Key::F1) + (sym - SDLK_F1));
  switch (sym) {
    case SDLK_RETURN: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_INSERT: return Key::Insert;
    case SDLK_DELETE: return Key::Delete;
    default: return std::nullopt;
  }
}

// The letter a key stands for with Ctrl or Alt: the layout's letter, or on a
// layout without Latin letters the letter of the key's position.
char letterOf(const SDL_Keysym& keysym) {
  if (keysym.sym >= SDLK_a && keysym.sym <= SDLK_z) return static_cast<char>(keysym.sym);
  // On a Cyrillic layout the sym lies past ASCII, so the key at the position of C gives 'a' + 2.
  // An ASCII sym that is no letter, such as punctuation at a letter's position, gives 0.
  if (keysym.sym >= 0x80 && keysym.scancode >= SDL_SCANCODE_A && keysym.scancode <= SDL_SCANCODE_Z) {
    return static_cast<char>('a' + (keysym.scancode - SDL_SCANCODE_A));
  }
  return 0;
}

constexpr BiosKey kInsertKey{0, 0x52};

}  // namespace

void InputTranslator::syncModifiers(Keyboard& keyboard, Uint16 mod) {
  keyboard.setHeldModifiers((mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0, (mod & KMOD_ALT) != 0);
  std::uint8_t locks = 0;
  if (mod & KMOD_NUM) locks |= kbflag::kNumLock;
  if (mod & KMOD_CAPS) locks |= kbflag::kCapsLock;
  if (mod & KMOD_SCROLL) locks |= kbflag::kScrollLock;
  keyboard.setHostLocks(locks);
}

void InputTranslator::take(const SDL_Event& event, Keyboard& keyboard, Mouse& mouse) {
  switch (event.type) {
    case SDL_KEYDOWN:
      // The modifiers go first, because keyDown reads the flag byte to resolve named keys.
      syncModifiers(keyboard, event.key.keysym.mod);
      keyDown(event.key, keyboard);
      break;
    case SDL_KEYUP: syncModifiers(keyboard, event.key.keysym.mod); break;
    case SDL_TEXTINPUT: text(event.text.text, keyboard); break;
    case SDL_MOUSEMOTION: mouse.hostMove(event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      mouse.hostMove(event.button.x, event.button.y);
      if (event.button.button == SDL_BUTTON_LEFT || event.button.button == SDL_BUTTON_RIGHT) {
        mouse.hostButton(event.button.button == SDL_BUTTON_LEFT ? 0 : 1, event.type == SDL_MOUSEBUTTONDOWN);
      }
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) keyboard.push({0, kCloseRequestScan});
      break;
    case SDL_QUIT: keyboard.push({0, kCloseRequestScan}); break;
    default: break;
  }
}

void InputTranslator::keyDown(const SDL_KeyboardEvent& key, Keyboard& keyboard) {
  flushPendingAlt(keyboard);
  // Must follow the flush, which sets dropText_ for the key before; the other way round this key's
  // own text would be lost.
  dropText_ = false;
  const Uint16 mod = key.keysym.mod;
  const bool altGr = (mod & (KMOD_RALT | KMOD_MODE)) != 0;
  // Some hosts report AltGr as Ctrl plus right Alt, so Ctrl is ignored while it is held; otherwise
  // the character it types would be dropped as a Ctrl combination.
  const Modifiers mods{
      .shift = (mod & KMOD_SHIFT) != 0, .ctrl = (mod & KMOD_CTRL) != 0 && !altGr, .alt = (mod & KMOD_LALT) != 0};

  std::optional<Key> named = keypadKeyOf(key.keysym.scancode);
  if (!named) named = namedKeyOf(key.keysym.sym);
  if (named) {
    dropText_ = true;
    const auto bios = biosKeyOf(*named, keyboard.flags(), mods);
    if (!bios) return;
    // Toggled once per press, not on repeats. The pair is compared rather than the Key, so a
    // keypad key that yields it counts too.
    if (*bios == kInsertKey && !key.repeat) keyboard.setFlags(keyboard.flags() ^ kbflag::kInsert);
    keyboard.push(*bios);
    return;
  }

  const char letter = letterOf(key.keysym);
  if (mods.ctrl || mods.alt) {
    dropText_ = true;
    if (const auto bios = biosKeyOfLetter(letter, mods)) keyboard.push(*bios);
    return;
  }
  if (altGr && letter) {
    // dropText_ stays false so that text can decide. Right Alt with Q types "@" on a German
    // layout: text then discards the Alt-Q and pushes "@". The text "q", or none by the end of the
    // batch, makes it Alt-Q.
    pendingAlt_ = biosKeyOfLetter(letter, {.alt = true});
    pendingLetter_ = letter;
  }
}

void InputTranslator::text(const char* utf8, Keyboard& keyboard) {
  if (pendingAlt_) {
    // Setting bit 0x20 lowers an ASCII capital: 'Q' is 0x51 and becomes 0x71, 'q', the case that
    // letterOf gives.
    const bool sameLetter = std::strlen(utf8) == 1 && (utf8[0] | 0x20) == pendingLetter_;
    if (sameLetter) {
      flushPendingAlt(keyboard);
      return;
    }
    pendingAlt_.reset();  // AltGr typed a character of its own
  }
  if (dropText_) return;
  for (const char ch : cp437::fromUtf8(utf8)) keyboard.push(biosKeyOfChar(static_cast<std::uint8_t>(ch)));
}

void InputTranslator::endBatch(Keyboard& keyboard) { flushPendingAlt(keyboard); }

void InputTranslator::flushPendingAlt(Keyboard& keyboard) {
  if (!pendingAlt_) return;
  keyboard.push(*std::exchange(pendingAlt_, std::nullopt));
  dropText_ = true;  // a late text of the letter belongs to the Alt key
}

}  // namespace platform::sdl
