// TALOWEG's entry: how the launcher starts it.
#pragma once

#include "platform/program_entry.h"

namespace deltool {

extern const platform::CommandProgram kTalowegEntry;

}  // namespace deltool
