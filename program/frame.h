// Start-up, main loop and shutdown in the order every graphical program
// follows. The program gives the steps in which it differs.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "program/context.h"

namespace program {

struct ProgramSteps {
  // The options when TALOBUCH.CFG cannot be read.
  std::array<std::uint8_t, settings::Settings::kOptionCount> defaultOptions{};
  // Whether the default palette then goes into the colour registers at once
  // or only with the program palette after the display is blanked.
  bool defaultPaletteAtOnce = false;
  // The icon of the icon file that the window shows as the program's own
  // (the one of its desktop entry).
  std::string_view windowIcon;
  // The program's own state, after the settings and before the icon file.
  std::function<void()> resetState;
  // The first screen, drawn while the display is blank.
  std::function<void()> drawFirstScreen;
  // After the display is shown, before the pointer is (may be empty).
  std::function<void()> afterUnblank;
  // After the pointer and the main legend are shown (may be empty).
  std::function<void()> afterLegend;
  // One event of the main loop and its command.
  std::function<void()> dispatchEvent;
  // When the main loop ends, before shutdown (may be empty): false goes
  // back to the main loop, as when a save the exit started failed.
  std::function<bool()> confirmQuit;
  // With the pointer hidden, before graphics close: the save question.
  std::function<void()> beforeClose;
};

// On the status line after the first screen when the user's directories
// could not be made (a home directory that does not exist).
inline constexpr std::string_view kUserDirectoriesMissing = "FEHLER: BENUTZERVERZEICHNIS NICHT ANGELEGT..";

// Runs the program from start-up to shutdown; a fatal error before the
// graphics screen is up ends it early.
void runFrame(Context& c, const ProgramSteps& steps);

// The message on the text screen, then the revision and an empty line; the
// program then ends.
void fatalError(platform::Machine& machine, std::string_view message);

// Asks the question; on yes runs save, and when it fails and a retry
// question is given, asks that and saves again on yes, until the save
// succeeds or the user gives up. False when nothing was saved.
bool askToSaveAtExit(toolkit::Ui& ui, std::string_view question, const std::function<bool()>& save,
                     std::string_view retryQuestion = {});

}  // namespace program
