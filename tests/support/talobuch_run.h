// TALOBUCH on a scripted machine in a program folder of its own, which
// holds the icon file of the build.
#pragma once

#include "shell/entry.h"
#include "tests/support/program_run.h"

class TalobuchRun : public ProgramRun {
 public:
  TalobuchRun() : talobuch(machine) {}

  // Runs the program; true when it ended by itself, false (with a test
  // failure) when the script ran out first.
  bool run() {
    return runUntilEnd([this] { shell::runProgram(talobuch); });
  }

  shell::Talobuch talobuch;
};
