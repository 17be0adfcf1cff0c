/*
 * Places the icon file in the program folder before the program can run, then turns a script that
 * runs out early into a test failure and false.
 */
#include "tests/support/talozyk_run.h"

#include <filesystem>

TalozykRun::TalozykRun()
    : machine(backend, programDir.path(), platform::Terminal([this](std::string_view s) { terminal += s; }, false, "UTF-8")),
      talozyk(machine) {
  std::filesystem::copy_file(TALO_ICON_FILE, programDir / "TALOBUCH.ICN");
}

bool TalozykRun::run() {
  try {
    fixcost::runProgram(talozyk);
    return true;
  } catch (const platform::scripted::ScriptEnded& e) {
    ADD_FAILURE() << e.what();
    return false;
  }
}
