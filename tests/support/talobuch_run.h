// TALOBUCH on a scripted machine in a program directory of its own, which
// holds the icon file of the build.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/machine.h"
#include "platform/scripted/screen_text.h"
#include "platform/scripted/scripted_backend.h"
#include "shell/talobuch.h"
#include "tests/support/temp_dir.h"

class TalobuchRun {
 public:
  TalobuchRun();
  TalobuchRun(const TalobuchRun&) = delete;
  TalobuchRun& operator=(const TalobuchRun&) = delete;

  platform::scripted::Script& script() { return backend.script(); }
  // Runs the program; true when it ended by itself, false (with a test
  // failure) when the script ran out first.
  bool run();

  int px(int x, int y) const { return machine.screen.pixel(x, y); }
  std::string statusText() const { return platform::scripted::rowText(machine.screen, 466, 0, 499, 0); }
  // The screen as it is, to compare later states with.
  std::vector<std::uint8_t> screenCopy() const;
  bool screenEquals(const std::vector<std::uint8_t>& copy) const;

  testing_support::TempDir programDir;
  std::string terminal;  // what the program wrote to the terminal
  platform::scripted::ScriptedBackend backend;
  platform::Machine machine;
  shell::Talobuch talobuch;
};
