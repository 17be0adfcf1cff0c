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
#include "fixcost/booking_record.h"
#include "fixcost/card_file.h"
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
void showAndPause(CardSession& s, std::string_view text) {
  showStatus(s.ui, text);
  pause(s.ui, 500);
}

std::string alreadyBookedText(const FixedCostCard& card) { return card.bookingText + " SCHON GEBUCHT.."; }

// The card being booked: whether a side of it is booked in this run,
// whether its other side is passed over, and whether the run must end after
// it.
struct CardBooking {
  FixedCostCard& card;
  bool booked = false;
  bool done = false;
  bool stop = false;
};

std::string runRecordText(RunRecordCheck check) {
  switch (check) {
    case RunRecordCheck::None:
    case RunRecordCheck::Completed:
    case RunRecordCheck::Undone: break;
    case RunRecordCheck::CardChanged: return std::string("WARNUNG: FIXKOSTENDATEI WURDE GEÄNDERT"_cp);
    case RunRecordCheck::Foreign: return std::string(account::kMalformedText);
    case RunRecordCheck::Failed: return files::dosErrorText();
  }
  return {};
}

std::string listResultText(account::ListBookingResult result) {
  switch (result) {
    case account::ListBookingResult::Updated: break;
    case account::ListBookingResult::ListMissing: return "FEHLER: KONTO.LST NICHT VORHANDEN..";
    case account::ListBookingResult::NoEntry: return std::string("FEHLER: KEIN UPDATE IN KONTO.LST MÖGLICH..."_cp);
    case account::ListBookingResult::Failed: return files::dosErrorText();
  }
  return {};
}

// With the lock of the data directory held: the booking into the account
// file and KONTO.LST, and the card's new date into the card file, so that
// no other copy of TALOZYK books the card again and a run that ends early
// leaves no booking behind that the card does not know of. The text to
// show once the lock is given back (the pause after it would hold up the
// other programs), or the empty text.
std::string bookUnderLock(CardSession& s, CardBooking& b, const Side& side, const std::string& today) {
  const auto lock = account::lockDataDirectory(s.settings.dataPath);
  if (!lock) return files::dosErrorText();
  if (std::string text = runRecordText(completeRunRecord(*lock, s.settings.dataPath)); !text.empty()) {
    b.stop = true;
    return text;
  }
  if (!b.booked) {
    std::string lastBooking;
    switch (checkCardOnDisk(*lock, cardFilePath(s.settings.dataPath), s.cardFile, b.card, today, lastBooking)) {
      case CardOnDisk::Due: break;
      case CardOnDisk::Booked:
        b.card.autoBooking = lastBooking;
        b.done = true;
        return alreadyBookedText(b.card);
      case CardOnDisk::Changed: b.stop = true; return std::string("WARNUNG: FIXKOSTENDATEI WURDE GEÄNDERT"_cp);
      case CardOnDisk::Unreadable: b.stop = true; return files::dosErrorText();
    }
  }
  const account::Booking booking{today, b.card.bookingText, std::fabs(b.card.amount), std::string(side.sign),
                                 std::string(1, account::kStandingOrder)};
  FixedCostCard dated = b.card;
  dated.autoBooking = today;
  const SideBooking sideBooking =
      bookCardSide(*lock, s.settings.dataPath, s.cardFile, dated, b.card.*side.account, booking);
  if (!sideBooking.recorded) return files::dosErrorText();
  const account::AccountBooking& result = sideBooking.booking;
  switch (result.file) {
    case account::AppendResult::Appended: break;
    case account::AppendResult::Missing: return std::string(side.missing);
    case account::AppendResult::Damaged: return std::string(account::kMalformedText);
    case account::AppendResult::Full: return std::string(account::kCapacityText);
    case account::AppendResult::Failed: return files::dosErrorText();
  }
  b.card.autoBooking = today;
  b.booked = true;
  s.cards.setSaved(false);
  if (!sideBooking.dated) {
    // The booking stands, but the card file does not know it yet: no
    // further card is booked; the next run or the save of the cards
    // writes the date.
    b.stop = true;
    return files::dosErrorText();
  }
  return listResultText(result.list);
}

// One side of a due card: the booking goes into the account file after the
// question; only a booking that was written marks the card as booked. A
// failure stands for a pause: after the payee's booking the run clears the
// status line at once.
void bookSide(CardSession& s, CardBooking& b, const Side& side, const std::string& today) {
  if (b.done || b.stop) return;
  const std::string& number = b.card.*side.account;
  const auto path = account::accountFileName(s.settings.dataPath, number, false);
  if (!path) return showAndPause(s, account::kBadAccountNumberText);
  if (!files::fileExists(*path, files::kAllAttributes)) return showAndPause(s, side.missing);
  {
    files::RecordFile file(account::Booking::kSize);
    if (!file.openReadWrite(*path)) return showAndPause(s, files::dosErrorText());
  }
  if (!askYesNo(s.ui, side.question)) return;
  if (const std::string text = bookUnderLock(s, b, side, today); !text.empty()) showAndPause(s, text);
}

}  // namespace

void finishInterruptedBooking(CardSession& s) {
  const auto lock = account::lockDataDirectory(s.settings.dataPath);
  if (!lock) return;
  if (const std::string text = runRecordText(completeRunRecord(*lock, s.settings.dataPath)); !text.empty()) {
    showStatus(s.ui, text);
  }
}

void bookDueCards(CardSession& s) {
  IconPressed icon(s.ui, 520, 40);
  PointerHidden hidden(s.ui);
  if (s.cards.count() == 0) {
    showStatus(s.ui, "FEHLER: KEINE KARTEN IM SPEICHER");
  } else if (!s.cardFile.problem.empty()) {
    // The new dates could not be saved with the cards: nothing is booked.
    showStatus(s.ui, s.cardFile.problem);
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
          CardBooking b{card};
          bookSide(s, b, kPayer, today);
          bookSide(s, b, kPayee, today);
          stop = stop || b.stop;
        } else {
          showAndPause(s, alreadyBookedText(card));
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
