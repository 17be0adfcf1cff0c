#include "shell/talobuch.h"

#include "account/booking_window.h"
#include "account/load_save.h"
#include "fields/date_panel.h"
#include "files/host_path.h"
#include "platform/cp437.h"
#include "shell/dispatch.h"
#include "shell/main_screen.h"
#include "shell/version.h"
#include "toolkit/colours.h"
#include "toolkit/events.h"
#include "toolkit/icons.h"
#include "toolkit/messages.h"
#include "toolkit/mouse_ops.h"

namespace shell {

using namespace toolkit;

namespace {

// Start-up until the first screen; false after a fatal error.
bool startUp(Talobuch& t) {
  platform::Machine& pc = t.ui.pc;
  pc.disableBreak();
  pc.terminal.clearScreen();
  pc.terminal.writeLine(std::string(kRevision) + " Bitte Warten ..");
  t.startPalette = settings::saveStartPalette(t.ui);
  t.programDirectory = files::withDirectorySeparator(cp437::fromUtf8(pc.programDirectory()));
  if (!settings::loadSettings(t.settings, t.programDirectory)) {
    t.settings.options = {0, 0, 0, 0, 1, 0};
    t.settings.dataPath = t.programDirectory;
    settings::resetPalette(t.ui, t.startPalette, t.settings.palette);
  }
  t.ui.blink = {&t.settings.options[settings::kBlinkingSignal], &t.settings.palette[3 * (13 - 1)]};
  t.account.resetAccount();
  flushKeyboard(t.ui);
  t.quitRequested = false;
  t.filter = settings::defaultFilterSettings();
  t.filterActive = false;
  if (!loadIcons(t.ui, t.programDirectory + "TALOBUCH.ICN")) {
    fatalError(pc, "FEHLER: ICONS NICHT GEFUNDEN");
    return false;
  }
  if (!pc.openGraphics()) {
    fatalError(pc, "FEHLER: GRAFIK KANN NICHT INSTALLIERT WERDEN");
    return false;
  }
  mouseReset(t.ui);
  blankDisplay(t.ui);
  settings::applyPalette(t.ui, t.settings.palette);
  t.account.number.clear();
  drawMainScreen(t.ui);
  account::drawBookingWindow(t.ui);
  account::clearBookingFields(t.session);
  fields::drawDatePanel(t.ui);
  unblankDisplay(t.ui);
  mouseShow(t.ui);
  showKeyLegend(t.ui, "EPKM");
  return true;
}

void shutDown(Talobuch& t) {
  mouseHide(t.ui);
  if (!t.account.saved() && t.account.count() > 0 && askYesNo(t.ui, t.account.number + " SPEICHERN")) {
    mouseShow(t.ui);
    account::saveAccountCommand(t.session, true);
    mouseHide(t.ui);
  }
  t.ui.pc.closeGraphics();
  settings::restoreStartPalette(t.ui, t.startPalette);
  flushKeyboard(t.ui);
}

}  // namespace

void fatalError(platform::Machine& machine, std::string_view message) {
  machine.terminal.clearScreen();
  machine.terminal.writeLine(message);
  machine.terminal.writeLine(kRevision);
  machine.terminal.writeLine();
}

void runProgram(platform::Machine& machine) {
  Talobuch t(machine);
  runProgram(t);
}

void runProgram(Talobuch& t) {
  if (!startUp(t)) return;
  while (!t.quitRequested) dispatchEvent(t);
  shutDown(t);
}

}  // namespace shell
