// INSTALL's backend: the text screen drawn in the user's terminal through
// ncurses, code page 437 shown as its Unicode characters and the colours
// through the DAC as the nearest the terminal has; keys read raw and handed
// to the machine as BIOS pairs. A terminal smaller than 80 x 25 shows the size
// it needs instead and takes no keys but Ctrl-C until it is large enough.
// The terminal is left as it was found when the
// display closes, and also when Ctrl-C, a hang-up or a termination signal
// ends the program: that happens at the next look for input (never while
// the screen is only shown), so no file is left half written.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/backend.h"

namespace platform::curses {

class CursesBackend : public Backend, public Display, public Input {
 public:
  CursesBackend() = default;
  ~CursesBackend() override;
  CursesBackend(const CursesBackend&) = delete;
  CursesBackend& operator=(const CursesBackend&) = delete;

  Display& display() override { return *this; }
  Input& input() override { return *this; }
  Clock& clock() override { return clock_; }

  // Fails, with the reason, when standard input or output is no terminal.
  bool open(Machine& machine) override;
  void close() override;
  const std::string& error() const override { return error_; }
  void present(Machine& machine) override;

  void poll(Machine& machine, int waitMs) override;
  bool hasMouse() const override { return false; }
  // Raw keys already: Ctrl-C arrives as a key and ends the program only
  // between two operations.
  void disableBreak() override {}

 private:
  void draw(Machine& machine);
  bool tooSmall() const;
  void drawSizeNotice();
  void take(Machine& machine, int result, unsigned wch);
  short pairOf(int foreground, int background);
  [[noreturn]] void endOnRequest();

  SystemClock clock_;
  std::string error_;
  void* screen_ = nullptr;  // the ncurses SCREEN
  bool quitRequested_ = false;
  bool redrawAll_ = true;
  bool resized_ = false;
  std::uint64_t shownText_ = 0, shownColours_ = 0;
  std::map<int, short> pairs_;
};

}  // namespace platform::curses
