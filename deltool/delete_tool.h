// TALOWEG: removes one account completely, its entries in KONTO.LST and
// STAMM.DAT, its account file and its backup, and reports each step as a
// line on the terminal.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal.h"

namespace deltool {

// arguments: the command line after the program name, as the host gives it
// (UTF-8). TALOBUCH.CFG is read from settingsDirectory; the data directory is
// defaultDataDirectory when it cannot be read. Both are program paths ending
// in "/". Returns the exit code, always 0.
int runDeleteTool(const std::vector<std::string>& arguments, std::string_view settingsDirectory,
                  std::string_view defaultDataDirectory, platform::Terminal& terminal);

// The same for a program folder that holds everything.
inline int runDeleteTool(const std::vector<std::string>& arguments, std::string_view programFolder,
                         platform::Terminal& terminal) {
  return runDeleteTool(arguments, programFolder, programFolder, terminal);
}

}  // namespace deltool
