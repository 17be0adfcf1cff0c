// SDL events into BIOS keys, the flag byte and the mouse driver, fed as
// synthetic events: no display needed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_map.h"
#include "platform/sdl/input_translator.h"

using platform::BiosKey;
using platform::Keyboard;
using platform::Mouse;
using platform::sdl::InputTranslator;
namespace kbflag = platform::kbflag;

namespace {

// Any type other than SDL_KEYDOWN counts as released. The empty braces zero the rest of the event,
// so only the fields set here carry meaning.
SDL_Event keyEvent(Uint32 type, SDL_Scancode scancode, SDL_Keycode sym, Uint16 mod, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat ? 1 : 0;
  e.key.keysym.scancode = scancode;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  return e;
}

// A first press, not an auto-repeat. No real keyboard stands behind it, so the modifiers are just
// what the caller passes: even the press of Shift itself needs KMOD_LSHIFT given by hand.
SDL_Event down(SDL_Scancode scancode, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  return keyEvent(SDL_KEYDOWN, scancode, sym, mod);
}

// SDL keeps the text in a fixed array inside the event, so it is copied, cut to fit and always
// terminated. The bytes are UTF-8: one umlaut takes two of them but must come out as one key.
SDL_Event text(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::snprintf(e.text.text, sizeof e.text.text, "%s", utf8);
  return e;
}

SDL_Event windowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// Motion and button events are different members of the SDL_Event union, so the point has to go
// into the one the type selects. The button is ignored for a motion.
SDL_Event mouseEvent(Uint32 type, int x, int y, Uint8 button = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x, e.motion.y = y;
  } else {
    e.button.x = x, e.button.y = y, e.button.button = button;
  }
  return e;
}

// GoogleTest builds a new fixture for each test, so flags and pending keys start fresh there.
// Within a test they carry over from one feed to the next, which the Num Lock and Insert tests
// rely on.
class Translator : public ::testing::Test {
 protected:
  // One batch, as the backend takes it: every event, then the end of the batch.
  void feed(const std::vector<SDL_Event>& events) {
    for (const auto& e : events) translator.take(e, keyboard, mouse);
    // A right Alt press is ambiguous until it is known what text comes with it: Q with "@" is the
    // character, X with no text at all is Alt-X. The batch has to be closed before the keys are
    // read.
    translator.endBatch(keyboard);
  }
  // Empties the buffer, so a second call returns only what was fed in between. Comparing the whole
  // list checks number and order as well as the values.
  std::vector<BiosKey> keys() {
    std::vector<BiosKey> out;
    while (keyboard.available()) out.push_back(keyboard.pop());
    return out;
  }

  InputTranslator translator;
  Keyboard keyboard;
  Mouse mouse;
};

