// The statement window: its pages, paging by keys and icons, the colours of
// the balances, printing and the calculator step.
#include "reports/ui/statement.h"

#include <utility>
#include <vector>

#include "platform/cp437.h"
#include "reports/report_lines.h"
#include "tests/reports/report_fixture.h"
#include "text/date.h"

namespace {

using platform::Machine;
using platform::scripted::textAt;

struct Statement : ReportFixture {
  // Runs the window on the script given so far, ending it with Esc.
  void run() {
    script().key("Esc");
    reports::statementWindow(session, [this](int x, int y) { calculatorAt.emplace_back(x, y); });
  }
  // Checks of the opening line (y 124), of a row (y 175 + 10 i) or of the
  // closing line (y 284), when the window next waits.
  void expectText(int x, int y, std::string text, int colour = 0) {
    script().check([=](Machine& m) {
      EXPECT_EQ(textAt(m.screen, x, y, static_cast<int>(text.size()), colour), text) << x << "," << y;
    });
  }
  void expectOpening(const std::string& date, const std::string& number, const std::string& balance) {
    expectText(146, 124, date);
    expectText(340, 124, number);
    expectText(436, 124, balance);
  }
  void expectUnchangedByClick(int x, int y) {
    expectUnchanged([=](platform::scripted::Script& s) { s.click(x, y); }, "click at x " + std::to_string(x));
  }

