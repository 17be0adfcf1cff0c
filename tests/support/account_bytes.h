// The bytes of account files and KONTO.LST entries, to put such files in
// place and compare them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "account/account_file.h"
#include "account/account_list.h"
#include "account/booking.h"
#include "records/real48.h"
#include "tests/support/record_bytes.h"

namespace testing_support {

inline Bytes bytesOf(const account::Booking& b) {
  std::array<std::uint8_t, account::Booking::kSize> r;
  b.write(r);
  return Bytes(r.begin(), r.end());
}

inline Bytes accountFile(const std::vector<account::Booking>& bookings) {
  Bytes out;
  for (const account::Booking& b : bookings) append(out, bytesOf(b));
  return out;
}

inline Bytes listEntry(const std::string& number, std::int16_t count, double balance, const std::string& sign) {
  account::AccountListEntry e{number, count, records::roundToReal48(balance), sign};
  std::array<std::uint8_t, account::AccountListEntry::kSize> r;
  e.write(r);
  return Bytes(r.begin(), r.end());
}

// KONTO.LST of the entries, in this order.
inline Bytes accountListFile(const std::vector<account::AccountListEntry>& entries) {
  Bytes out;
  for (const account::AccountListEntry& e : entries)
    append(out, listEntry(e.accountNumber, e.count, e.balance, e.sign));
  return out;
}

// One booking appended to the account file at path as another program
// appends it, with the lock of its directory held.
inline account::AppendResult appendAsAnotherProgram(const std::string& path, const account::Booking& booking) {
  const auto lock = files::FileLock::acquire(path);
  if (!lock) return account::AppendResult::Failed;
  return account::appendBookingsToFile(*lock, path, std::span(&booking, 1));
}

}  // namespace testing_support
