// What every statement reader promises for any input: an error or entries
// that each make a booking TALOBUCH can store.
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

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

// The input in pieces, as a reader that takes them one after the other
// gets them from a file: the first of at least three bytes, then of a
// length the input's last byte chooses.
inline std::vector<std::string_view> piecesOf(std::string_view bytes) {
  const std::size_t step = 1 + (bytes.empty() ? 0 : static_cast<unsigned char>(bytes.back()) % 13);
  std::size_t at = std::min<std::size_t>(bytes.size(), 3 + step);
  std::vector<std::string_view> pieces = {bytes.substr(0, at)};
  for (; at < bytes.size(); at += step) pieces.push_back(bytes.substr(at, step));
  return pieces;
}

// A reader tells the same of an input read whole and read in pieces; of
// broken XML only that it is broken, as expat may name the fault it meets
// first otherwise when the document comes in pieces.
inline void checkSame(const bankimport::ReadResult& whole, const bankimport::ReadResult& pieces) {
  const auto brokenXml = [](const bankimport::ReadResult& r) {
    return r.error && r.error->text.starts_with("XML fehlerhaft");
  };
  if (brokenXml(whole) && brokenXml(pieces)) return;
  if (!(whole == pieces)) __builtin_trap();
}

}  // namespace fuzzing
