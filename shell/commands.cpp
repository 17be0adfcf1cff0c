/*
 * Gives the operations of the account, reports, settings and shell code one common form, a
 * function of the Talobuch state without a result, so that the key, control and menu tables can
 * hold them side by side. The functions keep no state of their own and pass on those parts of the
 * Talobuch object that the operation needs. Where an operation needs something from another
 * module, it gets it as a function.
 */
#include "shell/commands.h"

#include "account/ui/account_tools.h"
#include "account/ui/booking_commands.h"
#include "account/ui/booking_window.h"
#include "account/ui/load_save.h"
#include "program/program_info.h"
#include "reports/ui/balance_graph.h"
#include "reports/ui/booking_printout.h"
#include "reports/ui/list_output.h"
#include "reports/ui/statement.h"
#include "settings/master_data.h"
#include "settings/ui/colour_dialog.h"
#include "settings/ui/filter_dialog.h"
#include "settings/ui/master_data_dialog.h"
#include "settings/ui/settings_dialog.h"
#include "shell/calculator.h"
#include "shell/calendar.h"

namespace shell {

// Only raises the flag; the question about unsaved bookings is in the confirmQuit callback of
// runProgram.
void quit(Talobuch& t) { t.quitRequested = true; }
void loadAccount(Talobuch& t) { account::loadAccountCommand(t.session); }
// The outcome is dropped here, while confirmQuit passes true and reads it.
void saveAccount(Talobuch& t) { account::saveAccountCommand(t.session, false); }
void enterCredit(Talobuch& t) { account::enterBooking(t.session, account::Direction::Credit); }
void enterDebit(Talobuch& t) { account::enterBooking(t.session, account::Direction::Debit); }
void cancelBooking(Talobuch& t) { account::cancelBooking(t.session); }
void changeBooking(Talobuch& t) { account::changeBooking(t.session); }

void openSettings(Talobuch& t) {
  // The dialog is handed no session, so the balance display goes in as a callback.
  settings::settingsDialog(t.ui, t.settings, t.settingsDirectory, t.defaultDataDirectory,
                           [&t] { account::showBalance(t.session); });
}

void openColours(Talobuch& t) { settings::colourDialog(t.ui, t.settings, t.startPalette, t.settingsDirectory); }

// A fixed place on the main screen; the statement window passes its own x and y instead.
void calculator(Talobuch& t) { openCalculator(t.ui, t.settings, 330, 190); }
void calendar(Talobuch& t) { openCalendar(t.ui); }

void openStatement(Talobuch& t) {
  reports::statementWindow(t.session, [&t](int x, int y) { openCalculator(t.ui, t.settings, x, y); });
}

void openGraph(Talobuch& t) { reports::balanceGraph(t.session); }

void printBooking(Talobuch& t) { reports::printCurrentBooking(t.session); }

void openFilter(Talobuch& t) { settings::filterDialog(t.ui, t.filter, t.settingsDirectory); }
void turnFilterOver(Talobuch& t) {
  settings::setFilterSwitch(t.ui, t.filterActive, settings::FilterSwitchMode::Toggle);
}
void filterOn(Talobuch& t) { settings::setFilterSwitch(t.ui, t.filterActive, settings::FilterSwitchMode::On); }
void filterOff(Talobuch& t) { settings::setFilterSwitch(t.ui, t.filterActive, settings::FilterSwitchMode::Off); }
// Gets the filter settings without filterActive, so the switch stays as it was.
void resetFilter(Talobuch& t) { settings::resetFilter(t.filter); }
void openList(Talobuch& t) { reports::listOutputWindow(t.session, t.filter, t.filterActive); }
void openMasterData(Talobuch& t) { settings::masterDataDialog(t.ui, t.account.number, t.settings.dataPath); }
void openTools(Talobuch& t) { account::toolsCommand(t.session, settings::removeMasterData); }

void showTalobuchInfo(Talobuch& t) {
  // The icon rectangle is the INFO control's area in kControls, one pixel larger to the right and
  // below.
  program::showProgramInfo(t.ui, {.title = "PROGRAMM INFO",
                                  .programLine = "PROGRAMM ....... T A L O B U C H",
                                  .legend = "X   ",
                                  .icon = {545, 395, 576, 426}});
}

}  // namespace shell
