// A graphical program on a scripted machine in a program folder of its
// own, which holds the icon file of the build: what the runs of TALOBUCH
// and TALOZYK share.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"
#include "platform/scripted/screen_text.h"
#include "platform/scripted/scripted_backend.h"
#include "tests/support/temp_dir.h"

class ProgramRun {
 public:
  ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  platform::scripted::Script& script() { return backend.script(); }
  // Runs f when the program next waits for input.
  void look(std::function<void()> f) {
    script().check([f](platform::Machine&) { f(); });
  }

  // Lets ms pass without input when the program next waits, and counts its
  // looks for input meanwhile (each one a wake-up on a real host) in
  // wakeUps.
  void idle(std::uint32_t ms, std::uint64_t& wakeUps) {
    auto start = std::make_shared<std::uint64_t>();
    script().check([this, start](platform::Machine&) { *start = backend.waits(); }, "idle start");
    script().wait(ms).check([this, start, &wakeUps](platform::Machine&) { wakeUps = backend.waits() - *start; },
                            "idle end");
  }

  int px(int x, int y) const { return machine.screen.pixel(x, y); }
  std::string statusText() const { return platform::scripted::rowText(machine.screen, 466, 0, 499, 0); }
  // Every text the status line showed whenever the screen was shown (at
  // each wait for input and each pause), oldest first, each change once.
  const std::vector<std::string>& statusHistory() const { return statusHistory_; }
  bool statusWasShown(std::string_view text) const;
  void forgetStatusHistory() { statusHistory_.clear(); }
  // The question of the yes/no window that is open.
  std::string question() const { return platform::scripted::rowText(machine.screen, 214, 180, 460, 13); }
  // The screen as it is, to compare later states with.
  std::vector<std::uint8_t> screenCopy() const;
  bool screenEquals(const std::vector<std::uint8_t>& copy) const;

  testing_support::TempDir programDir;
  std::string terminal;  // what the program wrote to the terminal
  platform::scripted::ScriptedBackend backend;
  platform::Machine machine;

 protected:
  // Runs the program; true when it ended by itself, false (with a test
  // failure) when the script ran out first.
  bool runUntilEnd(const std::function<void()>& program);

 private:
  std::vector<std::string> statusHistory_;
};
