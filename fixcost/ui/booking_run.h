// Booking the due cards into the account files of TALOBUCH: a debit in the
// payer's account and a credit in the payee's, each after a question, and
// the two accounts' entries in KONTO.LST brought up to date.
#pragma once

#include <string_view>

#include "fixcost/ui/card_session.h"

namespace fixcost {

// Completes a booking that a run ended in the middle of left behind
// (TALOZYK.RUN), before the cards are read; a record that cannot be
// completed is shown.
void finishInterruptedBooking(CardSession& s);

// The run over every card; a key pressed during it asks whether to stop
// after the card being shown.
void bookDueCards(CardSession& s);

}  // namespace fixcost
