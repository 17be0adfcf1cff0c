/*
 * Turns one field of a booking into the cell that the screen line or the printed list shows in
 * that column. Day, month and year are cut from the date by position.
 */
#include "reports/list_columns.h"

#include <string_view>

namespace reports {

Cell listCell(ListField field, const account::Booking& booking) {
  const std::string_view date = booking.date;
  const bool debit = booking.sign == "-";
  const auto amount = [&](bool below) {
    return Cell{.kind = Cell::Kind::Amount, .amount = booking.amount, .below = below};
  };
  switch (field) {
    case ListField::DayMonth: return {.kind = Cell::Kind::Text, .text = date.substr(0, 6)};
    // substr throws when it starts past the end, so a short date gives an empty text; "24.12.1995"
    // gives "95".
    case ListField::Year: return {.kind = Cell::Kind::Text, .text = date.size() > 8 ? date.substr(8, 2) : ""};
    case ListField::Date: return {.kind = Cell::Kind::Date, .text = date};
    case ListField::Text: return {.kind = Cell::Kind::Text, .text = booking.text};
    case ListField::Amount: return amount(debit);
    case ListField::Sign: return {.kind = Cell::Kind::Text, .text = booking.sign};
    // The side that does not apply gets a default Cell, so a booking has its amount in just one of
    // the two columns.
    case ListField::Debit: return debit ? amount(false) : Cell{};
    case ListField::Credit: return debit ? Cell{} : amount(false);
  }
  return {};
}

}  // namespace reports
