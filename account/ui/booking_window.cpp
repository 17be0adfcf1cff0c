/*
 * Draws the booking card and moves through the bookings. The place in the list is not kept here:
 * the account holds the selection, the go functions move it there, and the card and scroll bar
 * thumb are then drawn from it. The frame must be drawn before the values, as its panel would
 * cover them. Moving leaves the balance alone, so commands that alter amounts redraw it
 * separately.
 */
#include "account/ui/booking_window.h"

#include <algorithm>
#include <optional>
#include <string>

#include "records/amount_text.h"
#include "text/booking_type_words.h"
#include "toolkit/dot_display.h"
#include "toolkit/draw.h"
#include "toolkit/icons.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/scroll_list.h"

namespace account {

using namespace toolkit;

namespace {

// Also wipes the dots of a balance shown earlier.
void drawEmptyBalanceField(Ui& ui) { drawSunkenField(ui, {120, 168, 412, 205}); }

// The rectangle and the 7 must match the scroll bar drawn in drawBookingWindow, or the thumb would
// miss its trough.
void drawThumb(Ui& ui, int percent) { drawVScrollThumb(ui, percent, 7, kDesktop, {425, 60, 455, 210}); }

// The bookings as a list shown one at a time: the current booking is the
// selected entry; with fewer than two the thumb stands at the end.
ScrollList bookingList(const Account& account) {
  // Positions count from 1 and list entries from 0, so booking 5 gives first = 4; the maximum
  // keeps position 0 from giving -1.
  return {.size = account.count(),
          .height = 1,
          .first = std::max(account.currentPosition() - 1, 0),
          .allFit = ScrollList::AllFit::ThumbAtEnd};
}

}  // namespace

void drawMarkSquare(Ui& ui, bool marked) {
  drawPanel(ui, kPressed, kFieldText, marked ? kGreen : kDesktop, kMarkField);
}

void drawBookingWindow(Ui& ui) {
  // The shadow lies five pixels left of and below the panel and is drawn first, so that only its
  // left and bottom edges stay visible.
  fillRect(ui, kShadow, {15, 55, 505, 225});
  drawRaisedLabel(ui, {20, 50, 510, 220});
  drawVScrollBar(ui, 0, 7, kDesktop, {425, 60, 455, 210});
  struct Label {
    Rect f;
    const char* caption;
  };
  const Label labels[] = {{{40, 70, 130, 85}, "BUCHUNG"}, {{200, 70, 260, 85}, "VON"},  {{40, 90, 130, 105}, "DATUM"},
                          {{40, 110, 130, 125}, "TEXT"},  {{330, 70, 380, 85}, "ART "}, {{40, 130, 130, 145}, "BETRAG"},
                          {{270, 130, 310, 145}, "+/-"}};
  for (const Label& l : labels) drawRaisedLabel(ui, l.f, l.caption);
  drawIcon(ui, "NSTART", 465, 60);
  drawIcon(ui, "NUP", 465, 100);
  drawIcon(ui, "NDOWN", 465, 140);
  drawIcon(ui, "NSTOP", 465, 180);
  drawIcon(ui, "DRUCKER", 40, 170);
  drawIcon(ui, "KLO", 80, 170);
  drawEmptyBalanceField(ui);
}

void clearBookingFields(Session& s) {
  for (const Rect& f :
       {kPositionField, kCountField, kDateField, kKindField, kTextField, kAmountField, kDirectionField}) {
    drawSunkenField(s.ui, f, "");
  }
  drawMarkSquare(s.ui, false);
  if (s.showBalanceOption()) {
    drawDotNumber(s.ui, 0, 95, 165, kBlack, kFieldText);
  } else {
    drawEmptyBalanceField(s.ui);
  }
}

void showBookingThumb(Session& s) { drawThumb(s.ui, bookingList(s.account).thumbPercent()); }

// Without a current booking nothing is drawn and the old fields stay; callers that may face an
// empty account use showBookingsOrClear.
void showCurrentBooking(Session& s, bool hideMouse) {
  const Booking* b = s.account.current();
  if (!b) return;
  // The optional keeps the pointer hidden until the function ends, yet does nothing for callers
  // that have hidden it already.
  std::optional<PointerHidden> hidden;
  if (hideMouse) hidden.emplace(s.ui);
  drawSunkenField(s.ui, kPositionField, std::to_string(s.account.currentPosition()));
  drawSunkenField(s.ui, kCountField, std::to_string(s.account.count()));
  drawMarkSquare(s.ui, isMarkedCode(b->typeCode()));
  drawSunkenField(s.ui, kDateField, b->date);
  drawSunkenField(s.ui, kKindField, fields::typeNameOfCode(b->typeCode()));
  drawSunkenField(s.ui, kTextField, b->text);
  drawSunkenField(s.ui, kAmountField, records::amountTextWithin(b->amount));
  drawSunkenField(s.ui, kDirectionField, b->isDebit() ? "SOLL" : "HABEN");
  showBookingThumb(s);
}

void showBalance(Session& s) {
  if (s.showBalanceOption()) {
    const double balance = s.account.balance();
    // A balance of exactly 0 takes the normal colour, the same as in clearBookingFields.
    drawDotNumber(s.ui, balance, 95, 165, kBlack, balance < 0 ? kSignal : kFieldText);
  } else {
    drawEmptyBalanceField(s.ui);
  }
}

void showBookingsOrClear(Session& s) {
  if (s.account.count() > 0) {
    showCurrentBooking(s, false);
    showBalance(s);
  } else {
    clearBookingFields(s);
  }
}

// With fewer than two bookings there is nowhere to go. The card is redrawn only if the selection
// reports success, which spares a needless redraw; the three functions below work alike.
void goFirstBooking(Session& s) {
  if (s.account.count() >= 2 && s.account.selectFirst()) showCurrentBooking(s, true);
}

void goLastBooking(Session& s) {
  if (s.account.count() >= 2 && s.account.selectLast()) showCurrentBooking(s, true);
}

void goNextBooking(Session& s) {
  if (s.account.count() >= 2 && s.account.selectNext()) showCurrentBooking(s, true);
}

void goPreviousBooking(Session& s) {
  if (s.account.count() >= 2 && s.account.selectPrevious()) showCurrentBooking(s, true);
}

void goScrollBarPosition(Session& s, int y) {
  ScrollList list = bookingList(s.account);
  // toTrough turns the pointer row into a selected entry of this local list; the account is
  // untouched until it succeeds.
  if (!list.toTrough(y, {.origin = 74, .span = 115, .names = ScrollList::Trough::Names::SelectedEntry})) return;
  // The target is reached by stepping from the first booking: for entry 4, selectNext runs three
  // times. The loop relies on selected() not exceeding the number of bookings.
  s.account.selectFirst();
  while (s.account.currentPosition() < list.selected()) s.account.selectNext();
  showCurrentBooking(s, true);
}

void toggleMark(Session& s) {
  if (!s.account.current()) return;
  s.account.toggleCurrentMark();
  // The whole card is redrawn because the mark and the kind shown both come from the type code.
  showCurrentBooking(s, true);
}

}  // namespace account
