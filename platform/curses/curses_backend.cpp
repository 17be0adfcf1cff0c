/*
 * Shows the emulated text screen in a terminal and feeds its keys to the machine. open must
 * succeed before anything is drawn; present then redraws only when the text or colour version has
 * moved on or the terminal was resized. poll reads keys through take and is the only place that
 * acts on a request to end, whether from a signal or Ctrl-C. A terminal that is too small gets a
 * notice, and redrawAll_ stays set until the full screen can be painted.
 */
#include "platform/curses/curses_backend.h"

#include <curses.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/cp437.h"
#include "platform/curses/terminal_colours.h"
#include "platform/key_map.h"
#include "platform/machine.h"

namespace platform::curses {

namespace {

// The handler only stores the number, which is all that is permissible at an arbitrary moment;
// poll does the closing and exiting.
volatile std::sig_atomic_t gEndSignal = 0;

void noteEndSignal(int signal) { gEndSignal = signal; }

constexpr std::array<int, 4> kEndSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// The pictures code page 437 shows for the control codes.
constexpr std::array<char32_t, 32> kControlPictures = {
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
};

wchar_t unicodeOf(std::uint8_t ch) {
  if (ch < 0x20) return static_cast<wchar_t>(kControlPictures[ch]);
  if (ch == 0x7F) return L'\u2302';
  return static_cast<wchar_t>(cp437::toUnicode(ch));
}

std::optional<Key> namedKeyOf(int code) {
  switch (code) {
    case KEY_UP: return Key::Up;
    case KEY_DOWN: return Key::Down;
    case KEY_LEFT: return Key::Left;
    case KEY_RIGHT: return Key::Right;
    case KEY_HOME: return Key::Home;
    case KEY_END: return Key::End;
    case KEY_PPAGE: return Key::PageUp;
    case KEY_NPAGE: return Key::PageDown;
    case KEY_IC: return Key::Insert;
    case KEY_DC: return Key::Delete;
    case KEY_BACKSPACE: return Key::Backspace;
    case KEY_ENTER: return Key::Enter;
    default: break;
  }
  // KEY_F(n) codes are consecutive, and F1 to F10 must be so in Key as well: KEY_F(3) gives F1 +
  // 2.
  if (code >= KEY_F(1) && code <= KEY_F(10)) return static_cast<Key>(static_cast<int>(Key::F1) + code - KEY_F(1));
  return std::nullopt;
}

}  // namespace

CursesBackend::~CursesBackend() { close(); }

bool CursesBackend::open(Machine&) {
  if (screen_) return true;
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    error_ = cp437::fromUtf8("FEHLER: INSTALL LÄUFT NUR IN EINEM TERMINAL (EIN- ODER AUSGABE IST KEIN TERMINAL)..");
    return false;
  }
  // Must precede newterm: ncurses takes the character encoding from the locale, and without it the
  // wide characters would not come out right.
  std::setlocale(LC_ALL, "");
  // newterm returns null on failure, where initscr would end the program, so the error can be
  // reported.
  SCREEN* s = newterm(nullptr, stdout, stdin);
  // A terminal that cannot place the cursor (TERM=dumb) would show rubbish.
  const char* placing = s ? tigetstr(const_cast<char*>("cup")) : nullptr;
  // tigetstr gives null for a missing capability and -1 for a name that is no string capability;
  // both count as unable to place the cursor.
  if (placing == nullptr || placing == reinterpret_cast<const char*>(-1)) {
    if (s) {
      endwin();
      delscreen(s);
    }
    error_ = "FEHLER: DAS TERMINAL KANN NICHT BENUTZT WERDEN..";
    return false;
  }
  screen_ = s;
  for (const int signal : kEndSignals) std::signal(signal, noteEndSignal);
  // Raw mode delivers Ctrl-C as character 3 instead of a signal, and nonl leaves Return as '\r';
  // take depends on the first.
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  // Milliseconds to wait after an Escape for the rest of a key sequence, so the Escape key itself
  // answers quickly.
  set_escdelay(25);
  if (has_colors()) start_color();
  redrawAll_ = true;
  return true;
}