// A pair is the character and the scan code; the character is 0 for keys that have none, such as
// the arrows. Ctrl gives the letter's place in the alphabet, E being 0x05. The letter comes from
// the layout's symbol where that is Latin, so the key at Y that means z gives 0x1A with the scan
// code of Z; for the symbol 0x0434 the position L decides and gives 0x0C.
TEST_F(Translator, HostKeysGiveTheirBiosPairs) {
  struct Case {
    std::string what;
    std::vector<SDL_Event> events;
    // An empty list means that the events must leave no key at all, not even one with character 0.
    std::vector<BiosKey> expected;
  } cases[] = {
      {"Enter", {down(SDL_SCANCODE_RETURN, SDLK_RETURN)}, {{0x0D, 0x1C}}},
      {"Esc", {down(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE)}, {{0x1B, 0x01}}},
      {"Backspace", {down(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE)}, {{0x08, 0x0E}}},
      {"Caps Lock remapped to Esc", {down(SDL_SCANCODE_CAPSLOCK, SDLK_ESCAPE)}, {{0x1B, 0x01}}},
      {"arrows",
       {down(SDL_SCANCODE_UP, SDLK_UP), down(SDL_SCANCODE_DOWN, SDLK_DOWN), down(SDL_SCANCODE_LEFT, SDLK_LEFT),
        down(SDL_SCANCODE_RIGHT, SDLK_RIGHT)},
       {{0, 0x48}, {0, 0x50}, {0, 0x4B}, {0, 0x4D}}},
      {"Home End PgUp PgDn Del",
       {down(SDL_SCANCODE_HOME, SDLK_HOME), down(SDL_SCANCODE_END, SDLK_END), down(SDL_SCANCODE_PAGEUP, SDLK_PAGEUP),
        down(SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN), down(SDL_SCANCODE_DELETE, SDLK_DELETE)},
       {{0, 0x47}, {0, 0x4F}, {0, 0x49}, {0, 0x51}, {0, 0x53}}},
      {"F1 F3 F10",
       {down(SDL_SCANCODE_F1, SDLK_F1), down(SDL_SCANCODE_F3, SDLK_F3), down(SDL_SCANCODE_F10, SDLK_F10)},
       {{0, 0x3B}, {0, 0x3D}, {0, 0x44}}},
      {"Ctrl-E", {down(SDL_SCANCODE_E, SDLK_e, KMOD_LCTRL)}, {{0x05, 0x12}}},
      {"Ctrl-S with right Ctrl", {down(SDL_SCANCODE_S, SDLK_s, KMOD_RCTRL)}, {{0x13, 0x1F}}},
      {"Ctrl-Z on a German layout (the key at Y)", {down(SDL_SCANCODE_Y, SDLK_z, KMOD_LCTRL)}, {{0x1A, 0x2C}}},
      {"Ctrl on a layout without Latin letters", {down(SDL_SCANCODE_L, 0x0434, KMOD_LCTRL)}, {{0x0C, 0x26}}},
      {"Alt-X types no x", {down(SDL_SCANCODE_X, SDLK_x, KMOD_LALT), text("x")}, {{0, 0x2D}}},
      {"right Alt-X where it is no AltGr", {down(SDL_SCANCODE_X, SDLK_x, KMOD_RALT), text("x")}, {{0, 0x2D}}},
      {"right Alt-X without text", {down(SDL_SCANCODE_X, SDLK_x, KMOD_RALT)}, {{0, 0x2D}}},
      {"AltGr-Q types @", {down(SDL_SCANCODE_Q, SDLK_q, KMOD_RALT), text("@")}, {{'@', 0}}},
      {"AltGr-ß types a backslash", {down(SDL_SCANCODE_MINUS, 0xDF, KMOD_RALT), text("\\")}, {{'\\', 0}}},
      {"AltGr as Ctrl and right Alt", {down(SDL_SCANCODE_Q, SDLK_q, KMOD_LCTRL | KMOD_RALT), text("@")}, {{'@', 0}}},
      {"AltGr-E: the euro has no code page 437 form", {down(SDL_SCANCODE_E, SDLK_e, KMOD_RALT), text("€")}, {}},
      {"letters and digits come from the text",
       {down(SDL_SCANCODE_J, SDLK_j), text("j"), down(SDL_SCANCODE_N, SDLK_n, KMOD_LSHIFT), text("N"),
        down(SDL_SCANCODE_1, SDLK_1), text("1"), down(SDL_SCANCODE_SPACE, SDLK_SPACE), text(" ")},
       {{'j', 0x24}, {'N', 0x31}, {'1', 0x02}, {' ', 0x39}}},
      {"umlauts and sharp s",
       {down(SDL_SCANCODE_APOSTROPHE, 0xE4), text("ä"), down(SDL_SCANCODE_SEMICOLON, 0xF6, KMOD_LSHIFT), text("Ö"),
        down(SDL_SCANCODE_LEFTBRACKET, 0xFC), text("ü"), down(SDL_SCANCODE_MINUS, 0xDF), text("ß")},
       {{0x84, 0}, {0x99, 0}, {0x81, 0}, {0xE1, 0}}},
      {"text of an input method without a key event", {text("Äü")}, {{0x8E, 0}, {0x81, 0}}},
      {"keypad with Num Lock on", {down(SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM), text("8")}, {{'8', 0x48}}},
      {"keypad with Num Lock off",
       {down(SDL_SCANCODE_KP_8, SDLK_KP_8), down(SDL_SCANCODE_KP_5, SDLK_KP_5)},
       {{0, 0x48}}},
      {"keypad operators and Enter",
       {down(SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS), text("+"), down(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER)},
       {{'+', 0x4E}, {0x0D, 0x1C}}},
      {"unknown keys are dropped",
       {down(SDL_SCANCODE_F12, SDLK_F12), down(SDL_SCANCODE_PRINTSCREEN, SDLK_PRINTSCREEN),
        down(SDL_SCANCODE_1, SDLK_1, KMOD_LCTRL), text("1"), down(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT)},
       {}},
      {"the close request", {windowEvent(SDL_WINDOWEVENT_CLOSE)}, {{0, platform::kCloseRequestScan}}},
      {"a quit from the session",
       {[] {
         // SDL_QUIT needs nothing but its type. It must give the same pair as the window's close
         // request, so a program has one case to handle.
         SDL_Event e{};
         e.type = SDL_QUIT;
         return e;
       }()},
       {{0, platform::kCloseRequestScan}}},
      {"other window events are no keys", {windowEvent(SDL_WINDOWEVENT_EXPOSED)}, {}},
  };
  for (const auto& c : cases) {
    // The rows share one fixture, so both objects are replaced; otherwise the lock flags of one
    // row, such as the keypad with Num Lock on, could reach the next.
    translator = InputTranslator();
    keyboard = Keyboard();
    feed(c.events);
    EXPECT_EQ(keys(), c.expected) << c.what;
  }
}

