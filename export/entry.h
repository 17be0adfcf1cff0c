// TALO's entry: how the launcher starts it.
#pragma once

#include "platform/program_entry.h"

namespace exporter {

extern const platform::CommandProgram kTaloEntry;

}  // namespace exporter
