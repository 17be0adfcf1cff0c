/*
 * Runs the program from an empty list to the save at exit. runProgram hands the frame a set of
 * callbacks that draw the screen, load the cards, show the current one, dispatch events and offer
 * to save. Loading and saving share cardFile: its state lets a save notice a changed file, and its
 * problem text, set by a failed load, blocks saving.
 */
#include "fixcost/ui/talozyk.h"

#include "fields/date_panel.h"
#include "files/dos_error.h"
#include "fixcost/card_file.h"
#include "fixcost/ui/booking_run.h"
#include "fixcost/ui/card_menu.h"
#include "fixcost/ui/card_screen.h"
#include "fixcost/ui/controls.h"
#include "fixcost/ui/dispatch.h"
#include "fixcost/ui/entry.h"
#include "platform/cp437.h"
#include "program/frame.h"
#include "toolkit/question.h"
#include "toolkit/status_line.h"

namespace fixcost {

using namespace toolkit;

// The base class is built first and provides the ui that both the session and the tables use.
Talozyk::Talozyk(platform::Machine& machine) : program::Context(machine) { useTalozykTables(ui); }

void drawCardScreen(Talozyk& t) {
  drawCardForm(t.ui);
  toolkit::drawControlIcons(t.ui, talozykWindow().controls);
  drawCardMenuBar(t.ui);
}

void loadCardFile(Talozyk& t) {
  t.cardFile.problem.clear();
  showStatus(t.ui, "BITTE WARTEN, LADE FIXKOSTENDATEI..");
  // Comes before the read, so that the list is filled from the file as this step leaves it.
  finishInterruptedBooking(t.session);
  switch (readCardFile(t.cards, cardFilePath(t.settings.dataPath), &t.cardFile.state)) {
    case CardFileLoad::Loaded: break;
    // Sets no problem, unlike the two cases below: the message is shown, but a later save may
    // still write the file.
    case CardFileLoad::OpenFailed: showStatus(t.ui, files::dosErrorText()); break;
    case CardFileLoad::ReadFailed: t.cardFile.problem = files::dosErrorText(); break;
    case CardFileLoad::TooMany: t.cardFile.problem = "FEHLER: KAPAZITÄTSGRENZE ERREICHT"_cp; break;
  }
  // Shown here and kept, because saveCardFile gives the same text as its reason for refusing.
  if (!t.cardFile.problem.empty()) showStatus(t.ui, t.cardFile.problem);
}

bool saveCardFile(Talozyk& t) {
  // After a failed read or too many cards the list may hold only part of the file, and writing it
  // would lose the rest.
  if (!t.cardFile.problem.empty()) {
    showStatus(t.ui, t.cardFile.problem);
    return false;
  }
  const std::string path = cardFilePath(t.settings.dataPath);
  // The state from loading goes along for comparison; Changed means that nothing was replaced yet
  // and the user decides.
  files::ReplaceResult result = replaceCardFile(t.cards, path, &t.cardFile.state);
  if (result == files::ReplaceResult::Changed) {
    showStatus(t.ui, "WARNUNG: FIXKOSTENDATEI WURDE GEÄNDERT"_cp);
    if (!askYesNo(t.ui, "TROTZDEM SPEICHERN")) {
      showStatus(t.ui, "FUNKTION SPEICHERN ABGEBROCHEN..");
      return false;
    }
    // The user has agreed, so no state is passed to compare with. Any result but Replaced now
    // counts as an error.
    result = replaceCardFile(t.cards, path, nullptr);
  }
  if (result != files::ReplaceResult::Replaced) {
    showStatus(t.ui, files::dosErrorText());
    return false;
  }
  // Reached only after a successful write. The earlier returns leave the list filled, so a further
  // attempt still has the cards.
  t.cards.clear();
  return true;
}

const platform::ScreenProgram kTalozykEntry{
    .name = "TALOZYK",
    .summary = "TALOZYK - Daueraufträge und Lastschriften in die Konten von TALOBUCH buchen",
    .run = runProgram};

// The state lives in this function's frame and so lasts for exactly one run.
int runProgram(platform::Machine& machine) {
  Talozyk t(machine);
  runProgram(t);
  return 0;
}

void runProgram(Talozyk& t) {
  program::runFrame(t, {
                           .defaultOptions = {1, 1, 1, 1, 1, 1},
                           .defaultPaletteAtOnce = false,
                           .windowIcon = "KALENDER",
                           .resetState = [&t] { t.cards.clear(); },
                           .drawFirstScreen =
                               [&t] {
                                 drawCardScreen(t);
                                 fields::drawDatePanel(t.ui);
                                 showStatus(t.ui, "");
                               },
                           .afterUnblank = [&t] { loadCardFile(t); },
                           .afterLegend =
                               [&t] {
                                 // With an empty list the form keeps the empty fields that
                                 // drawCardScreen gave it.
                                 if (t.cards.count() > 0) showCurrentCard(t.ui, t.cards, true);
                               },
                           .dispatchEvent = [&t] { dispatchEvent(t); },
                           .beforeClose =
                               [&t] {
                                 // No question when the list counts as saved or holds no card.
                                 if (t.cards.saved() || t.cards.count() == 0) return;
                                 // The result of saveCardFile is passed back, so a failed or
                                 // declined save can lead to the second question.
                                 program::askToSaveAtExit(
                                     t.ui, "TALOZYK UPDATE SPEICHERN", [&t] { return saveCardFile(t); },
                                     "NOCHEINMAL VERSUCHEN");
                               },
                       });
}

}  // namespace fixcost
