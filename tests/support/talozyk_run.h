// TALOZYK on a scripted machine in a program folder of its own, which
// holds the icon file of the build and is also the data directory.
#pragma once

#include <string>

#include "fixcost/ui/entry.h"
#include "tests/support/program_run.h"

class TalozykRun : public ProgramRun {
 public:
  TalozykRun() : talozyk(machine) {}

  // Runs the program; true when it ended by itself, false (with a test
  // failure) when the script ran out first.
  bool run() {
    return runUntilEnd([this] { fixcost::runProgram(talozyk); });
  }

  // The text centred in a field box of the card form.
  std::string fieldText(int x1, int y1, int x2) const {
    return platform::scripted::rowText(machine.screen, y1 + 7, x1 + 1, x2 - 1, 3);
  }

  fixcost::Talozyk talozyk;
};
