// Runs a program with a screen (TALOBUCH by default, TALOZYK, INSTALL) on
// the scripted backend: the input comes from a script file (see
// platform/scripted/script.h for its lines; "shot FILE.png" writes the
// screen), time is virtual, and nothing opens a window or takes the terminal.
//
//   talorun [--program NAME] PROGRAM_DIR SCRIPT [DD.MM.YYYY]
//
// PROGRAM_DIR is the program folder (the graphical programs need
// TALOBUCH.ICN there); the date is today's date of the run (default
// 15.03.1995). The exit code is the program's, 2 for a wrong command line.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "launcher/launcher.h"
#include "launcher/screen_programs.h"
#include "platform/machine.h"
#include "platform/scripted/scripted_backend.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: talorun [--program NAME] PROGRAM_DIR SCRIPT [DD.MM.YYYY]\n(NAME: %s)\n",
               std::string(launcher::screenProgramNames()).c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  std::string_view name = "TALOBUCH";
  if (arguments.size() >= 2 && arguments[0] == "--program") {
    name = argv[2];
    arguments.erase(arguments.begin(), arguments.begin() + 2);
  }
  const platform::ScreenProgram* program = launcher::findScreenProgram(name);
  if (program == nullptr || arguments.size() < 2 || arguments.size() > 3) return usage();
  std::ifstream in(arguments[1]);
  if (!in) {
    std::fprintf(stderr, "talorun: cannot read %s\n", arguments[1].c_str());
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
  if (arguments.size() == 3 && std::sscanf(arguments[2].c_str(), "%d.%d.%d", &day, &month, &year) == 3) {
    backend.setToday({year, month, day});
  }
  std::string dir = arguments[0];
  if (dir.empty() || dir.back() != '/') dir.push_back('/');
  platform::Machine machine(backend, dir);
  try {
    const int code = launcher::run(*program, machine);
    std::printf("talorun: the program ended\n");
    return code;
  } catch (const platform::scripted::ScriptEnded& e) {
    std::printf("talorun: %s\n", e.what());
  }
  return 0;
}
