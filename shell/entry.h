// TALOBUCH's entry: how the launcher starts it, and its run.
#pragma once

#include "platform/machine.h"
#include "platform/program_entry.h"
#include "shell/talobuch.h"

namespace shell {

extern const platform::ScreenProgram kTalobuchEntry;

// Runs TALOBUCH on the machine from start-up to shutdown; the exit code, 0.
int runProgram(platform::Machine& machine);
// The same with the state given, so that a test can look at it.
void runProgram(Talobuch& t);

}  // namespace shell
