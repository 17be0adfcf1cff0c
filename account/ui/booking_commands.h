// The commands that change the bookings of the loaded account: a new debit
// or credit booking, a change field by field, a change of the field clicked,
// and the cancellation of the current booking.
#pragma once

#include "account/ui/session.h"

namespace account {

enum class Direction { Debit, Credit };  // SOLL, HABEN

void enterBooking(Session& s, Direction direction);
void changeBooking(Session& s);
// The field of the booking card under the pointer.
void changeBookingByClick(Session& s);
void cancelBooking(Session& s);

}  // namespace account
