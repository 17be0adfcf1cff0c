/*
 * Starts the program on a scripted machine and reports a script that runs out first as a test
 * failure; callers can compare the screen with an earlier copy.
 */
#include "tests/support/talobuch_run.h"

#include <algorithm>
#include <filesystem>

TalobuchRun::TalobuchRun()
    : machine(backend, programDir.path(), platform::Terminal([this](std::string_view s) { terminal += s; }, false, "UTF-8")),
      talobuch(machine) {
  std::filesystem::copy_file(TALO_ICON_FILE, programDir / "TALOBUCH.ICN");
}

bool TalobuchRun::run() {
  try {
    shell::runProgram(talobuch);
    return true;
  } catch (const platform::scripted::ScriptEnded& e) {
    ADD_FAILURE() << e.what();
    return false;
  }
}

std::vector<std::uint8_t> TalobuchRun::screenCopy() const {
  return {machine.screen.pixels(), machine.screen.pixels() + platform::kScreenWidth * platform::kScreenHeight};
}

// Compares as many pixels as the copy holds, so an empty copy matches every screen.
bool TalobuchRun::screenEquals(const std::vector<std::uint8_t>& copy) const {
  return std::equal(copy.begin(), copy.end(), machine.screen.pixels());
}