void CursesBackend::close() {
  // Makes a second call harmless: the destructor calls this again after an explicit close.
  if (!screen_) return;
  endwin();
  delscreen(static_cast<SCREEN*>(screen_));
  screen_ = nullptr;
  // The pair numbers belong to the deleted screen; after a new open they must be set up with
  // init_pair again.
  pairs_.clear();
  for (const int signal : kEndSignals) std::signal(signal, SIG_DFL);
}

void CursesBackend::endOnRequest() {
  // Closing comes first so the message lands on the normal terminal, and because std::exit does
  // not run the destructors of local objects.
  close();
  std::fputs("INSTALL ABGEBROCHEN..\n", stdout);
  std::fflush(stdout);
  std::exit(0);
}

// Hands out colour pairs on first use and remembers them by both colours. Numbers start at 1,
// since pair 0 is the terminal's default; it is also the answer once no number is left.
short CursesBackend::pairOf(int foreground, int background) {
  const int key = foreground << 16 | background;
  if (const auto it = pairs_.find(key); it != pairs_.end()) return it->second;
  const int next = static_cast<int>(pairs_.size()) + 1;
  if (next >= COLOR_PAIRS || next > 32767) return 0;
  init_pair(static_cast<short>(next), static_cast<short>(foreground), static_cast<short>(background));
  pairs_[key] = static_cast<short>(next);
  return static_cast<short>(next);
}

bool CursesBackend::tooSmall() const { return LINES < kTextRows || COLS < kTextColumns; }

// Instead of a screen that is cut off, the size it needs.
void CursesBackend::drawSizeNotice() {
  werase(stdscr);
  curs_set(0);
  const std::string notice = cp437::toUtf8(cp437::fromUtf8("BITTE DAS TERMINAL AUF 80 x 25 ZEICHEN VERGRÖSSERN"));
  mvwaddstr(stdscr, LINES / 2, 0, notice.c_str());
  wrefresh(stdscr);
}

void CursesBackend::draw(Machine& machine) {
  // Makes the next refresh repaint the whole terminal instead of only the cells ncurses believes
  // have changed.
  if (redrawAll_) clearok(stdscr, TRUE);
  if (tooSmall()) {
    drawSizeNotice();
    redrawAll_ = true;  // the whole screen again once it fits
    // Noting the versions keeps present from drawing the notice again on each call while nothing
    // changes.
    shownText_ = machine.text.version();
    shownColours_ = machine.screen.version();
    return;
  }
  const TextScreen& text = machine.text;
  std::array<TerminalColour, 16> colours{};
  for (int i = 0; i < 16; ++i)
    colours[static_cast<std::size_t>(i)] = terminalColourOf(machine.screen.colourOf(i), COLORS);
  const int rows = kTextRows, columns = kTextColumns;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const TextCell cell = text.cell(column, row);
      // Attribute bits: 0-3 foreground, 4-6 background, 7 blinking. 1Eh is colour 14 on colour 1.
      attr_t attributes = cell.attribute & 0x80 ? A_BLINK : A_NORMAL;
      short pair = 0;
      if (has_colors()) {
        const TerminalColour fg = colours[cell.attribute & 15];
        if (fg.bold) attributes |= A_BOLD;
        // Only the background's index is used; its bold flag would affect the glyph, not the
        // background.
        pair = pairOf(fg.index, colours[(cell.attribute >> 4) & 7].index);
      } else if ((cell.attribute & 0x70) > ((cell.attribute & 7) << 4)) {
        attributes |= A_REVERSE;
      }
      const wchar_t glyph[2] = {unicodeOf(cell.ch), L'\0'};
      cchar_t cc;
      setcchar(&cc, glyph, attributes, pair, nullptr);
      mvwadd_wch(stdscr, row, column, &cc);
    }
  }
  const bool cursorShown = text.cursorVisible();
  curs_set(cursorShown ? 1 : 0);
  // Writing the cells moved the cursor, so its place is set last.
  if (cursorShown) wmove(stdscr, text.cursorRow(), text.cursorColumn());
  wrefresh(stdscr);
  redrawAll_ = false;
  shownText_ = text.version();
  shownColours_ = machine.screen.version();
}

