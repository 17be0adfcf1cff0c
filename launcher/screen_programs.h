// The programs with a screen of cmake/programs.cmake, by name, for the tools
// that run any of them (talorun).
#pragma once

#include <string_view>

#include "platform/program_entry.h"

namespace launcher {

// The program of that name, or nullptr.
const platform::ScreenProgram* findScreenProgram(std::string_view name);
// Their names, separated by blanks.
std::string_view screenProgramNames();

}  // namespace launcher
