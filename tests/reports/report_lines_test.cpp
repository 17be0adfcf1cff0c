// The printed bytes of the statement page and the booking printout, against
// their column plans.
#include "reports/report_lines.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "records/real48.h"

namespace {

using account::Account;
using account::Booking;
using reports::printJobBytes;

// The left margin of seven blanks: the printed text starts in column 8.
const std::string M = "       ";
// As wide as a full row: date 10, blank 1, text 30, SOLL 10, HABEN 10, balance with sign 12.
// Behind the margin it ends in column 80.
const std::string kRule(73, '-');

Booking booking(const std::string& date, const std::string& text, double amount, const char* sign,
                const char* type = "1") {
  return {date, text, records::roundToReal48(amount), sign, type};
}

void fill(Account& a, const std::vector<Booking>& bookings) {
  for (const Booking& b : bookings) ASSERT_TRUE(a.appendBooking(b));
}

// 1-based columns from..to of a line.
std::string columns(const std::string& line, std::size_t from, std::size_t to) {
  // Both ends are included: columns 8 to 17 are substr(7, 10).
  return line.substr(from - 1, to - from + 1);
}

class StatementLines : public ::testing::Test {
 protected:
  void SetUp() override {
    a.number = "12345";
    // The balance after these bookings is 12.50, then 0.00, then -100.00, so the rows show a plus,
    // a zero and a minus.
    fill(a, {booking("03.05.1995", "LOHN", 12.50, "+"), booking("04.05.1995", "MIETE", 12.50, "-"),
             booking("05.05.1995", "STROMRECHNUNG", 100.00, "-")});
  }
  Account a;
};

TEST_F(StatementLines, FirstPageByteForByte) {
  // The page starts at booking 1, which has none before it. The opening line then shows number 0,
  // a balance of 0.00 and a word in place of the date.
  const auto lines = reports::statementLines(a, 1, "24.12.1996");
  const std::vector<std::string> expected = {
      "",
      "",
      M + std::string("KONTOAUSZUG FÜR KONTO 12345  -  AUSDRUCK VOM 24.12.1996"_cp),
      "",
      M + std::string("KONTOSTAND VOM Eröffnung BUCHUNG NR    0"_cp) + std::string(20, ' ') + "      0.00 +",
      M + std::string(41, '-') + "      SOLL     HABEN            ",
      M + kRule,
      "",
      M + "03.05.1995                           LOHN               12.50     12.50 +",
      M + "04.05.1995                          MIETE     12.50                0.00 +",
      M + "05.05.1995                  STROMRECHNUNG    100.00              100.00 -",
      M + kRule,
      M + "KONTOSTAND VOM 05.05.1995 BUCHUNG NR    3" + std::string(20, ' ') + "    100.00 -",
      M + kRule,
  };
  EXPECT_EQ(lines, expected);

  // The column plan: credit and debit of 12.50, the 5-character text, the heads.
  const std::string& credit = lines[8];
  const std::string& debit = lines[9];
  // A debit leaves the HABEN column blank and a credit the SOLL column, each over its full ten
  // characters, so the balance stays in place.
  EXPECT_EQ(columns(debit, 8, 17), "04.05.1995");
  EXPECT_EQ(columns(debit, 19, 48), std::string(25, ' ') + "MIETE");
  EXPECT_EQ(columns(debit, 44, 48), "MIETE");
  EXPECT_EQ(columns(debit, 49, 58), "     12.50");
  EXPECT_EQ(columns(debit, 59, 68), std::string(10, ' '));
  EXPECT_EQ(columns(credit, 49, 58), std::string(10, ' '));
  EXPECT_EQ(columns(credit, 59, 68), "     12.50");
  EXPECT_EQ(columns(lines[5], 55, 58), "SOLL");
  EXPECT_EQ(columns(lines[5], 64, 68), "HABEN");
  // The heads are padded with blanks over the balance column, up to the full 7 + 73 characters.
  EXPECT_EQ(lines[5].size(), 80u);
  EXPECT_EQ(columns(lines[10], 69, 80), "    100.00 -");
  EXPECT_EQ(columns(lines[12], 69, 80), "    100.00 -");
  // "Eröffnung" is one character shorter than a date: its balance stands one
  // column further left.
  EXPECT_EQ(columns(lines[4], 68, 79), "      0.00 +");
}

TEST_F(StatementLines, LaterPageOpensWithTheBookingBefore) {
  // The second argument is the number of the first booking on the page. The opening line takes
  // date, number and balance from booking 2, where 12.50 - 12.50 leaves 0.00 with a plus.
  const auto lines = reports::statementLines(a, 3, "24.12.1996");
  EXPECT_EQ(lines[4], M + "KONTOSTAND VOM 04.05.1995 BUCHUNG NR    2" + std::string(20, ' ') + "      0.00 +");
  EXPECT_EQ(columns(lines[4], 69, 80), "      0.00 +");
  EXPECT_EQ(lines[8], M + "05.05.1995                  STROMRECHNUNG    100.00              100.00 -");
  EXPECT_EQ(lines[10], M + "KONTOSTAND VOM 05.05.1995 BUCHUNG NR    3" + std::string(20, ' ') + "    100.00 -");
  // A page has 11 lines besides its bookings: eight above them and three below. With one booking
  // that makes 12.
  EXPECT_EQ(lines.size(), 12u);
}

// An amount or balance too wide for its column shows as stars and the
// columns stay where they are.
TEST_F(StatementLines, AmountsThatDoNotFitShowAsStars) {
  Account wide;
  wide.number = "1";
  ASSERT_TRUE(wide.appendBooking(booking("01.01.1995", "GROSS", 123456789, "+")));
  // The amount of 1.00 fits its column, but the balance of 123456788.00 after it does not, so only
  // the balance turns into stars.
  ASSERT_TRUE(wide.appendBooking(booking("02.01.1995", "KLEIN", 1, "-")));
  const auto lines = reports::statementLines(wide, 1, "01.01.1995");
  EXPECT_EQ(lines[8], M + "01.01.1995" + std::string(26, ' ') + "GROSS" + std::string(10, ' ') + std::string(10, '*') +
                          std::string(10, '*') + " +");
  EXPECT_EQ(lines[9],
            M + "02.01.1995" + std::string(26, ' ') + "KLEIN      1.00          " + std::string(10, '*') + " +");
}

TEST_F(StatementLines, AtMostTenRowsAndNothingForAnEmptyAccount) {
  Account big;
  big.number = "1";
  for (int i = 1; i <= 25; ++i) ASSERT_TRUE(big.appendBooking(booking("01.01.1995", "X", 1, "-")));
  // The page takes bookings 6 to 15 of the 25. It opens with the balance after five debits of 1.00
  // and closes with the one after fifteen.
  const auto lines = reports::statementLines(big, 6, "01.01.1995");
  EXPECT_EQ(lines.size(), 11u + 10u);
  EXPECT_EQ(lines[4].substr(7), "KONTOSTAND VOM 01.01.1995 BUCHUNG NR    5" + std::string(20, ' ') + "      5.00 -");
  // The last line is a rule, so the closing balance is the last but one.
  EXPECT_EQ(lines[lines.size() - 2].substr(7),
            "KONTOSTAND VOM 01.01.1995 BUCHUNG NR   15" + std::string(20, ' ') + "     15.00 -");

  // An account without bookings gives no lines at all, not even the heading.
  EXPECT_TRUE(reports::statementLines(Account(), 1, "01.01.1995").empty());
}

// A booking of a foreign file with a short date and no sign: the date is
// printed as it is and the booking counts as a debit.
TEST(StatementBookingLine, ForeignBookingWithAShortDateAndNoSign) {
  const Booking b = booking("1.1.95", "X", 2.5, "");
  // The balance is handed in and printed as given, without its minus and with the sign behind it.
  // The short date is not padded, so the rest of the line stands four columns further left.
  EXPECT_EQ(reports::statementBookingLine({1, b, -2.5}),
            M + "1.1.95" + std::string(30, ' ') + "X      2.50" + std::string(10, ' ') + "      2.50 -");
}

TEST(PrintJobBytes, LinesEndInCrLfAndTheFormFeedOnlyWhenAsked) {
  // The last line ends in CR LF too, so a following job starts on a line of its own.
  EXPECT_EQ(printJobBytes({"", "AB"}, false), "\r\nAB\r\n");
  EXPECT_EQ(printJobBytes({"", "AB"}, true), "\r\nAB\r\n\x0C");
}

TEST(BalanceSums, ABalanceThatRoundsToZeroIsNotBelowZero) {
  // 0.1 + 0.2 - 0.3 is a little below zero in binary.
  reports::BalanceSums sums;
  sums.addRow(booking("", "", 0.1, "+"));
  sums.addRow(booking("", "", 0.2, "+"));
  sums.addRow(booking("", "", 0.3, "-"));
  // The balance is judged as it would be printed, with two decimals. Compared directly with 0 the
  // remainder would give 0.00 with a minus.
  EXPECT_FALSE(reports::isBelowZero(sums.balance()));
  EXPECT_EQ(reports::balanceSignText(sums.balance()), " +");
  // One cent is the smallest amount that shows, and it still counts as below zero.
  EXPECT_TRUE(reports::isBelowZero(-0.01));
}

class BookingLines : public ::testing::Test {
 protected:
  // Twelve bookings; the third is a transfer debit of 12.50.
  void fillTwelve(const char* type, const char* sign) {
    for (int i = 1; i <= 12; ++i) {
      const std::string date = (i < 10 ? "0" : "") + std::to_string(i) + ".05.1995";
      // Only the third booking takes the type and sign of the case; the others are there for the
      // count.
      ASSERT_TRUE(a.appendBooking(i == 3 ? booking(date, "MIETE", 12.50, sign, type) : booking(date, "X", 1, "+")));
    }
    // bookingLines() prints the account's current booking, so the third one has to be selected:
    // the first, then two steps on.
    a.selectFirst();
    a.selectNext();
    a.selectNext();
  }
  Account a;
};

TEST_F(BookingLines, ThirdOfTwelve) {
  const std::string rule(46, '-');
  const std::vector<std::string> debit = {
      "",
      M + "BUCHUNG NR.    3 VON   12",
      M + rule,
      M + "DATUM  : 03.05.1995",
      M + "TEXT   : MIETE",
      M + std::string("ART    : ÜBERWEISUNG"_cp),
      M + "WERT   :     12.50 SOLL",
      M + rule,
  };
  struct Case {
    const char* type;
    const char* sign;
    std::string value;
  };
  // Types 5 and E must both print ÜBERWEISUNG, since the ART line is the same in all cases. SOLL
  // or HABEN follows from the sign alone: type 5 appears with both.
  for (const Case& c : {Case{"5", "-", "WERT   :     12.50 SOLL"}, Case{"E", "-", "WERT   :     12.50 SOLL"},
                        Case{"5", "+", "WERT   :     12.50 HABEN"}}) {
    SCOPED_TRACE(std::string(c.type) + c.sign);
    // The cases share one account. Without the reset the second would count 24 bookings and not
    // 12.
    a.resetAccount();
    fillTwelve(c.type, c.sign);
    std::vector<std::string> expected = debit;
    // Entry 6 is the WERT line, the only one that differs between the cases.
    expected[6] = M + c.value;
    EXPECT_EQ(reports::bookingLines(a), expected);
  }
  // Without a booking there is nothing to print, and the result is empty.
  EXPECT_TRUE(reports::bookingLines(Account()).empty());
}

}  // namespace
