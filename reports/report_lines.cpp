/*
 * Builds printouts as vectors of lines, which printJobBytes later joins into the bytes of one job.
 * A statement page starts with pageStart, which sums the bookings before the page; the same sums
 * then run on through the rows, so each row's balance includes what came earlier. Column positions
 * and rule widths come from the statement's column table, so the balance lines follow a change of
 * that table.
 */
#include "reports/report_lines.h"

#include <cmath>
#include <iterator>

#include "platform/cp437.h"
#include "records/amount_text.h"
#include "reports/statement_columns.h"
#include "text/booking_type_words.h"

namespace reports {

namespace {

const std::string kRule46(46, '-');

// The line of the statement's rules: as wide as its printed columns.
const std::string& statementRule() {
  // Counted from the table on first use and then kept: 10 + 31 + 10 + 10 + 12 = 73 characters.
  static const std::string rule(lineWidth(kStatementColumns, &StatementColumn::print), '-');
  return rule;
}

// The balance in its column: with a whole date before it, the balance stands
// in the balance column of the booking lines.
std::string balanceLine(std::string_view date, int position, double balance) {
  const std::string_view opening = "KONTOSTAND VOM ", number = " BUCHUNG NR ";
  const StatementColumn& balanceColumn = statementColumn(StatementField::Balance);
  // Works as an index only because statementColumn returns a reference into the array that
  // kStatementColumns spans; a copy would break the subtraction.
  const auto columnsBefore = static_cast<std::size_t>(&balanceColumn - kStatementColumns.data());
  const std::size_t before = lineWidth(kStatementColumns.first(columnsBefore), &StatementColumn::print);
  // The printed columns before the balance take 10 + 31 + 10 + 10 = 61 characters and the prefix
  // 15 + 10 + 12 + 4 = 41, so 20 blanks follow the number. The prefix counts the date column's
  // width, not the date's own length, so a shorter date moves the balance left.
  const std::size_t prefix = opening.size() + statementColumn(StatementField::Date).print.width + number.size() + 4;
  std::string line = std::string(kMargin) + std::string(opening) + std::string(date) + std::string(number) +
                     positionText(position) + std::string(before > prefix ? before - prefix : 0, ' ');
  appendCell(line, balanceColumn.print, balanceCell(balance));
  return line;
}

}  // namespace

std::string rightAligned(std::string_view text, std::size_t width) {
  std::string out;
  // The column's defaults do the aligning: Align::Right puts the blanks first, and the gap is 0.
  appendCell(out, {.width = width}, {.kind = Cell::Kind::Text, .text = text});
  return out;
}

std::string positionText(int position) { return rightAligned(std::to_string(position), 4); }

void BalanceSums::addBefore(const account::Booking& booking) {
  if (booking.sign == "-")
    debits += booking.amount;
  else
    credits += booking.amount;
}

void BalanceSums::addRow(const account::Booking& booking) {
  if (isRowCredit(booking))
    credits += booking.amount;
  else
    debits += booking.amount;
}

// With first 1 the loop does not run, so the sums stay zero and openingDate stands; with first 11
// it sums ten bookings and keeps the tenth's date. It stops at the end of the list if first lies
// beyond it. The iterator points into the account's own list, so that booking must stay there
// while the page is built.
PageStart pageStart(const account::Account& account, int first, std::string_view openingDate) {
  PageStart start{{}, std::string(openingDate), account.bookings().begin()};
  for (int i = 1; i < first && start.booking != account.bookings().end(); ++i, ++start.booking) {
    start.sums.addBefore(*start.booking);
    start.date = start.booking->date;
  }
  return start;
}

// Rounds to whole cents before comparing: -0.004 becomes -0.4 and rounds to zero, so it is not
// below zero, while -0.01 becomes -1 and is.
bool isBelowZero(double balance) { return std::round(balance * 100) < 0; }

std::string balanceSignText(double balance) { return isBelowZero(balance) ? " -" : " +"; }

std::vector<std::string> statementHeadLines(std::string_view number, std::string_view today,
                                            std::string_view openingDate, int openingPosition, double openingBalance) {
  return {
      "",
      "",
      std::string(kMargin) + std::string("KONTOAUSZUG FÜR KONTO "_cp) + std::string(number) + "  -  AUSDRUCK VOM " +
          std::string(today),
      "",
      balanceLine(openingDate, openingPosition, openingBalance),
      std::string(kMargin) + headingLine(kStatementColumns, &StatementColumn::print),
      std::string(kMargin) + statementRule(),
      "",
  };
}

std::string statementBookingLine(const StatementRow& row) {
  std::string line;
  // The margin and the 73 characters of columns come to 80, so a normal line needs no second
  // allocation.
  line.reserve(96);
  line.append(kMargin);
  appendColumns(line, kStatementColumns, &StatementColumn::print,
                [&row](const StatementColumn& c) { return statementCell(c.field, row); });
  return line;
}

std::vector<std::string> statementTailLines(std::string_view lastDate, int lastPosition, double balance) {
  return {
      std::string(kMargin) + statementRule(),
      balanceLine(lastDate, lastPosition, balance),
      std::string(kMargin) + statementRule(),
  };
}

std::vector<std::string> statementLines(const account::Account& account, int first, std::string_view today) {
  const auto& bookings = account.bookings();
  if (bookings.empty()) return {};
  // For first 11 the opening line names booking 10 with the balance after it, and the rows show
  // bookings 11 to 20.
  PageStart start = pageStart(account, first, kOpeningDate);
  BalanceSums& sums = start.sums;
  auto it = start.booking;

  std::vector<std::string> lines = statementHeadLines(account.number, today, start.date, first - 1, sums.balance());
  int position = first - 1;
  std::string lastDate;
  for (int row = 0; row < 10 && it != bookings.end(); ++row, ++it) {
    // The booking is added before its line is built, because the line shows the balance after it.
    sums.addRow(*it);
    ++position;
    lastDate = it->date;
    lines.push_back(statementBookingLine({position, *it, sums.balance()}));
  }
  // The temporary vector lives until the loop ends, so its strings can be moved out instead of
  // copied.
  for (std::string& line : statementTailLines(lastDate, position, sums.balance())) lines.push_back(std::move(line));
  return lines;
}

std::vector<std::string> bookingLines(const account::Account& account) {
  const account::Booking* b = account.current();
  if (b == nullptr) return {};
  const std::string m(kMargin);
  return {
      "",
      m + "BUCHUNG NR. " + positionText(account.currentPosition()) + " VON " + positionText(account.count()),
      m + kRule46,
      m + "DATUM  : " + b->date,
      m + "TEXT   : " + b->text,
      m + "ART    : " + std::string(fields::typeNameOfCode(b->typeCode())),
      m + "WERT   : " + records::amountText(b->amount, 9) + (b->isDebit() ? " SOLL" : " HABEN"),
      m + kRule46,
  };
}

std::string printJobBytes(const std::vector<std::string>& lines, bool formFeed) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  // The form feed follows the last line's CR LF; without lines it is the whole job.
  if (formFeed) bytes += '\x0C';
  return bytes;
}

}  // namespace reports
