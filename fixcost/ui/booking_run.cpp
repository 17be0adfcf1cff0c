#include "fixcost/ui/booking_run.h"

#include <cmath>
#include <string>

#include "account/account_file.h"
#include "account/account_files.h"
#include "account/account_list.h"
#include "account/booking.h"
#include "files/dos_error.h"
#include "files/file_services.h"
#include "files/record_file.h"
#include "fixcost/due_date.h"
#include "fixcost/ui/card_screen.h"
#include "platform/cp437.h"
#include "text/date.h"
#include "toolkit/events.h"
#include "toolkit/icons.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/question.h"
#include "toolkit/status_line.h"

namespace fixcost {

using namespace toolkit;

namespace {

struct Side {
  std::string FixedCostCard::*account;
  std::string_view sign;
  std::string_view missing;
  std::string_view question;
};

constexpr Side kPayer{&FixedCostCard::payerAccount, "-", "FEHLER: KONTO ZAHLUNGSPFLICHTIGER NICHT GEFUNDEN.."_cp,
                      "[SOLL] BUCHUNG DURCHFÜHREN"_cp};
constexpr Side kPayee{&FixedCostCard::payeeAccount, "+", "FEHLER:  KONTO ZAHLUNGSEMPFÄNGER NICHT GEFUNDEN.."_cp,
                      "[HABEN] BUCHUNG DURCHFÜHREN"_cp};

// The message stays on the status line for a while.
void failSide(CardSession& s, std::string_view text) {
  showStatus(s.ui, text);
  pause(s.ui, 500);
}

// One side of a due card: the booking goes into the account file after the
// question; only a booking that was written marks the card as booked.
void bookSide(CardSession& s, FixedCostCard& card, const Side& side, const std::string& today) {
  const std::string& number = card.*side.account;
  const auto path = account::accountFileName(s.settings.dataPath, number, false);
  if (!path) return failSide(s, account::kBadAccountNumberText);
  if (!files::fileExists(*path, files::kAllAttributes)) return failSide(s, side.missing);
  {
    files::RecordFile file(account::Booking::kSize);
    if (!file.openReadWrite(*path)) return failSide(s, files::dosErrorText());
  }
  if (!askYesNo(s.ui, side.question)) return;
  const account::Booking booking{today, card.bookingText, std::fabs(card.amount), std::string(side.sign),
                                 std::string(1, account::kStandingOrder)};
  switch (account::appendBookingToFile(*path, booking)) {
    case account::AppendResult::Appended: break;
    case account::AppendResult::Missing: return failSide(s, side.missing);
    case account::AppendResult::Failed: return failSide(s, files::dosErrorText());
  }
  card.autoBooking = today;
  s.cards.setSaved(false);
  bookIntoAccountList(s, card, number, side.sign);
}

}  // namespace

// A failure stands for a pause: after the payee's booking the run clears
// the status line at once.
void bookIntoAccountList(CardSession& s, const FixedCostCard& card, std::string_view number, std::string_view sign) {
  switch (account::addBookingToAccountList(s.settings.dataPath, number, std::fabs(card.amount), sign)) {
    case account::ListBookingResult::Updated: break;
    case account::ListBookingResult::ListMissing: failSide(s, "FEHLER: KONTO.LST NICHT VORHANDEN.."); break;
    case account::ListBookingResult::NoEntry: failSide(s, "FEHLER: KEIN UPDATE IN KONTO.LST MÖGLICH..."_cp); break;
    case account::ListBookingResult::Failed: failSide(s, files::dosErrorText()); break;
  }
}

void bookDueCards(CardSession& s) {
  IconPressed icon(s.ui, 520, 40);
  PointerHidden hidden(s.ui);
  if (s.cards.count() == 0) {
    showStatus(s.ui, "FEHLER: KEINE KARTEN IM SPEICHER");
  } else {
    clearCardFields(s.ui);
    s.cards.selectFirst();
    const std::string today = fields::todayText(s.ui.pc.today());
    bool stop = false;
    for (bool more = true; more && !stop; more = s.cards.selectNext()) {
      if (s.ui.pc.keyPressed()) {
        flushKeyboard(s.ui);
        stop = askYesNo(s.ui, "BUCHUNGEN BEENDEN");
      }
      FixedCostCard& card = *s.cards.current();
      if (card.autoBooking != "NEIN") {
        showCurrentCard(s.ui, s.cards, false);
        if (isCardDue(card.autoBooking, card.paymentsPerYear, today)) {
          bookSide(s, card, kPayer, today);
          bookSide(s, card, kPayee, today);
        } else {
          showStatus(s.ui, card.bookingText + " SCHON GEBUCHT..");
          pause(s.ui, 500);
        }
      }
      showStatus(s.ui, "");
      pause(s.ui, 100);
    }
    showStatus(s.ui, "OK: BUCHUNGEN ABGESCHLOSSEN..");
    s.cards.selectLast();
    showCurrentCard(s.ui, s.cards, false);
  }
}

}  // namespace fixcost
