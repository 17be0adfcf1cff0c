// TALO list | csv [--excel] KONTONUMMER | statement KONTONUMMER
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "export/export_tool.h"
#include "files/program_places.h"
#include "platform/backend.h"
#include "platform/cp437.h"
#include "platform/machine.h"
#include "text/date.h"

// Collects what the host supplies (arguments, directories, clock, standard error as a message
// terminal) and hands it to runExportTool, whose result becomes the exit code. Results go to
// standard output and messages to standard error, so redirected output holds no messages.
int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  // Skips the program name; with argc 0 there is none, and the range stays empty.
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  platform::Terminal messages([](std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); },
                              isatty(STDERR_FILENO) != 0);
  const platform::ProgramPlaces places = files::findProgramPlaces(platform::executableDirectory());
  platform::SystemClock clock;
  return exporter::runExportTool(arguments,
                                 {cp437::fromUtf8(places.settingsDirectory), cp437::fromUtf8(places.dataDirectory)},
                                 fields::todayText(clock.today()), std::cout, messages);
}
