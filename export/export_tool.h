// TALO, the export companion: lists the accounts of a data directory and
// writes one account as CSV or as a statement in plain text, on standard
// output, from the files as they are on disk.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal.h"

namespace exporter {

// Exit codes.
inline constexpr int kExitOk = 0;
inline constexpr int kExitDataError = 1;  // a directory, an account or a file is missing or damaged
inline constexpr int kExitUsage = 2;      // the command line is wrong

// Where the tool finds its settings: TALOBUCH.CFG in settingsDirectory
// gives the data directory, defaultDataDirectory when it cannot be read.
// Both are program paths (files/host_path.h) ending in "/".
struct ToolPlaces {
  std::string settingsDirectory;
  std::string defaultDataDirectory;
};

// arguments: the command line after the program name (UTF-8); today in the
// stored date form. The output goes to out in UTF-8, messages and the usage
// text to messages. Returns the exit code.
int runExportTool(const std::vector<std::string>& arguments, const ToolPlaces& places, std::string_view today,
                  std::ostream& out, platform::Terminal& messages);

}  // namespace exporter
