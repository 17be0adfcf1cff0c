/*
 * Moves the month of the last booking on by one less than the payment interval and calls the card
 * due once today's month lies beyond it.
 */
#include "fixcost/due_date.h"

#include <algorithm>

#include "text/text.h"

namespace fixcost {

namespace {

int month(std::string_view date) { return fields::integerValue(date.substr(std::min<std::size_t>(3, date.size()), 2)); }
int year(std::string_view date) { return fields::integerValue(date.substr(std::min<std::size_t>(6, date.size()), 4)); }

}  // namespace

bool isCardDue(std::string_view lastBooking, std::string_view paymentsPerYear, std::string_view today) {
  int lastYear = year(lastBooking);
  int lastMonth = month(lastBooking);
  // With 4 payments, 11.2023 becomes month 13, so 01.2024, and the card is due from 02.2024. The
  // largest sum, 12 + 11 = 23, needs only one carry.
  switch (fields::integerValue(paymentsPerYear)) {
    case 4: lastMonth += 2; break;
    case 2: lastMonth += 5; break;
    case 1: lastMonth += 11; break;
    default: break;
  }
  if (lastMonth > 12) {
    lastMonth -= 12;
    ++lastYear;
  }
  const int thisYear = year(today);
  return thisYear > lastYear || (thisYear == lastYear && month(today) > lastMonth);
}

}  // namespace fixcost
