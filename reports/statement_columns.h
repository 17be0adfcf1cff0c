// The columns of the account statement, one row each: the window's, the
// printout's (and TALO's statement, which prints the same lines) and the
// CSV export's.
#pragma once

#include <span>
#include <string_view>

#include "account/booking.h"
#include "reports/report_columns.h"

namespace reports {

enum class StatementField {
  Position,  // the booking's number in the account
  Date,
  Text,
  Kind,     // the name of the booking type
  Marked,   // "ja" or "nein"
  Amount,   // in the signal colour for a debit, with a minus sign in the CSV
  Debit,    // the amount of a debit
  Credit,   // the amount of a credit
  Balance,  // the running balance after the booking
};

// A column of the window: the raised heading from x left to right and the
// values from x, amounts in width characters or, when they need it, up to
// room.
struct StatementScreenColumn {
  std::string_view heading;  // empty: not in the window
  int left = 0, right = 0;
  int x = 0;
  int width = 0, room = 0;
};

struct StatementColumn {
  StatementField field = StatementField::Text;
  StatementScreenColumn screen;
  TextColumn print;
  std::string_view csvHeading;  // empty: not in the CSV
};

inline constexpr StatementColumn kStatementColumnRows[] = {
    {.field = StatementField::Position, .csvHeading = "Nr"},
    {.field = StatementField::Date,
     .screen = {"DATUM", 20, 100, 20},
     .print = {10, "", Align::AsIs, '-'},
     .csvHeading = "Datum"},
    {.field = StatementField::Text,
     .screen = {"BUCHUNGSTEXT", 108, 348, 108},
     .print = {31, "", Align::Right, '-'},
     .csvHeading = "Buchungstext"},
    {.field = StatementField::Kind, .csvHeading = "Buchungsart"},
    {.field = StatementField::Marked, .csvHeading = "Markiert"},
    {.field = StatementField::Amount, .screen = {"BETRAG", 356, 428, 348, 10, 10}, .csvHeading = "Betrag"},
    {.field = StatementField::Debit, .print = {10, "SOLL"}},
    {.field = StatementField::Credit, .print = {10, "HABEN"}},
    {.field = StatementField::Balance,
     .screen = {"STAND", 436, 508, 436, 9, 10},
     .print = {12, ""},
     .csvHeading = "Saldo"},
};
inline constexpr std::span<const StatementColumn> kStatementColumns = kStatementColumnRows;

// The column that shows the field (every field has one).
constexpr const StatementColumn& statementColumn(StatementField field) {
  for (const StatementColumn& c : kStatementColumns) {
    if (c.field == field) return c;
  }
  return kStatementColumns.front();
}

// One row of the statement: the booking at position (1-based) with the
// running balance after it.
struct StatementRow {
  int position = 0;
  const account::Booking& booking;
  double balance = 0;
};

Cell statementCell(StatementField field, const StatementRow& row);
// A balance as the statement shows it: its size, and whether it is below
// zero as shown.
Cell balanceCell(double balance);

}  // namespace reports
