// TALO import: statement files read, checked and imported into an account,
// with a summary per file on the output.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/terminal.h"

namespace exporter {

struct ImportRequest {
  std::string number;              // code page 437
  std::vector<std::string> files;  // host paths (UTF-8)
  std::optional<std::string> rules;
  bool dryRun = false;
};

// Returns the exit code: 0 done, 1 a file or the account could not be read
// or imported (nothing changed).
int runImport(const ImportRequest& request, const std::string& dataPath, std::ostream& out,
              platform::Terminal& messages);

}  // namespace exporter
