// Runs TALOBUCH on the scripted backend: the input comes from a script file
// (see platform/scripted/script.h for its lines; "shot FILE.png" writes the
// screen), time is virtual, and nothing opens a window.
//
//   talorun PROGRAM_DIR SCRIPT [DD.MM.YYYY]
//
// PROGRAM_DIR is the program folder (it needs TALOBUCH.ICN); the date is
// today's date of the run (default 15.03.1995).
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/machine.h"
#include "platform/scripted/scripted_backend.h"
#include "shell/talobuch.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: talorun PROGRAM_DIR SCRIPT [DD.MM.YYYY]\n");
    return 2;
  }
  std::ifstream in(argv[2]);
  if (!in) {
    std::fprintf(stderr, "talorun: cannot read %s\n", argv[2]);
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  platform::scripted::ScriptedBackend backend;
  std::string error;
  if (!platform::scripted::Script::parse(text.str(), backend.script(), error)) {
    std::fprintf(stderr, "talorun: %s\n", error.c_str());
    return 2;
  }
  int day, month, year;
  if (argc == 4 && std::sscanf(argv[3], "%d.%d.%d", &day, &month, &year) == 3) backend.setToday({year, month, day});
  std::string dir = argv[1];
  if (dir.empty() || dir.back() != '/') dir.push_back('/');
  platform::Machine machine(backend, dir);
  try {
    shell::runProgram(machine);
    std::printf("talorun: the program ended\n");
  } catch (const platform::scripted::ScriptEnded& e) {
    std::printf("talorun: %s\n", e.what());
  }
  return 0;
}
