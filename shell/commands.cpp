#include "shell/commands.h"

#include "account/booking_window.h"
#include "program/program_info.h"
#include "reports/booking_printout.h"
#include "reports/statement.h"
#include "settings/colour_dialog.h"
#include "settings/settings_dialog.h"
#include "shell/calculator.h"

namespace shell {

void quit(Talobuch& t) { t.quitRequested = true; }

void openSettings(Talobuch& t) {
  settings::settingsDialog(t.ui, t.settings, t.programDirectory, [&t] { account::showBalance(t.session); });
}

void openColours(Talobuch& t) { settings::colourDialog(t.ui, t.settings, t.startPalette, t.programDirectory); }

void calculator(Talobuch& t) { openCalculator(t.ui, t.settings, 330, 190); }

void openStatement(Talobuch& t) {
  reports::statementWindow(t.session, [&t](int x, int y) { openCalculator(t.ui, t.settings, x, y); });
}

void printBooking(Talobuch& t) { reports::printCurrentBooking(t.session); }

void showTalobuchInfo(Talobuch& t) {
  program::showProgramInfo(t.ui, {.title = "PROGRAMM INFO",
                                  .programLine = "PROGRAMM ....... T A L O B U C H",
                                  .legend = "X   ",
                                  .icon = {545, 395, 576, 426}});
}

}  // namespace shell
