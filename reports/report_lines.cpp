#include "reports/report_lines.h"

#include <cmath>
#include <iterator>

#include "platform/cp437.h"
#include "records/amount_text.h"
#include "text/booking_type_words.h"

namespace reports {

namespace {

const std::string kRule73(73, '-');
const std::string kRule46(46, '-');

// |balance| in columns of 10 and its sign.
std::string balanceColumns(double balance) {
  return records::amountTextWithin(std::fabs(balance), 10) + balanceSignText(balance);
}

std::string balanceLine(std::string_view date, int position, double balance) {
  return std::string(kMargin) + "KONTOSTAND VOM " + std::string(date) + " BUCHUNG NR " + positionText(position) +
         std::string(20, ' ') + balanceColumns(balance);
}

}  // namespace

void appendRightAligned(std::string& out, std::string_view text, std::size_t width) {
  out.append(text.size() < width ? width - text.size() : 0, ' ').append(text);
}

std::string rightAligned(std::string_view text, std::size_t width) {
  std::string out;
  appendRightAligned(out, text, width);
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

PageStart pageStart(const account::Account& account, int first, std::string_view openingDate) {
  PageStart start{{}, std::string(openingDate), account.bookings().begin()};
  for (int i = 1; i < first && start.booking != account.bookings().end(); ++i, ++start.booking) {
    start.sums.addBefore(*start.booking);
    start.date = start.booking->date;
  }
  return start;
}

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
      std::string(kMargin) + std::string(41, '-') + "      SOLL     HABEN            ",
      std::string(kMargin) + kRule73,
      "",
  };
}

std::string statementBookingLine(const account::Booking& booking, double balance) {
  const std::string amount = records::amountTextWithin(booking.amount, 10);
  const std::string_view blank = "          ";
  const bool credit = BalanceSums::isRowCredit(booking);
  std::string line;
  line.reserve(96);
  line.append(kMargin).append(booking.date).append(1, ' ');
  appendRightAligned(line, booking.text, 30);
  line.append(credit ? blank : amount).append(credit ? amount : blank).append(balanceColumns(balance));
  return line;
}

std::vector<std::string> statementTailLines(std::string_view lastDate, int lastPosition, double balance) {
  return {
      std::string(kMargin) + kRule73,
      balanceLine(lastDate, lastPosition, balance),
      std::string(kMargin) + kRule73,
  };
}

std::vector<std::string> statementLines(const account::Account& account, int first, std::string_view today) {
  const auto& bookings = account.bookings();
  if (bookings.empty()) return {};
  PageStart start = pageStart(account, first, kOpeningDate);
  BalanceSums& sums = start.sums;
  auto it = start.booking;

  std::vector<std::string> lines = statementHeadLines(account.number, today, start.date, first - 1, sums.balance());
  int position = first - 1;
  std::string lastDate;
  for (int row = 0; row < 10 && it != bookings.end(); ++row, ++it) {
    sums.addRow(*it);
    ++position;
    lastDate = it->date;
    lines.push_back(statementBookingLine(*it, sums.balance()));
  }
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
      m + "ART    : " + fields::typeNameOfCode(b->typeCode()),
      m + "WERT   : " + records::amountText(b->amount, 9) + (b->isDebit() ? " SOLL" : " HABEN"),
      m + kRule46,
  };
}

std::string printJobBytes(const std::vector<std::string>& lines, bool formFeed) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  if (formFeed) bytes += '\x0C';
  return bytes;
}

}  // namespace reports
