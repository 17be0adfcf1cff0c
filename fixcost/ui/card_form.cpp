/*
 * Holds the table that ties each card member to its box, editor, input kind and lengths. Drawing,
 * entry, change and the test for the field under the pointer loop over it, so a field's place and
 * behaviour are set here once. fieldText gives the text that a box shows for a card.
 */
#include "fixcost/ui/card_form.h"

#include "records/amount_text.h"

namespace fixcost {

using fields::FieldKind;
using C = FixedCostCard;

namespace {

// Row order is the order in which fields are asked. autoBooking and paymentsPerYear must stay with
// Editor::Line, whose loop can ask again after a refused entry. The first box, at 300, 90, puts
// the pen at 310, 97.
constexpr CardField kFields[] = {
    {{300, 90, 560, 110}, &C::bookingText, Editor::TextField, 30, FieldKind::Text, 30},
    {{300, 120, 560, 140}, &C::contractNumber, Editor::TextField, 25, FieldKind::Text, 25},
    {{130, 170, 350, 190}, &C::payeeName, Editor::TextField, 25, FieldKind::Text, 25},
    {{130, 195, 350, 215}, &C::payeeStreet, Editor::TextField, 25, FieldKind::Text, 25},
    {{130, 220, 210, 240}, &C::payeePostBox, Editor::Line, 8, FieldKind::Digits, 8},
    {{130, 245, 350, 265}, &C::payeeTown, Editor::TextField, 25, FieldKind::Text, 25},
    {{130, 290, 350, 310}, &C::payeeBank, Editor::TextField, 25, FieldKind::Text, 25},
    {{130, 315, 230, 335}, &C::payeeBankCode, Editor::Line, 10, FieldKind::Digits, 8},
    {{130, 340, 230, 360}, &C::payeeAccount, Editor::TextField, 10, FieldKind::Text, 10},
    {{380, 170, 600, 190}, &C::payerName, Editor::TextField, 25, FieldKind::Text, 25},
    {{380, 290, 600, 310}, &C::payerBank, Editor::TextField, 25, FieldKind::Text, 25},
    {{380, 315, 480, 335}, &C::payerBankCode, Editor::Line, 10, FieldKind::Digits, 8},
    {{380, 340, 480, 360}, &C::payerAccount, Editor::TextField, 10, FieldKind::Text, 10},
    {{230, 390, 380, 410}, &C::firstPaymentDate, Editor::Date, 10, FieldKind::Date, 10},
    {{230, 415, 380, 435}, &C::autoBooking, Editor::Line, 10, FieldKind::Text, 10},
    {{500, 390, 620, 410}, nullptr, Editor::Amount, 9, FieldKind::Amount, 0},
    {{500, 415, 530, 435}, &C::paymentsPerYear, Editor::Line, 2, FieldKind::Digits, 2},
};

}  // namespace

std::span<const CardField> cardFields() { return kFields; }

std::string fieldText(const FixedCostCard& card, const CardField& field) {
  // A null member pointer must not be applied to the card, so it is tested first and selects the
  // amount.
  return field.text ? card.*field.text : records::amountTextWithin(card.amount, 9);
}

}  // namespace fixcost
