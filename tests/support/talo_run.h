// TALO run in the test's process with a command line, its output and
// messages kept.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "export/export_tool.h"
#include "platform/terminal.h"

namespace testing_support {

struct TaloOutcome {
  int exitCode = 0;
  std::string out;       // UTF-8
  std::string messages;  // UTF-8
};

// TALO with the program folder program (settings and default data).
inline TaloOutcome runTalo(const std::vector<std::string>& arguments, const std::string& program) {
  TaloOutcome r;
  std::ostringstream out;
  platform::Terminal messages([&](std::string_view bytes) { r.messages += bytes; }, false, "UTF-8");
  r.exitCode = exporter::runExportTool(arguments, {program, program}, "24.12.2026", out, messages);
  r.out = out.str();
  return r;
}

}  // namespace testing_support
