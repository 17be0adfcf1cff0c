// The printout of the booking shown in the booking window.
#pragma once

#include "account/ui/session.h"

namespace reports {

// Prints the current booking as one job, without asking; nothing when the
// account has no current booking.
void printCurrentBooking(account::Session& s);

}  // namespace reports
