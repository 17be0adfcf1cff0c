// One statement entry as one booking of an account file: the booking
// date, the amount without its sign, "-" for a debit, a text of at most 30
// code page 437 characters and the kind of booking.
#pragma once

#include "account/booking.h"
#include "bankimport/statement.h"

namespace bankimport {

// The kind: the bank's words for it read as TALOBUCH reads a typed type
// word (Kartenzahlung KARTE, Lastschrift EINZUG, Gutschrift ÜBERWEISUNG,
// ...); where they name none, the bank's transaction code (ISO family
// codes, SWIFT types, German transaction codes); else unknown ("9").
char bookingTypeOf(const StatementEntry& entry);

// The counterparty and the purpose (of SEPA details only the purpose
// itself, SVWZ+), in upper case, letters without a code page 437 form
// spelt plainly, at most 30 characters; "VERWENDUNG UNBEKANNT" when both
// are empty.
std::string bookingTextOf(const StatementEntry& entry);

account::Booking bookingOf(const StatementEntry& entry);

}  // namespace bankimport
