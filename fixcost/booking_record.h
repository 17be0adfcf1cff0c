// TALOZYK.RUN in the data directory: the one side of a card's booking that
// is under way. It is on disk before the booking goes into the account file
// and is removed once the card's new date is in TALOZYK.DAT. A run that
// ends in between (killed, power lost) leaves it behind, and whoever books
// next (or TALOZYK at start) completes it: either the account file holds
// the booking's record more often than before, and KONTO.LST and the card
// get what they still lack, or it does not, and nothing is written. So a
// card is never booked twice, and no booking is forgotten by its card.
#pragma once

#include <string>
#include <string_view>

#include "account/account_file.h"
#include "account/booking.h"
#include "files/safe_write.h"
#include "fixcost/card_file.h"
#include "fixcost/fixed_cost_card.h"

namespace fixcost {

inline constexpr std::string_view kRunRecordName = "TALOZYK.RUN";

// The path of the record in the data directory (which ends in a separator).
std::string runRecordPath(std::string_view dataPath);

struct SideBooking {
  bool recorded = false;            // false: nothing booked (DOS code kept)
  account::AccountBooking booking;  // what the account file and KONTO.LST took
  // Appended: the card's new date is in the card file (always for a card
  // not in it). When not, or when KONTO.LST could not be written, the
  // record stays for the next run to complete.
  bool dated = false;
};

// With the lock of the data directory held and a record left behind
// completed (completeRunRecord): books one side of card, whose date of last
// booking is the new one, into account number, under a record of the
// booking, and writes the card's new date into the card file (origin as
// recordCardDate says).
SideBooking bookCardSide(const files::FileLock& held, std::string_view dataPath, CardFileOrigin& origin,
                         const FixedCostCard& card, std::string_view number, const account::Booking& booking);

enum class RunRecordCheck {
  None,         // no booking was under way
  Completed,    // it was in the account file: KONTO.LST and the card completed, the record removed
  Undone,       // it never reached the account file: only the record removed
  CardChanged,  // as Completed, but the card file no longer holds the card: its date not written
  Foreign,      // the file is no such record: left alone
  Failed,       // a file could not be read or written (DOS code kept): the record kept
};

// With the lock of the data directory held: completes the booking a record
// left behind names.
RunRecordCheck completeRunRecord(const files::FileLock& held, std::string_view dataPath);

}  // namespace fixcost
