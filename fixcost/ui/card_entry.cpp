/*
 * Runs the dialogs that add, change and delete cards on the form. Entry and change walk the table
 * from cardFields, and typed text passes through ruledValue, which turns it into the stored form
 * or refuses it. A new card is filled in a local object and joins the list only after the final
 * yes, while a change writes straight into the current card, field by field. After an entry or
 * change the list is marked unsaved.
 */
#include "fixcost/ui/card_entry.h"

#include <optional>
#include <string>

#include "fixcost/ui/card_form.h"
#include "fixcost/ui/card_screen.h"
#include "platform/cp437.h"
#include "text/date.h"
#include "text/text.h"
#include "toolkit/draw.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/question.h"
#include "toolkit/status_line.h"

namespace fixcost {

using namespace toolkit;
using fields::kAbortMarker;

namespace {

bool isPaymentsPerYear(int n) { return n == 1 || n == 2 || n == 4 || n == 12; }

// editLine is given no position, so the pen has to be moved into the box first.
std::string editAt(Ui& ui, const CardField& f, std::string_view initial) {
  ui.pc.graphics.moveTo(f.penX(), f.penY());
  return fields::editLine(ui, f.width, f.kind, initial);
}

// A text accepted by a field with a rule of its own becomes what is stored;
// nothing when the field must be edited again.
std::optional<std::string> ruledValue(const CardField& f, const std::string& typed, bool newCard,
                                      const std::string& today) {
  if (f.text == &FixedCostCard::autoBooking) {
    const std::string upper = fields::toUpperText(typed);
    if (upper == "NEIN") return typed;
    // The zero date stands for never booked, which isCardDue finds due at once. An empty entry
    // means this only for a new card; in a change the caller keeps the old value.
    if (upper == "JA" || (newCard && typed.empty())) return std::string("00.00.0000");
    const std::string date = fields::parseDate(typed);
    if (date == fields::kNoDate) return std::nullopt;
    return date;
  }
  if (f.text == &FixedCostCard::paymentsPerYear) {
    if (typed.empty()) return std::string("12");
    const int n = fields::integerValue(typed);
    if (!isPaymentsPerYear(n)) return std::nullopt;
    // Written back from the number, so "04" is stored as "4".
    return std::to_string(n);
  }
  if (f.text == &FixedCostCard::firstPaymentDate && typed.empty()) return today;
  // A bank code may be typed with 10 characters but is stored with 8: "1234567890" becomes
  // "12345678".
  return typed.substr(0, f.stored);
}

// Edits one field of the new card; false on Esc.
bool enterField(CardSession& s, FixedCostCard& card, const CardField& f, const std::string& today) {
  if (!f.text) {
    const std::string typed = editAt(s.ui, f, "");
    if (typed == kAbortMarker) return false;
    card.amount = fields::decimalValue(typed);
  } else {
    for (;;) {
      const std::string typed = editAt(s.ui, f, "");
      if (typed == kAbortMarker) return false;
      if (auto value = ruledValue(f, typed, true, today)) {
        card.*f.text = *value;
        break;
      }
      drawSunkenField(s.ui, f.box, "");
    }
  }
  // Drawn from the card, so the box shows the stored form, such as "12" after an empty payments
  // field.
  drawSunkenField(s.ui, f.box, fieldText(card, f));
  return true;
}

// Edits one field of a card from its value; Esc keeps the value, and so
// does an empty "AUTOMATISCHE BUCHUNG".
void changeField(CardSession& s, FixedCostCard& card, const CardField& f, const std::string& today) {
  const Rect& b = f.box;
  switch (f.editor) {
    case Editor::Amount: {
      const double amount = fields::editAmountField(s.ui, b, f.width, card.amount);
      // A negative result means no new amount, so the old one stays.
      if (amount >= 0) card.amount = amount;
      break;
    }
    case Editor::TextField:
    case Editor::Date: {
      const std::string& value = card.*f.text;
      const std::string typed = f.editor == Editor::Date ? fields::editDateField(s.ui, b, f.width, value)
                                                         : fields::editTextField(s.ui, b, f.width, value);
      // The result is dereferenced unchecked: only autoBooking and paymentsPerYear can be refused,
      // and the form table gives both Editor::Line. Moving either to another editor would need a
      // retry loop like the one below.
      if (typed != kAbortMarker) card.*f.text = *ruledValue(f, typed, false, today);
      break;
    }
    case Editor::Line:
      for (;;) {
        drawSunkenField(s.ui, b, "");
        const std::string typed = editAt(s.ui, f, card.*f.text);
        // The value confirmed unchanged stays, "00.00.0000" too, which is no date.
        const bool keeps = typed == card.*f.text || (typed.empty() && f.text == &FixedCostCard::autoBooking);
        // Both tests come before ruledValue, which would otherwise judge the marker or the kept
        // text as new input.
        if (typed == kAbortMarker || keeps) break;
        if (auto value = ruledValue(f, typed, false, today)) {
          card.*f.text = *value;
          break;
        }
      }
      break;
  }
  drawSunkenField(s.ui, b, fieldText(card, f));
}

std::string today(CardSession& s) { return fields::todayText(s.ui.pc.today()); }

}  // namespace

void enterNewCard(CardSession& s) {
  PointerHidden hidden(s.ui);
  if (s.cards.count() >= CardList::kEntryCapacity) {
    showStatus(s.ui, "FEHLER: KAPAZITÄTSGRENZE ERREICHT"_cp);
    return;
  }
  clearCardFields(s.ui);
  showStatus(s.ui, "BITTE GEBEN SIE DIE NEUE KARTE EIN  [ESC] = ABBRUCH");
  drawSunkenField(s.ui, kNumberBox, std::to_string(s.cards.count() + 1));
  drawSunkenField(s.ui, kOfBox, std::to_string(s.cards.count()));
  const std::string date = today(s);
  FixedCostCard card;
  bool complete = true;
  for (const CardField& f : cardFields()) {
    if (!enterField(s, card, f, date)) {
      complete = false;
      break;
    }
  }
  // appendCard is called only after a yes; a no and a refused append share the discard message.
  // Esc skips the question altogether.
  if (!complete) {
    showStatus(s.ui, "EINGABE ABGEBROCHEN..");
  } else if (askYesNo(s.ui, "KARTE IN DATEI ÜBERNEHMEN"_cp) && s.cards.appendCard(card)) {
    s.cards.setSaved(false);
  } else {
    showStatus(s.ui, "KARTE VERWORFEN..");
  }
  if (s.cards.count() > 0) {
    showCurrentCard(s.ui, s.cards, false);
  } else {
    clearCardFields(s.ui);
  }
}

void changeCard(CardSession& s) {
  if (!s.cards.current()) return;
  PointerHidden hidden(s.ui);
  const std::string date = today(s);
  for (const CardField& f : cardFields()) changeField(s, *s.cards.current(), f, date);
  // changeField reports no outcome, so the cards count as unsaved even when every field kept its
  // value.
  s.cards.setSaved(false);
}

void changeCardField(CardSession& s) {
  if (!s.cards.current()) return;
  PointerHidden hidden(s.ui);
  const std::string date = today(s);
  for (const CardField& f : cardFields()) {
    if (mouseInside(s.ui, f.box)) changeField(s, *s.cards.current(), f, date);
  }
  s.cards.setSaved(false);
}

void deleteCard(CardSession& s) {
  if (!s.cards.current()) return;
  PointerHidden hidden(s.ui);
  if (!askYesNo(s.ui, "KARTE WIRKLICH LOESCHEN")) return;
  s.cards.removeCurrentCard();
  // showCurrentCard needs a current card, so an emptied list gets blank fields instead.
  if (s.cards.count() > 0) {
    showCurrentCard(s.ui, s.cards, false);
  } else {
    clearCardFields(s.ui);
  }
}

}  // namespace fixcost
