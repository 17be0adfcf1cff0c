// TALOZYK's entry: how the launcher starts it, and its run.
#pragma once

#include "fixcost/ui/talozyk.h"
#include "platform/machine.h"
#include "platform/program_entry.h"

namespace fixcost {

extern const platform::ScreenProgram kTalozykEntry;

// Runs TALOZYK on the machine from start-up to shutdown; the exit code, 0.
int runProgram(platform::Machine& machine);
// The same with the state given, so that a test can look at it.
void runProgram(Talozyk& t);

}  // namespace fixcost
