/*
 * Sets up the folder, the scripted display and the terminal a program under test runs with, and
 * gathers what it shows. The constructor registers a watcher that keeps the status line's texts,
 * which statusWasShown searches later; runUntilEnd turns a script that ran out into a test
 * failure.
 */
#include "tests/support/program_run.h"

#include <algorithm>
#include <filesystem>

ProgramRun::ProgramRun()
    : machine(backend, programDir.path(),
              platform::Terminal([this](std::string_view s) { terminal += s; }, false, "UTF-8")) {
  std::filesystem::copy_file(TALO_ICON_FILE, programDir / "TALOBUCH.ICN");
  backend.watchDisplay([this](platform::Machine&) {
    if (!backend.graphicsOpen()) return;
    std::string text = statusText();
    // Only neighbours are compared: texts A, A, B, A are kept as A, B, A.
    if (statusHistory_.empty() || statusHistory_.back() != text) statusHistory_.push_back(std::move(text));
  });
}

bool ProgramRun::statusWasShown(std::string_view text) const {
  return std::find(statusHistory_.begin(), statusHistory_.end(), text) != statusHistory_.end();
}

bool ProgramRun::runUntilEnd(const std::function<void()>& program) {
  try {
    program();
    return true;
  } catch (const platform::scripted::ScriptEnded& e) {
    ADD_FAILURE() << e.what();
    return false;
  }
}

std::vector<std::uint8_t> ProgramRun::screenCopy() const {
  return {machine.screen.pixels(), machine.screen.pixels() + platform::kScreenWidth * platform::kScreenHeight};
}

bool ProgramRun::screenEquals(const std::vector<std::uint8_t>& copy) const {
  return std::equal(copy.begin(), copy.end(), machine.screen.pixels());
}