// The keyboard's own flag byte decides between digit and cursor key, since a program can change it
// without the host knowing. The three presses must give exactly three keys, so the text fed with
// the second may not add another '7'.
TEST_F(Translator, KeypadFollowsTheEmulatedNumLock) {
  feed({down(SDL_SCANCODE_KP_7, SDLK_KP_7)});               // host Num Lock off: Home
  keyboard.setFlags(keyboard.flags() | kbflag::kNumLock);   // the program turns it on
  feed({down(SDL_SCANCODE_KP_7, SDLK_KP_7), text("7")});    // still off on the host: no text
  feed({down(SDL_SCANCODE_KP_7, SDLK_KP_7, KMOD_LSHIFT)});  // Shift reverses it
  EXPECT_EQ(keys(), (std::vector<BiosKey>{{0, 0x47}, {'7', 0x47}, {0, 0x47}}));
  // The flag is flipped, not copied from the host: the program had set it, so this press clears it
  // although the event carries KMOD_NUM.
  feed({down(SDL_SCANCODE_NUMLOCKCLEAR, SDLK_NUMLOCKCLEAR, KMOD_NUM)});  // the user's Num Lock key flips it
  EXPECT_EQ(keyboard.flags() & kbflag::kNumLock, 0);
}

TEST_F(Translator, HeldModifiersAndLocksGoIntoTheFlagByte) {
  // Caps Lock is taken from the modifier state of another key's event; its own key is never
  // pressed here. The whole byte is compared, so a stray bit fails too.
  feed({down(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT | KMOD_CAPS)});
  EXPECT_EQ(keyboard.flags(), kbflag::kLeftShift | kbflag::kCapsLock);
  feed({keyEvent(SDL_KEYUP, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_CAPS)});
  EXPECT_EQ(keyboard.flags(), kbflag::kCapsLock);
  feed({down(SDL_SCANCODE_LCTRL, SDLK_LCTRL, KMOD_LCTRL | KMOD_CAPS | KMOD_SCROLL)});
  EXPECT_EQ(keyboard.flags(), kbflag::kCtrl | kbflag::kCapsLock | kbflag::kScrollLock);
}

// The flag goes on, stays on through the repeat and goes off with the keypad's press. The repeat
// is still a key for the program, so three pairs arrive for two toggles.
TEST_F(Translator, InsertTogglesItsFlagOncePerPress) {
  feed({down(SDL_SCANCODE_INSERT, SDLK_INSERT)});
  EXPECT_EQ(keyboard.flags() & kbflag::kInsert, kbflag::kInsert);
  feed({keyEvent(SDL_KEYDOWN, SDL_SCANCODE_INSERT, SDLK_INSERT, KMOD_NONE, true)});  // auto-repeat
  EXPECT_EQ(keyboard.flags() & kbflag::kInsert, kbflag::kInsert);
  feed({down(SDL_SCANCODE_KP_0, SDLK_KP_0)});  // keypad 0 without Num Lock is Insert too
  EXPECT_EQ(keyboard.flags() & kbflag::kInsert, 0);
  EXPECT_EQ(keys(), (std::vector<BiosKey>(3, {0, 0x52})));
}

TEST_F(Translator, MouseMotionAndButtonsReachTheDriver) {
  // The driver is reset before any event is fed, so position, buttons and release counts start
  // from a known state.
  ASSERT_TRUE(mouse.reset());
  feed({mouseEvent(SDL_MOUSEMOTION, 100, 200)});
  EXPECT_EQ(mouse.x(), 100);
  EXPECT_EQ(mouse.y(), 200);
  feed({mouseEvent(SDL_MOUSEMOTION, -5, 900)});  // beside the picture: held in the range
  EXPECT_EQ(mouse.x(), 0);
  EXPECT_EQ(mouse.y(), 479);
  feed({mouseEvent(SDL_MOUSEBUTTONDOWN, 545, 185, SDL_BUTTON_LEFT)});
  EXPECT_EQ(mouse.buttons(), 1);
  EXPECT_EQ(mouse.x(), 545);
  // Press and release of the right button fall into one batch, so the button state alone would
  // never show the click; the release count does. The middle button is still down at the end, yet
  // buttons() is 0 because it is not reported.
  feed({mouseEvent(SDL_MOUSEBUTTONUP, 545, 185, SDL_BUTTON_LEFT),
        mouseEvent(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT), mouseEvent(SDL_MOUSEBUTTONUP, 5, 5, SDL_BUTTON_RIGHT),
        mouseEvent(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_MIDDLE)});
  EXPECT_EQ(mouse.buttons(), 0);
  EXPECT_EQ(mouse.releases(0), 1);
  EXPECT_EQ(mouse.releases(1), 1);
}

}  // namespace
