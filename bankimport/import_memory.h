// What was imported into an account, kept beside its account file so that
// no statement entry is imported twice. The file is named like the account
// file with "I" for its first letter (account 12345: I0000012.345), a text
// file of one line per imported entry: the entry's key, then the booking it
// became (date, sign, amount in cents, text). A line counts only while its
// booking is in the account file: a booking that was cancelled, or an
// import whose account file was not written, claims nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "account/booking.h"

namespace bankimport {

struct ImportClaim {
  std::string key;
  account::Booking booking;
};

// The claims of the file's content that are backed by bookings of the
// account file, each booking backing one claim.
std::vector<ImportClaim> validClaims(std::string_view content, const std::vector<account::Booking>& bookings);

std::string memoryText(const std::vector<ImportClaim>& claims);

// The amount of a booking in cents.
std::int64_t centsOf(double amount);

}  // namespace bankimport
