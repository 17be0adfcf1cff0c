// What every statement reader promises for any input: an error or entries
// that each make a booking TALOBUCH can store.
#pragma once

#include "bankimport/booking_mapping.h"
#include "bankimport/statement.h"

namespace fuzzing {

inline void checkStatements(const bankimport::ReadResult& result) {
  if (result.error) return;
  for (const bankimport::Statement& s : result.statements) {
    for (const bankimport::StatementEntry& e : s.entries) {
      if (e.amountCents < 0) __builtin_trap();
      if (!e.booked) continue;
      const account::Booking b = bankimport::bookingOf(e);
      if (b.date.size() != 10 || b.text.empty() || b.text.size() > 30 || b.amount < 0) __builtin_trap();
    }
  }
}

}  // namespace fuzzing
