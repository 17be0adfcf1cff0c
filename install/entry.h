// INSTALL's entry: how the launcher starts it.
#pragma once

#include "platform/program_entry.h"

namespace install {

extern const platform::ScreenProgram kInstallEntry;

}  // namespace install
