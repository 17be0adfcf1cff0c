// The columns of the list output, one row each: the window's line of 50
// characters and the printed list.
#pragma once

#include <span>

#include "account/booking.h"
#include "reports/report_columns.h"

namespace reports {

enum class ListField {
  DayMonth,  // DD.MM. of the date
  Year,      // YY of the date
  Date,
  Text,
  Amount,
  Sign,    // "+" or "-"
  Debit,   // the amount of a booking whose sign is "-"
  Credit,  // the amount of any other
};

struct ListColumn {
  ListField field = ListField::Text;
  TextColumn screen;
  TextColumn print;
};

inline constexpr ListColumn kListColumnRows[] = {
    {.field = ListField::DayMonth, .screen = {6, "", Align::Left}},
    {.field = ListField::Year, .screen = {2, "", Align::Left}},
    {.field = ListField::Date, .print = {10, "", Align::AsIs, '-'}},
    {.field = ListField::Text, .screen = {30, "", Align::Left, ' ', 1}, .print = {31, "", Align::Right, '-'}},
    {.field = ListField::Amount, .screen = {9, "", Align::Right, ' ', 1}},
    {.field = ListField::Sign, .screen = {1, "", Align::Left}},
    {.field = ListField::Debit, .print = {10, "SOLL"}},
    {.field = ListField::Credit, .print = {10, "HABEN"}},
};
inline constexpr std::span<const ListColumn> kListColumns = kListColumnRows;

Cell listCell(ListField field, const account::Booking& booking);

}  // namespace reports
