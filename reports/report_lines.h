// The lines of the printed reports, built from the account alone, and the
// pieces every printout shares: the margin, right-aligned columns, the
// balance sums and the bytes of one print job.
#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "account/account.h"
#include "platform/cp437.h"
#include "reports/statement_columns.h"

namespace reports {

// Every printed line starts with this margin.
inline constexpr std::string_view kMargin = "       ";
// The opening date of a statement that starts with the first booking.
inline constexpr std::string_view kOpeningDate = "Eröffnung"_cp;

// The text right-aligned in width characters (a longer text stays whole).
std::string rightAligned(std::string_view text, std::size_t width);
// A booking number right-aligned in 4 characters.
std::string positionText(int position);

// Credits and debits summed from scratch; the balance is their difference.
// Before a page a booking counts as a debit when its sign is "-", on the
// page's rows as a credit when its sign is "+".
struct BalanceSums {
  double credits = 0;
  double debits = 0;

  void addBefore(const account::Booking& booking);
  void addRow(const account::Booking& booking);
  // How a row's booking counts: its amount stands in the credit column.
  static bool isRowCredit(const account::Booking& booking) { return booking.sign == "+"; }
  double balance() const { return credits - debits; }
};

// Where a page that starts at booking first (1-based) begins: the sums of
// the bookings before it, the date of the last of them (openingDate when
// there is none) and the page's first booking.
struct PageStart {
  BalanceSums sums;
  std::string date;
  std::list<account::Booking>::const_iterator booking;
};
PageStart pageStart(const account::Account& account, int first, std::string_view openingDate);

// Below zero as it is shown: a balance that rounds to 0.00 is not.
bool isBelowZero(double balance);
// " -" for a balance below zero, " +" otherwise.
std::string balanceSignText(double balance);

// The pieces of a statement: the heading up to the first booking, with the
// balance of the bookings before it (kOpeningDate on the first page); one
// line per booking with the running balance after it; and the closing lines
// after the last booking shown.
std::vector<std::string> statementHeadLines(std::string_view number, std::string_view today,
                                            std::string_view openingDate, int openingPosition, double openingBalance);
std::string statementBookingLine(const StatementRow& row);
std::vector<std::string> statementTailLines(std::string_view lastDate, int lastPosition, double balance);

// The statement page that starts at booking first (1-based): the lines of
// one print job, without line ends. Empty for an empty account.
std::vector<std::string> statementLines(const account::Account& account, int first, std::string_view today);

// The printout of the current booking; empty when there is none.
std::vector<std::string> bookingLines(const account::Account& account);

// The bytes of a print job: every line ended by CR LF, then a form feed when
// asked for.
std::string printJobBytes(const std::vector<std::string>& lines, bool formFeed);

}  // namespace reports
