// TALOZYK on a scripted machine in a program directory of its own, which
// holds the icon file of the build and is also the data directory.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fixcost/talozyk.h"
#include "platform/machine.h"
#include "platform/scripted/screen_text.h"
#include "platform/scripted/scripted_backend.h"
#include "tests/support/temp_dir.h"

class TalozykRun {
 public:
  TalozykRun();
  TalozykRun(const TalozykRun&) = delete;
  TalozykRun& operator=(const TalozykRun&) = delete;

  platform::scripted::Script& script() { return backend.script(); }
  // Runs the program; true when it ended by itself, false (with a test
  // failure) when the script ran out first.
  bool run();

  int px(int x, int y) const { return machine.screen.pixel(x, y); }
  std::string statusText() const { return platform::scripted::rowText(machine.screen, 466, 0, 499, 0); }
  // The question of the yes/no window that is open.
  std::string question() const { return platform::scripted::rowText(machine.screen, 214, 180, 460, 13); }
  // Runs f when the program next waits for input.
  void look(std::function<void()> f) {
    script().check([f](platform::Machine&) { f(); });
  }
  // The text centred in a field box of the card form.
  std::string fieldText(int x1, int y1, int x2) const {
    return platform::scripted::rowText(machine.screen, y1 + 7, x1 + 1, x2 - 1, 3);
  }

  testing_support::TempDir programDir;
  std::string terminal;  // what the program wrote to the terminal
  platform::scripted::ScriptedBackend backend;
  platform::Machine machine;
  fixcost::Talozyk talozyk;
};
