// When a card is due for booking again.
#pragma once

#include <string_view>

namespace fixcost {

// A card last booked on lastBooking (DD.MM.YYYY; "00.00.0000" for never)
// is due on today when today's month lies at least 1, 3, 6 or 12 months
// after the month of its last booking, for 12, 4, 2 or 1 payments per
// year. Only the month and the year count, read at their fixed places.
bool isCardDue(std::string_view lastBooking, std::string_view paymentsPerYear, std::string_view today);

}  // namespace fixcost