// Only shows: a program may present in the middle of writing a file.
void CursesBackend::present(Machine& machine) {
  if (!screen_) return;
  const bool changed = machine.text.version() != shownText_ || machine.screen.version() != shownColours_;
  // A resize draws even when the terminal is too small, so the notice appears; redrawAll_ alone
  // waits until the screen fits.
  if (changed || (redrawAll_ && !tooSmall()) || resized_) draw(machine);
  resized_ = false;
}

void CursesBackend::take(Machine& machine, int result, unsigned wch) {
  if (result == KEY_CODE_YES) {
    // Tested before the size check, or enlarging a terminal that is too small would go unnoticed.
    if (wch == KEY_RESIZE) {
      redrawAll_ = resized_ = true;
    } else if (tooSmall()) {
      return;  // no keys while the screen cannot be seen
    } else if (const auto key = namedKeyOf(static_cast<int>(wch))) {
      if (const auto bios = biosKeyOf(*key, machine.keyboard.flags())) machine.keyboard.push(*bios);
    }
    return;
  }
  // Also ahead of the size check, so the program can be ended from the notice.
  if (wch == 3) {  // Ctrl-C
    quitRequested_ = true;
    return;
  }
  if (tooSmall()) return;
  // These codes are Ctrl letters too (8 is Ctrl-H, 9 Ctrl-I), so they must be caught before the
  // range below.
  switch (wch) {
    case '\r':
    case '\n': machine.keyboard.push(*biosKeyOf(Key::Enter, 0)); return;
    case 27: machine.keyboard.push(*biosKeyOf(Key::Escape, 0)); return;
    case 8:
    case 127: machine.keyboard.push(*biosKeyOf(Key::Backspace, 0)); return;
    case '\t': machine.keyboard.push(*biosKeyOf(Key::Tab, 0)); return;
    default: break;
  }
  if (wch >= 1 && wch <= 26) {
    Modifiers ctrl;
    ctrl.ctrl = true;
    if (const auto bios = biosKeyOfLetter(static_cast<char>('a' + wch - 1), ctrl)) machine.keyboard.push(*bios);
    return;
  }
  // What is left here is 0 and 28 to 31, which type nothing.
  if (wch < 0x20) return;
  std::string utf8;
  const char32_t c = wch;
  if (c < 0x80) {
    utf8 = static_cast<char>(c);
  } else if (c < 0x800) {
    utf8 = {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
  } else if (c < 0x10000) {
    utf8 = {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
            static_cast<char>(0x80 | (c & 0x3F))};
  }
  // Above FFFFh utf8 stays empty, and a character without a form is dropped; in both cases no key
  // is pushed.
  const std::string ch = cp437::fromUtf8(utf8);
  if (ch.size() == 1) machine.keyboard.push(biosKeyOfChar(static_cast<std::uint8_t>(ch[0])));
}

void CursesBackend::poll(Machine& machine, int waitMs) {
  if (gEndSignal != 0 || quitRequested_) endOnRequest();
  if (!screen_) {  // no terminal, no input: only the time passes
    // Waiting for input that cannot come would never end, so kUntilInput becomes one idle
    // interval.
    const int ms = waitMs == kUntilInput ? Machine::kIdleWaitMs : waitMs;
    if (ms > 0) usleep(static_cast<useconds_t>(ms) * 1000);
    return;
  }
  wtimeout(stdscr, waitMs == kUntilInput ? -1 : std::max(waitMs, 0));
  wint_t wch = 0;
  // What does not fit the key buffer waits in the terminal's input, so a
  // pasted path arrives whole.
  for (int result; !machine.keyboard.full() && (result = wget_wch(stdscr, &wch)) != ERR;) {
    take(machine, result, static_cast<unsigned>(wch));
    // Only the first read waits; the rest just empty what has already arrived.
    wtimeout(stdscr, 0);
  }
  // Checked again so that a Ctrl-C read in this loop ends the program now, not at the next poll.
  if (gEndSignal != 0 || quitRequested_) endOnRequest();
}

}  // namespace platform::curses
