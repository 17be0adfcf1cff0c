/*
 * Maps a field and a row to a cell that holds the value and how it is to be shown, leaving width
 * and alignment to the column. Balances go through balanceCell, so rows and balance lines decide
 * the sign alike.
 */
#include "reports/statement_columns.h"

#include <cmath>

#include "reports/report_lines.h"
#include "text/booking_type_words.h"

namespace reports {

// The amount loses its sign because below carries it: -12.5 gives 12.5 with below set.
Cell balanceCell(double balance) {
  return {.kind = Cell::Kind::Signed, .amount = std::fabs(balance), .below = isBelowZero(balance)};
}

Cell statementCell(StatementField field, const StatementRow& row) {
  const account::Booking& b = row.booking;
  // The same test as in BalanceSums::addRow, so the column an amount stands in agrees with how the
  // running balance counts it.
  const auto credit = [&b] { return BalanceSums::isRowCredit(b); };
  // In the column of both kinds a debit counts below zero: the signal colour,
  // a minus sign in the CSV.
  const auto amount = [&](bool below) { return Cell{.kind = Cell::Kind::Amount, .amount = b.amount, .below = below}; };
  switch (field) {
    case StatementField::Position: return {.kind = Cell::Kind::Number, .number = row.position};
    case StatementField::Date: return {.kind = Cell::Kind::Date, .text = b.date};
    case StatementField::Text: return {.kind = Cell::Kind::Text, .text = b.text};
    case StatementField::Kind: return {.kind = Cell::Kind::Text, .text = fields::typeNameOfCode(b.typeCode())};
    case StatementField::Marked:
      return {.kind = Cell::Kind::Text, .text = account::isMarkedCode(b.typeCode()) ? "ja" : "nein"};
    case StatementField::Amount: return amount(!credit());
    // An empty cell is still padded to the column's width, which keeps the columns after it in
    // place.
    case StatementField::Debit: return credit() ? Cell{} : amount(false);
    case StatementField::Credit: return credit() ? amount(false) : Cell{};
    case StatementField::Balance: return balanceCell(row.balance);
  }
  return {};
}

}  // namespace reports
