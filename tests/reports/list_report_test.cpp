// The list: its selection, screen lines, net total, the line under the
// pointer and the printed lines against the column plan.
#include "reports/list_report.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "records/real48.h"

namespace {

using account::Booking;

// The arguments come in another order than the fields of Booking, with the text last but for the
// type. The amount passes through records::roundToReal48 first, so the tests add up its results
// and not the literals themselves.
Booking booking(const std::string& date, double amount, const std::string& sign, const std::string& text,
                const std::string& type = "1") {
  return {date, text, records::roundToReal48(amount), sign, type};
}

// An account of these bookings, in the order given.
void fill(account::Account& a, const std::vector<Booking>& bookings) {
  // The heading line of the printout shows this number.
  a.number = "4711";
  // A failed ASSERT here only leaves fill(); the calling test runs on with the bookings added so
  // far.
  for (const Booking& b : bookings) ASSERT_TRUE(a.appendBooking(b));
}

TEST(ListLine, ColumnsOfTheScreenLine) {
  // The screen line drops the century (1995 becomes 95), pads the text to 30 characters and puts
  // the sign directly behind the amount.
  EXPECT_EQ(reports::listLine(booking("05.03.1995", 1234.5, "-", "MIETE MAERZ")),
            "05.03.95 MIETE MAERZ                      1234.50-");
  // The widest amount and text that fit: 8 for the date, a blank, 30 for the text, a blank, 9 for
  // the amount and 1 for the sign make 50 characters.
  const std::string full = reports::listLine(booking("31.12.1999", 999999.99, "+", std::string(30, 'X')));
  EXPECT_EQ(full, "31.12.99 " + std::string(30, 'X') + " 999999.99+");
  EXPECT_EQ(full.size(), 50u);
}

// Amounts too wide for their columns (from a file another program wrote)
// show as stars, never cut into another number; the total keeps its field.
TEST(ListLine, AmountsThatDoNotFitShowAsStars) {
  // 123456789.00 needs 12 characters and the column has 9. The sign has its own column and still
  // shows.
  EXPECT_EQ(reports::listLine(booking("05.03.1995", 123456789, "+", "A")),
            "05.03.95 A" + std::string(30, ' ') + "*********+");
  // 12345678.50 needs 11 characters, so two too many are enough for stars.
  EXPECT_EQ(reports::listLine(booking("05.03.1995", 12345678.5, "-", "A")),
            "05.03.95 A" + std::string(30, ' ') + "*********-");
  account::Account a;
  // The net is -111111110.50, again wider than the 9 characters of the total. Only the digits give
  // way to stars; the blank and the sign behind them stay.
  fill(a, {booking("01.03.1995", 123456789, "-", "A"), booking("02.03.1995", 12345678.5, "+", "B")});
  EXPECT_EQ(reports::netTotalText(reports::buildSelection(a, {}, false)), "********* -");
  // With the filter off the bookings start at lines[7]. After two of them come an empty line and a
  // rule, so the totals stand in lines[11].
  const auto lines = reports::listPrintLines(a, reports::buildSelection(a, {}, false), {}, false, "15.03.1995");
  // The columns on paper are 10 wide, one more than on the screen, and 12345678.50 with its 11
  // characters still does not fit.
  EXPECT_EQ(lines[7], "       01.03.1995                              A**********          ");
  EXPECT_EQ(lines[8], "       02.03.1995                              B          **********");
  // Both totals are too wide, so the stars of SOLL and HABEN, ten each, run together.
  EXPECT_EQ(lines[11], "       " + std::string(41, '-') + std::string(20, '*'));
}

// A booking of a foreign file with a short date and no sign keeps every
// column in its place on the screen and counts as a credit on paper.
TEST(ListLine, ForeignBookingWithAShortDateAndNoSign) {
  const Booking b = booking("1.1.95", 2.5, "", "X");
  // On the screen the date of six characters is padded to eight, so the line keeps its 50
  // characters. The missing sign leaves a blank at the end.
  EXPECT_EQ(reports::listLine(b), "1.1.95   X" + std::string(30, ' ') + "     2.50 ");
  account::Account a;
  fill(a, {b, booking("02.03.1995", 1, "-", "B")});
  const auto lines = reports::listPrintLines(a, reports::buildSelection(a, {}, false), {}, false, "15.03.1995");
  // On paper the short date is not padded, so the text and the amount stand four columns further
  // left than in a line with a full date.
  EXPECT_EQ(lines[7], "       1.1.95" + std::string(30, ' ') + "X" + std::string(10, ' ') + "      2.50");
  // The booking without a sign is added to HABEN here as well. The statement treats the same
  // booking the other way, as a debit (report_lines_test.cpp).
  EXPECT_EQ(lines[11], "       " + std::string(41, '-') + "      1.00      2.50");
}

TEST(ListLine, NetTotal) {
  account::Account a;
  fill(a, {booking("01.03.1995", 100, "+", "A"), booking("02.03.1995", 150, "-", "B")});
  // 100 - 150 is -50: the number is printed without a minus and the sign follows after a blank.
  EXPECT_EQ(reports::netTotalText(reports::buildSelection(a, {}, false)), "    50.00 -");
  account::Account b;
  fill(b, {booking("01.03.1995", 0.1, "+", "A"), booking("02.03.1995", 0.2, "+", "B"),
           booking("03.03.1995", 0.3, "-", "C")});
  // 0.1 + 0.2 - 0.3 need not be exactly zero in binary. The total must still read 0.00 with a
  // plus, so a remainder below a cent must not decide the sign.
  EXPECT_EQ(reports::netTotalText(reports::buildSelection(b, {}, false)), "     0.00 +");
}

TEST(Selection, FilterOnAndOff) {
  account::Account a;
  fill(a, {booking("01.03.1995", 700, "-", "MIETE MAERZ"), booking("02.03.1995", 50, "-", "TANKEN"),
           booking("01.04.1995", 700, "-", "MIETE APRIL"), booking("15.04.1995", 2000, "+", "GEHALT")});
  // The default limits for date and amount let all four bookings through, so only the search text
  // decides here.
  settings::FilterSettings miete = settings::defaultFilterSettings();
  miete.searchText = "MIETE";
  // A selection holds pointers to bookings in the account, so the account must outlive it.
  const auto texts = [](const reports::Selection& s) {
    std::vector<std::string> out;
    for (const Booking* b : s) out.push_back(b->text);
    return out;
  };
  EXPECT_EQ(texts(reports::buildSelection(a, miete, true)), (std::vector<std::string>{"MIETE MAERZ", "MIETE APRIL"}));
  // With the flag false the filter is ignored, though its search text is still set.
  EXPECT_EQ(reports::buildSelection(a, miete, false).size(), 4u);
  // The entries are the account's own bookings.
  EXPECT_EQ(reports::buildSelection(a, miete, true)[1], &*std::next(a.bookings().begin(), 2));
}

// The list window's moves, trough and thumb are those of toolkit::ScrollList
// with eight lines (tests/toolkit/scroll_list_test.cpp).
TEST(ListLineAt, LineUnderThePointer) {
  const struct {
    int y, size, line;
  } lines[] = {{208, 20, 1}, {223, 20, 1}, {224, 20, 2}, {336, 20, 0}, {335, 20, 8}, {260, 3, 0}, {230, 3, 2}};
  for (const auto& c : lines) EXPECT_EQ(reports::listLineAt(c.y, c.size), c.line) << c.y;
}

TEST(ListPrint, LinesWithTheFilterOff) {
  account::Account a;
  fill(a, {booking("01.03.1995", 700, "-", "MIETE MAERZ"), booking("02.03.1995", 2000, "+", "GEHALT"),
           booking("03.03.1995", 25.5, "-", std::string(30, 'Z'))});
  const auto lines = reports::listPrintLines(a, reports::buildSelection(a, {}, false), {}, false, "15.03.1995");
  // SOLL adds up 700.00 + 25.50 = 725.50, and the balance is 2000.00 - 725.50 = 1274.50.
  const std::vector<std::string> expected = {
      "",
      std::string("       LISTENDRUCK FÜR KONTO 4711  -  AUSDRUCK VOM 15.03.1995"_cp),
      "",
      "       FILTER: NICHT AKTIV",
      "",
      "       -----------------------------------------      SOLL     HABEN",
      "       -------------------------------------------------------------",
      "       01.03.1995                    MIETE MAERZ    700.00          ",
      "       02.03.1995                         GEHALT             2000.00",
      "       03.03.1995 ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ     25.50          ",
      "",
      "       -------------------------------------------------------------",
      "       -----------------------------------------    725.50   2000.00",
      "",
      "       Kontostand per 15.03.1995:    1274.50",
      "",
  };
  EXPECT_EQ(lines, expected);
  // The column plan: SOLL ends in column 58, HABEN in 68, the date starts in 8.
  EXPECT_EQ(lines[5].substr(54, 4), "SOLL");
  // substr() counts from 0, the column plan from 1: offset 63 with length 5 is columns 64 to 68.
  EXPECT_EQ(lines[5].substr(63, 5), "HABEN");
  EXPECT_EQ(lines[7].substr(7, 10), "01.03.1995");
  EXPECT_EQ(lines[7].substr(48, 10), "    700.00");
  EXPECT_EQ(lines[8].substr(58, 10), "   2000.00");
  // The date ends in column 17 and a text of 30 characters fills columns 19 to 48, so only column
  // 18 keeps the two apart.
  EXPECT_EQ(lines[9][17], ' ');  // at least one blank before the text
  EXPECT_EQ(lines[12].substr(48, 10), "    725.50");
  EXPECT_EQ(lines[12].substr(58, 10), "   2000.00");
}

TEST(ListPrint, LinesWithTheFilterOn) {
  account::Account a;
  fill(a, {booking("01.03.1995", 700, "-", "MIETE MAERZ"), booking("02.03.1995", 600, "+", "GEHALT"),
           booking("01.04.1995", 700, "-", "MIETE APRIL")});
  settings::FilterSettings f = settings::defaultFilterSettings();
  f.searchText = "MIETE";
  // The filter goes in twice: buildSelection() picks the bookings by it, listPrintLines() prints
  // its settings in the head.
  const auto lines = reports::listPrintLines(a, reports::buildSelection(a, f, true), f, true, "15.03.1995");
  const std::vector<std::string> head = {
      "       FILTER: AKTIV       SUCHTEXT = MIETE",
      "                          DATUM VON = 01.01.1900",
      "                          DATUM BIS = 31.12.2199",
      "                         BETRAG VON = -999999.99",
      "                         BETRAG BIS =  999999.99",
      "",
      std::string("       GEFUNDENE EINTRÄGE:    2 VON    3"_cp),
      "",
  };
  // These eight lines replace the two of an inactive filter, so everything after them moves down
  // by six and the first booking stands in lines[13].
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.begin() + 11), head);
  EXPECT_EQ(lines[13], "       01.03.1995                    MIETE MAERZ    700.00          ");
  EXPECT_EQ(lines[14], "       01.04.1995                    MIETE APRIL    700.00          ");
  // The column totals cover only the two bookings found, 700 + 700.
  EXPECT_EQ(lines[17], "       -----------------------------------------   1400.00      0.00");
  // The balance covers the whole account, including the GEHALT booking the filter left out: -700 +
  // 600 - 700 = -800.
  EXPECT_EQ(lines[19], "       Kontostand per 15.03.1995:    -800.00");
  EXPECT_EQ(lines.size(), 21u);
}

}  // namespace
