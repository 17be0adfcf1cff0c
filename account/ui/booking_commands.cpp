/*
 * Takes the user's input in the booking window's own fields and passes it to the loaded account. A
 * new booking is collected in a local Booking and reaches the account only after the last field
 * and a yes to the question. A change to an existing booking goes into the account field by field,
 * so a later Esc takes back nothing already confirmed. After the editing the card is drawn again
 * from the account, which replaces whatever the editors left on the screen.
 */
#include "account/ui/booking_commands.h"

#include <string>

#include "account/ui/booking_window.h"
#include "fields/line_editor.h"
#include "platform/cp437.h"
#include "records/amount_text.h"
#include "text/booking_type_words.h"
#include "text/date.h"
#include "text/text.h"
#include "toolkit/colours.h"
#include "toolkit/draw.h"
#include "toolkit/icons.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/question.h"
#include "toolkit/status_line.h"
#include "toolkit/window.h"

namespace account {

using namespace toolkit;

namespace {

// Exclusive bound for a new booking: 999999.99 is accepted, 1000000 is asked for again.
constexpr double kAmountBound = 1000000;

// Esc arrives in the same string as typed text, so callers test for it before they store anything.
bool aborted(const std::string& text) { return text == fields::kAbortMarker; }

// The cut to 10 characters comes before the callers' test for Esc, so the abort marker must fit
// into 10 characters.
std::string editDate(Ui& ui, std::string_view initial) {
  const auto& f = kDateField;
  return fields::leftText(fields::editDateField(ui, f, 10, initial), 10);
}

std::string editType(Ui& ui, std::string_view initial) {
  const auto& f = kKindField;
  return fields::editTypeField(ui, f, initial);
}

// Returns the text uncut; the callers shorten it to 30 characters after testing for Esc.
std::string editText(Ui& ui, std::string_view initial) {
  const auto& f = kTextField;
  return fields::editTextField(ui, f, 30, initial);
}

// A number cannot carry the abort marker, so callers take a negative result as Esc.
double editAmount(Ui& ui, double initial) {
  const auto& f = kAmountField;
  return fields::editAmountField(ui, f, 9, initial);
}

// The new booking's fields, one after the other; false on Esc.
bool askNewBooking(Session& s, Booking& b) {
  const std::string today = fields::todayText(s.ui.pc.today());
  b.date = editDate(s.ui, today);
  if (aborted(b.date)) return false;
  // An emptied date field means today; the field is then redrawn because it may still look empty.
  if (b.date.empty()) b.date = today;

  drawSunkenField(s.ui, kDateField, b.date);
  b.type = editType(s.ui, "");
  if (aborted(b.type)) return false;

  // Shows the name that belongs to the code, not the text as it was typed.
  drawSunkenField(s.ui, kKindField, fields::typeNameOfCode(b.typeCode()));
  b.text = editText(s.ui, "");
  if (aborted(b.text)) return false;
  b.text = fields::leftText(b.text, 30);
  if (b.text.empty()) b.text = "VERWENDUNG UNBEKANNT";

  drawSunkenField(s.ui, kTextField, b.text);
  // A negative amount is below the bound too, so Esc leaves the loop and is turned into false by
  // the return.
  do {
    b.amount = editAmount(s.ui, 0);
  } while (b.amount >= kAmountBound);
  return b.amount >= 0;
}

// Date, kind, text and amount of the current booking, edited as a change
// does it; each field is stored as soon as it is confirmed.
void changeDate(Session& s) {
  // An empty or unchanged date leaves the booking as it is; the redraw then brings the old date
  // back.
  const std::string date = editDate(s.ui, s.account.current()->date);
  if (!aborted(date) && !date.empty() && date != s.account.current()->date) s.account.redateCurrentBooking(date);
  showCurrentBooking(s, false);
}

// An emptied text is passed on empty; the default wording is given to new bookings only.
void changeText(Session& s) {
  const std::string text = editText(s.ui, s.account.current()->text);
  if (!aborted(text)) s.account.setCurrentText(fields::leftText(text, 30));
  showCurrentBooking(s, false);
}

// Equal amounts are skipped. After a real change the balance needs its own redraw, because
// showCurrentBooking does not draw it.
void changeAmount(Session& s) {
  const double amount = editAmount(s.ui, s.account.current()->amount);
  if (amount >= 0 && amount != s.account.current()->amount) {
    s.account.setCurrentAmount(amount);
    showBalance(s);
  }
  showCurrentBooking(s, false);
}

// The fields of the booking window a click changes; the first under the
// pointer acts.
const Control<Session> kFieldControls[] = {
    {.area = kMarkField,
     .command =
         [](Session& s) {
           // The mark is part of the type code, so the square is drawn from the code read back
           // after the toggle.
           s.account.toggleCurrentMark();
           drawMarkSquare(s.ui, isMarkedCode(s.account.current()->typeCode()));
         }},
    {.area = kTextField, .command = changeText},
    {.area = kKindField,
     .command =
         [](Session& s) {
           const std::string code = editType(s.ui, fields::typeNameOfCode(s.account.current()->typeCode()));
           // No redraw here: changeBookingByClick shows the whole card again after the command.
           if (!aborted(code) && code != s.account.current()->type) s.account.setCurrentType(code);
         }},
    {.area = kAmountField, .command = changeAmount},
    {.area = kDateField, .command = changeDate},
};
const WindowTable<Session> kFieldsWindow{.controls = kFieldControls};

}  // namespace

void enterBooking(Session& s, Direction direction) {
  PointerHidden hidden(s.ui);
  // Tested before any field is touched, so a full account keeps its card on the screen.
  if (!s.account.hasCapacity()) {
    showStatus(s.ui, "FEHLER: KAPAZITÄTSGRENZE ERREICHT"_cp);
    return;
  }
  const bool credit = direction == Direction::Credit;
  IconPressed pressed(s.ui, credit ? 545 : 580, 185);
  setSteadySignalColour(s.ui);  // no blinking while the user types
  showStatus(s.ui, "BITTE GEBEN SIE DIE NEUE BUCHUNG EIN");

  // The position is one past the count: with 12 bookings the card reads 13 VON 12 until the entry
  // is decided.
  drawSunkenField(s.ui, kPositionField, std::to_string(s.account.count() + 1));
  drawSunkenField(s.ui, kCountField, std::to_string(s.account.count()));
  for (const Rect& f : {kDateField, kKindField, kTextField, kAmountField}) drawSunkenField(s.ui, f, "");
  drawSunkenField(s.ui, kDirectionField, credit ? "HABEN" : "SOLL");

  Booking b;
  // The direction is held in the sign alone; the amount stays zero or positive.
  b.sign = credit ? "+" : "-";
  if (askNewBooking(s, b)) {
    drawSunkenField(s.ui, kAmountField, records::amountTextWithin(b.amount));
    if (askYesNo(s.ui, "BUCHUNG IN KONTO ÜBERNEHMEN"_cp)) {
      // The account can still refuse the booking here, and the message depends on its answer.
      showStatus(s.ui, s.account.insertBooking(b) ? "BUCHUNG ÜBERNOMMEN"_cp : "FEHLER: SALDOGRENZE ERREICHT");
    } else {
      showStatus(s.ui, "BUCHUNG VERWORFEN..");
    }
  } else {
    showStatus(s.ui, "BUCHUNG ABGEBROCHEN..");
  }
  // Needed after an abort or a refusal as well, since the entry has overwritten the fields of the
  // current booking.
  showBookingsOrClear(s);
}

// Esc skips just the field it is pressed in; the next field is still offered.
void changeBooking(Session& s) {
  setSteadySignalColour(s.ui);
  PointerHidden hidden(s.ui);
  if (!s.account.current()) {
    showStatus(s.ui, "FEHLER: KEINE DATEN ZUM EDITIEREN");
    return;
  }
  changeDate(s);
  // The current booking is fetched anew after changeDate rather than kept in a pointer across the
  // redating.
  const std::string code = editType(s.ui, fields::typeNameOfCode(s.account.current()->typeCode()));
  if (!aborted(code)) s.account.setCurrentType(code);
  showCurrentBooking(s, false);
  changeText(s);
  changeAmount(s);
}

void changeBookingByClick(Session& s) {
  setSteadySignalColour(s.ui);
  // The field commands use current() without a test of their own, so this check has to come first.
  if (!s.account.current()) return;
  PointerHidden hidden(s.ui);
  handleEvent(s, kFieldsWindow, evClick);
  showCurrentBooking(s, false);
}

void cancelBooking(Session& s) {
  if (s.account.count() == 0) return;
  PointerHidden hidden(s.ui);
  if (askYesNo(s.ui, "BUCHUNG WIRKLICH STORNIEREN")) s.account.removeCurrentBooking();
  // Also covers the removal of the last booking, where the fields are cleared instead.
  showBookingsOrClear(s);
}

}  // namespace account
