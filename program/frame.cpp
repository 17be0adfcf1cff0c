/*
 * Takes a graphical program from the text screen through its event loop and back, calling the
 * program's own steps at fixed points. runFrame drives it: startUp fills the Context and opens the
 * graphics, the loop dispatches events until a quit is requested and confirmed, and shutDown
 * closes the display again. The start palette links both ends: it is saved before any other
 * palette is applied and restored after the graphics close.
 */
#include "program/frame.h"

#include <string>

#include "files/host_path.h"
#include "files/program_places.h"
#include "program/version.h"
#include "toolkit/colours.h"
#include "toolkit/events.h"
#include "toolkit/icons.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/question.h"
#include "toolkit/status_line.h"

namespace program {

using namespace toolkit;

namespace {

// Calling an empty std::function throws, so steps left unset are skipped here. dispatchEvent does
// not go through this function and must be set.
void run(const std::function<void()>& step) {
  if (step) step();
}

void readSettings(Context& c, const ProgramSteps& steps) {
  const platform::ProgramPlaces& places = c.ui.pc.places();
  c.settingsDirectory = files::withDirectorySeparator(places.settingsDirectory);
  c.productDirectory = files::withDirectorySeparator(places.productDirectory);
  c.defaultDataDirectory = files::withDirectorySeparator(places.dataDirectory);
  // What a short file does not cover keeps these defaults.
  c.settings.options = steps.defaultOptions;
  // The defaults are derived from startPalette, so saveStartPalette must have run before.
  c.settings.palette = settings::defaultPalette(c.startPalette);
  c.settings.dataPath = c.defaultDataDirectory;
  // A file that cannot be read leaves these defaults untouched.
  if (!settings::loadSettings(c.settings, c.settingsDirectory) && steps.defaultPaletteAtOnce) {
    settings::applyPalette(c.ui, c.settings.palette);
  }
}

// Start-up until the first screen; false after a fatal error.
bool startUp(Context& c, const ProgramSteps& steps) {
  platform::Machine& pc = c.ui.pc;
  pc.disableBreak();
  pc.terminal.clearScreen();
  pc.terminal.writeLine(std::string(kRevision) + " Bitte Warten ..");
  c.startPalette = settings::saveStartPalette(c.ui);
  readSettings(c, steps);
  // These are addresses inside the Context, not copies, so they see later changes of the settings.
  c.ui.blink = {&c.settings.options[settings::kBlinkingSignal], &c.settings.palette[settings::paletteOffset(13)]};
  run(steps.resetState);
  flushKeyboard(c.ui);
  c.quitRequested = false;
  // Done before the graphics open, so that the error message still goes to the text screen.
  if (!loadIcons(c.ui, c.productDirectory + "TALOBUCH.ICN")) {
    fatalError(pc, "FEHLER: ICONS NICHT GEFUNDEN");
    return false;
  }
  if (!pc.openGraphics()) {
    fatalError(pc, "FEHLER: GRAFIK KANN NICHT INSTALLIERT WERDEN");
    return false;
  }
  mouseReset(c.ui);
  blankDisplay(c.ui);
  settings::applyPalette(c.ui, c.settings.palette);
  setWindowIcon(c.ui, steps.windowIcon);
  run(steps.drawFirstScreen);
  unblankDisplay(c.ui);
  run(steps.afterUnblank);
  mouseShow(c.ui);
  showKeyLegend(c.ui, c.ui.tables.mainLegend);
  run(steps.afterLegend);
  // Nothing could be saved there: the user hears it now, not at the first save.
  if (!files::missingUserDirectories(pc.places()).empty()) showStatus(c.ui, kUserDirectoriesMissing);
  return true;
}

void shutDown(Context& c, const ProgramSteps& steps) {
  mouseHide(c.ui);
  run(steps.beforeClose);
  c.ui.pc.closeGraphics();
  settings::restoreStartPalette(c.ui, c.startPalette);
  flushKeyboard(c.ui);
}

}  // namespace

void runFrame(Context& c, const ProgramSteps& steps) {
  if (!startUp(c, steps)) return;
  for (;;) {
    while (!c.quitRequested) steps.dispatchEvent();
    if (!steps.confirmQuit || steps.confirmQuit()) break;
    // Without this reset the inner loop would be skipped and confirmQuit asked again at once, with
    // no event handled in between.
    c.quitRequested = false;
  }
  shutDown(c, steps);
}

void fatalError(platform::Machine& machine, std::string_view message) {
  machine.terminal.clearScreen();
  machine.terminal.writeLine(message);
  machine.terminal.writeLine(kRevision);
  machine.terminal.writeLine();
}

bool askToSaveAtExit(Ui& ui, std::string_view question, const std::function<bool()>& save,
                     std::string_view retryQuestion) {
  if (!askYesNo(ui, question)) return false;
  while (!save()) {
    // With no retry question the first failed save ends the loop.
    if (retryQuestion.empty() || !askYesNo(ui, retryQuestion)) return false;
  }
  return true;
}

}  // namespace program