  std::vector<std::pair<int, int>> calculatorAt;
};

TEST_F(Statement, TwentyFiveBookingsOpenOnTheLastPage) {
  fillCredits(25);
  expectOpening("15.01.1995", "  15", "    15.00");
  expectText(20, 175, "16.01.1995");
  expectText(108, 175, "TEXT 16");
  expectText(348, 175, "      1.00");
  expectText(436, 175, "    16.00");
  expectText(108, 265, "TEXT 25");
  expectText(146, 284, "25.01.1995");
  expectText(340, 284, "  25");
  expectText(436, 284, "    25.00");
  expectUnchanged("PgDn");
  expectUnchanged("Down");
  expectUnchangedByClick(365, 320);  // NPGDN
  script().key("PgUp");
  expectOpening("05.01.1995", "   5", "     5.00");
  expectText(108, 175, "TEXT 6");
  script().key("PgUp");
  expectOpening(std::string("ERÖFFNUNG"_cp), "   0", "     0.00");
  expectText(108, 175, "TEXT 1");
  expectText(340, 284, "  10");
  expectUnchanged("PgUp");
  expectUnchanged("Up");
  script().key("End");
  expectText(108, 175, "TEXT 16");
  script().click(285, 320);  // NUP
  expectText(108, 175, "TEXT 15");
  script().click(245, 320);  // NPGUP
  expectText(108, 175, "TEXT 5");
  script().click(325, 320);  // NDOWN
  expectText(108, 175, "TEXT 6");
  script().key("Home");
  expectText(108, 175, "TEXT 1");
  script().key("Down");
  expectText(108, 175, "TEXT 2");
  script().key("PgDn");
  expectText(108, 175, "TEXT 12");
  script().key("PgDn");
  expectText(108, 175, "TEXT 16");  // no further than the last page
  run();
}

TEST_F(Statement, SevenBookingsMoveOnlyWithHomeAndEnd) {
  fillCredits(7);
  expectOpening(std::string("ERÖFFNUNG"_cp), "   0", "     0.00");
  expectText(108, 235, "TEXT 7");
  expectText(340, 284, "   7");
  expectText(20, 245, "          ");  // no eighth row
  for (const char* key : {"PgDn", "PgUp", "Down", "Up", "Home", "End"}) expectUnchanged(key);
  for (int x : {245, 285, 325, 365}) expectUnchangedByClick(x, 320);
  run();
}

TEST_F(Statement, BalancesBelowZeroInColour4WithoutASign) {
  // +10, then debits of 12.50: the balance goes to -2.50, -15.00.
  fill(
      3, [](int i) { return i == 1 ? 10.0 : 12.5; }, [](int i) { return i == 1 ? "+" : "-"; });
  expectText(348, 175, "     10.00", 0);
  expectText(436, 175, "    10.00", 0);
  expectText(348, 185, "     12.50", 4);
  expectText(436, 185, "     2.50", 4);
  expectText(436, 195, "    15.00", 4);
  expectText(436, 284, "    15.00", 4);
  expectText(428, 195, " ", 0);  // no sign before the balance in any colour
  expectText(428, 195, " ", 4);
  run();
}

// Amounts and balances from a foreign file that do not fit their columns
// show as stars within them, never running over the next column or the edge;
// a balance may take a tenth character up to the row area's edge at x 515.
TEST_F(Statement, AmountsThatDoNotFitShowAsStars) {
  fill(
      2, [](int i) { return i == 1 ? 1500000.0 : 12345678.9; }, [](int) { return "+"; });
  expectText(348, 175, "1500000.00");
  expectText(436, 175, "1500000.00");
  expectText(348, 185, "**********");
  expectText(436, 185, "*********");
  expectText(436, 124, "     0.00");
  expectText(436, 284, "*********");
  for (const int y : {185, 284}) expectText(508, y, " ");
  run();
}

// The balance of 1,500,000.01 fits x 436-515; paging to shorter balances
// leaves nothing of the longer ones behind.
TEST_F(Statement, ABalanceThatFitsTenCharactersIsShownAndClearedAgain) {
  // +1500000.01, then debits of 100000: the balances fall by 100000 a row.
  fill(
      12, [](int i) { return i == 1 ? 1500000.01 : 100000.0; }, [](int i) { return i == 1 ? "+" : "-"; });
  expectText(436, 124, "1400000.01");  // the last page opens after booking 2
  expectText(436, 215, "900000.01");   // booking 7
  script().key("Home");
  expectText(436, 124, "     0.00");
  expectText(508, 124, " ");
  expectText(436, 175, "1500000.01");
  expectText(436, 215, "1100000.01");  // booking 5
  script().key("End");
  expectText(436, 215, "900000.01");
  expectText(508, 215, " ");
  run();
}

TEST_F(Statement, EmptyAccountShowsTheTemplatesOnly) {
  expectText(20, 124, "KONTOSTAND VOM              BUCHUNG NR           DM 000000.00", 7);
  expectText(20, 284, "KONTOSTAND VOM              BUCHUNG NR           DM 000000.00", 7);
  expectText(40, 310, "SOLL");
  expectText(40, 320, "HABEN");
  expectText(20, 334, "4711");
  for (const char* key : {"PgDn", "PgUp", "Down", "Up", "Home", "End"}) expectUnchanged(key);
  script().key("Ctrl-D").key("J");
  run();
  EXPECT_FALSE(std::filesystem::exists(programDir / "LPT1.TXT"));
  EXPECT_EQ(statusText(), "");
}

TEST_F(Statement, LeavingPutsBackTheScreenUnderTheWindow) {
  fillCredits(3);
  toolkit::fillRect(ui, toolkit::kFieldText, {5, 90, 520, 225});  // what the window covers above y 226
  for (const auto& leave : std::vector<std::pair<int, int>>{{490, 320}, {20, 95}}) {
    script().click(leave.first, leave.second);
    reports::statementWindow(session, [](int, int) {});
    EXPECT_TRUE(lineIs(toolkit::kFieldText, {5, 90, 520, 225})) << leave.first;
    EXPECT_TRUE(lineIs(toolkit::kDesktop, {5, 226, 520, 355})) << leave.first;
  }
}

TEST_F(Statement, PrintsThePageShownWithAndWithoutFormFeed) {
  fillCredits(25);
  settings.options[settings::kFormFeed] = 1;
  script().key("PgUp").key("Ctrl-D").key("J");  // the page of bookings 6 to 15
  script().click(450, 320).key("N");            // asked, not printed
  script().click(450, 320).key("J");
  script().check([this](Machine&) { settings.options[settings::kFormFeed] = 0; });
  script().key("Ctrl-P").key("J");
  run();
  const std::string today = fields::todayText(machine.today());
  const std::string page = reports::printJobBytes(reports::statementLines(account, 6, today), false);
  EXPECT_EQ(spool(), page + "\x0C" + page + "\x0C" + page);
  EXPECT_EQ(page.substr(page.size() - 2), "\r\n");
}

TEST_F(Statement, PrinterNotReady) {
  fillCredits(3);
  std::filesystem::create_directory(programDir / "LPT1.TXT");
  script().key("Ctrl-D").key("J");
  script().check([this](Machine&) { EXPECT_EQ(statusText(), "FEHLER: DRUCKER NICHT BEREIT"); });
  expectText(108, 175, "TEXT 1");  // the window stays
  run();
}

TEST_F(Statement, OpensTheCalculatorAtItsPlace) {
  script().key("Ctrl-R").click(410, 320);
  run();
  EXPECT_EQ(calculatorAt, (std::vector<std::pair<int, int>>{{20, 220}, {20, 220}}));
}

}  // namespace
