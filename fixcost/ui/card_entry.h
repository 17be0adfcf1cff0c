// Entering, changing and deleting cards on the card form.
#pragma once

#include "fixcost/ui/card_session.h"

namespace fixcost {

// A new card field by field; appended after the final question.
void enterNewCard(CardSession& s);
// Every field of the current card in form order.
void changeCard(CardSession& s);
// The field of the current card under the pointer.
void changeCardField(CardSession& s);
// The current card after the question.
void deleteCard(CardSession& s);

}  // namespace fixcost
