/*
 * Carries out the commands of the card screen, each on the whole Talozyk state. Moves go through
 * the card list and redraw the form, while entering, changing, deleting and booking are handed to
 * the session, which refers to the same list, card file and settings.
 */
#include "fixcost/ui/commands.h"

#include "fixcost/ui/booking_run.h"
#include "fixcost/ui/card_entry.h"
#include "fixcost/ui/card_screen.h"
#include "fixcost/ui/card_sheet.h"
#include "program/program_info.h"
#include "reports/print_job.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/question.h"
#include "toolkit/status_line.h"

namespace fixcost {

using namespace toolkit;

namespace {

// A move of the current card shows the card it reached.
void move(Talozyk& t, bool (CardList::*select)()) {
  // A selection that returns false draws nothing, so the form stays as it was.
  if ((t.cards.*select)()) showCurrentCard(t.ui, t.cards, true);
}

}  // namespace

// Only sets a flag; the command still returns to its caller in the normal way.
void quit(Talozyk& t) { t.quitRequested = true; }

void showTalozykInfo(Talozyk& t) {
  program::showProgramInfo(t.ui, {.title = "PROGRAMMINFO",
                                  .programLine = "PROGRAMM .......   T A L O Z Y K",
                                  .legend = "    ",
                                  .icon = {555, 40, 586, 71},
                                  .savedInVideo = true});
}

void showFirstCard(Talozyk& t) { move(t, &CardList::selectFirst); }
void showLastCard(Talozyk& t) { move(t, &CardList::selectLast); }
void showNextCard(Talozyk& t) { move(t, &CardList::selectNext); }
void showPreviousCard(Talozyk& t) { move(t, &CardList::selectPrevious); }

void newCard(Talozyk& t) { enterNewCard(t.session); }
void changeAllFields(Talozyk& t) { changeCard(t.session); }
void changeFieldUnderPointer(Talozyk& t) { changeCardField(t.session); }
void deleteCurrentCard(Talozyk& t) { deleteCard(t.session); }
void bookCards(Talozyk& t) { bookDueCards(t.session); }

void printCard(Talozyk& t) {
  // Lives to the end of the function, so the pointer stays hidden through question and printing.
  PointerHidden hidden(t.ui);
  // The count is tested before the question because current() is dereferenced below and needs a
  // card.
  if (t.cards.count() == 0) {
    showStatus(t.ui, "FEHLER: KEINE KARTEN IM SPEICHER");
  } else if (askYesNo(t.ui, "KARTE DRUCKEN")) {
    reports::printReport(t.ui, cardSheetLines(*t.cards.current(), t.cards.currentIndex()),
                         t.settings.options[settings::kFormFeed] != 0, "DRUCKER NICHT BEREIT..");
  }
}

}  // namespace fixcost
