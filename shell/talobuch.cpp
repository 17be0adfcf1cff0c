/*
 * Holds the program's entry and its run. The entry leads to runProgram, which builds the state and
 * hands it to program::runFrame together with the program's own steps: reset, first screen, event
 * step and quit question. These callbacks hold the Talobuch object by reference, so it must
 * outlive the run.
 */
#include "shell/talobuch.h"

#include "account/ui/booking_window.h"
#include "account/ui/load_save.h"
#include "fields/date_panel.h"
#include "program/frame.h"
#include "shell/controls.h"
#include "shell/dispatch.h"
#include "shell/entry.h"
#include "shell/main_screen.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/question.h"

namespace shell {

using namespace toolkit;

// The base is built first, so ui exists when the tables go in.
Talobuch::Talobuch(platform::Machine& machine) : program::Context(machine) { useTalobuchTables(ui); }

const platform::ScreenProgram kTalobuchEntry{
    .name = "TALOBUCH", .summary = "TALOBUCH - Privates Kontobuch für Bank- und Barkonten", .run = runProgram};

int runProgram(platform::Machine& machine) {
  Talobuch t(machine);
  runProgram(t);
  return 0;
}

void runProgram(Talobuch& t) {
  program::runFrame(t, {
                           .defaultOptions = {0, 0, 0, 0, 1, 0},
                           .defaultPaletteAtOnce = true,
                           .windowIcon = "AUSZUG",
                           .resetState =
                               [&t] {
                                 t.account.resetAccount();
                                 t.filter = settings::defaultFilterSettings();
                                 // The switch is kept apart from the filter settings and needs its
                                 // own reset.
                                 t.filterActive = false;
                               },
                           .drawFirstScreen =
                               [&t] {
                                 // An empty number means that no account is chosen; a dropped
                                 // statement is then refused.
                                 t.account.number.clear();
                                 drawMainScreen(t.ui);
                                 account::drawBookingWindow(t.ui);
                                 account::clearBookingFields(t.session);
                                 fields::drawDatePanel(t.ui);
                               },
                           .dispatchEvent = [&t] { dispatchEvent(t); },
                           .confirmQuit =
                               [&t] {
                                 // True lets the program end. An account without bookings is not
                                 // asked about, even if it counts as unsaved.
                                 if (t.account.saved() || t.account.count() == 0) return true;
                                 mouseHide(t.ui);
                                 if (!askYesNo(t.ui, t.account.number + " SPEICHERN")) return true;
                                 // The save runs with the pointer shown, and it stays shown if the
                                 // program goes on.
                                 mouseShow(t.ui);
                                 // A save that failed or whose window was left without a number never ends
                                 // the program: the bookings stay, the reason on the status line.
                                 if (account::saveAccountCommand(t.session, true) != account::SaveOutcome::Saved)
                                   return false;
                                 mouseHide(t.ui);
                                 return true;
                               },
                       });
}

}  // namespace shell
