// An account as a plain-text accounting journal: one transaction per
// booking in date order, the account's posting with a balance assertion
// (the balance after the booking) and a counter posting named after the
// kind of booking.
#pragma once

#include <ostream>
#include <string_view>

#include "export/account_export.h"

namespace exporter {

// A booking whose date is not a calendar date ends the journal with
// Malformed (the journal programs would refuse it); badBooking gets its
// position.
FileRead writeJournal(std::string_view path, std::string_view number, std::ostream& out, int& badBooking);

}  // namespace exporter
