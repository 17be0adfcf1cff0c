// The balance graph window: the curve, the scale, the cursor, the window's
// shifts and the pick, on the scripted screen.
#include "reports/ui/balance_graph.h"

#include <vector>

#include "tests/reports/report_fixture.h"
#include "toolkit/scroll_bar.h"

namespace {

using platform::Machine;
using platform::scripted::findText;

struct Graph : ReportFixture {
  void run() {
    script().key("Esc");
    reports::balanceGraph(session);
  }
  // The texts of the date, amount and scale fields when the graph next waits.
  void expectFields(std::string date, std::string amount, std::string scale = "1") {
    script().check([=](Machine& m) {
      EXPECT_EQ(findText(m.screen, 116, 391, 214, 404, 3), date);
      EXPECT_EQ(findText(m.screen, 246, 391, 364, 404, 3), amount);
      EXPECT_EQ(findText(m.screen, 51, 382, 104, 401, 3), scale);
    });
  }
  void expectPixel(int x, int y, int colour) {
    script().check([=](Machine& m) { EXPECT_EQ(m.screen.pixel(x, y), colour) << x << "," << y; });
  }
  void fillOne(double amount, const char* sign) {
    fill(
        1, [=](int) { return amount; }, [=](int) { return sign; });
  }
};

TEST_F(Graph, OneBooking) {
  fillOne(100, "+");
  expectFields("01.01.1995", "+   100.00");
  expectPixel(118, 235, 3);  // from the balance before the window
  expectPixel(130, 234, 3);  // to 150 / 100 = 1 pixel above zero
  expectPixel(56, 235, 14);  // the zero line
  expectPixel(130, 250, 6);  // a grid dot
  expectUnchanged("Right");
  expectUnchanged("Left");
  run();
}

TEST_F(Graph, OffTheScaleAtTheEdgeThenOnItAtTheNextScale) {
  fillOne(9000, "+");
  expectPixel(118, 200, 3);  // the stroke up at the previous point
  expectPixel(118, 142, 3);
  expectPixel(125, 141, 0);  // the run along the edge is not seen
  expectPixel(130, 168, 0);
  script().key("Up");
  expectFields("01.01.1995", "+  9000.00", "2");
  expectPixel(130, 168, 3);  // f = 67
  expectPixel(118, 200, 0);  // the old curve is erased
  script().check([](Machine& m) {
    EXPECT_EQ(findText(m.screen, 58, 217, 113, 224, 3), "2000");
    EXPECT_EQ(findText(m.screen, 58, 157, 113, 164, 3), "10000");
  });
  run();
}

TEST_F(Graph, BelowZeroAndADebitsAmountField) {
  fillOne(1000, "-");
  expectPixel(130, 250, 3);
  script().check([](Machine& m) { EXPECT_EQ(findText(m.screen, 58, 247, 113, 254, 4), "1000"); });
  expectFields("01.01.1995", "-  1000.00");
  run();
}

TEST_F(Graph, ScaleLimits) {
  fillOne(12.50, "-");
  expectFields("01.01.1995", "-    12.50", "1");
  expectUnchanged("Down");
  for (int i = 0; i < 199; ++i) script().key("Up");
  expectFields("01.01.1995", "-    12.50", "200");
  script().check([](Machine& m) { EXPECT_EQ(findText(m.screen, 58, 307, 113, 314, 4), "1000000"); });
  expectUnchanged("Up");
  script().click(70, 415);  // the lower arrow of the scale box
  expectFields("01.01.1995", "-    12.50", "199");
  script().click(70, 340);  // the upper arrow
  expectFields("01.01.1995", "-    12.50", "200");
  run();
}

TEST_F(Graph, ShiftingTheWindowAndPicking) {
  fillCredits(40);  // first 10, cursor 30 on booking 40
  expectFields("12.02.1995", "+     1.00");
  expectUnchanged("Right");
  script().key("Home");
  expectFields("01.01.1995", "+     1.00");
  expectUnchanged("Left");
  script().click(490, 200);  // the last booking of the window: booking 31
  expectFields("03.02.1995", "+     1.00");
  script().key("Right");  // the window moves on
  expectFields("04.02.1995", "+     1.00");
  script().click(300, 200);  // (300 - 118) / 12 = 15: booking 17
  expectFields("17.01.1995", "+     1.00");
  script().key("End").key("Left");
  expectFields("11.02.1995", "+     1.00");
  for (int i = 0; i < 29; ++i) script().key("Left");
  expectFields("10.01.1995", "+     1.00");  // cursor 0 on booking 10
  script().move(120, 360).press();           // the scroll bar's left arrow held
  expectFields("09.01.1995", "+     1.00");
  script().release();
  script().click(395, 405);  // NLEFT
  expectFields("08.01.1995", "+     1.00");
  script().click(435, 405);  // NRIGHT
  expectFields("09.01.1995", "+     1.00");
  run();
}

// The scroll bar's arrow held steps once on the press, then after half a
// second 12.5 times a second (virtual time), not on every pass.
TEST_F(Graph, AHeldArrowStepsAtTheRepeatRate) {
  fillCredits(40);  // the cursor on booking 40, 12.02.1995
  const struct {
    std::uint32_t heldMs;
    const char* date;  // of the booking reached: 40 less the steps
  } cases[] = {{60, "11.02.1995"}, {480, "11.02.1995"}, {560, "10.02.1995"}, {1000, "04.02.1995"}};
  for (const auto& c : cases) {
    script().key("End").move(120, 360).press().wait(c.heldMs).release();
    expectFields(c.date, "+     1.00");
  }
  run();
}

TEST_F(Graph, ThumbFollowsTheWindow) {
  fillCredits(130);  // first 100: the thumb at 100 / 1
  const auto thumbAt = [this](int position) {
    // Drawing the thumb where it stands changes nothing.
    script().check([this, position](Machine&) {
      const auto seen = screenCopy();
      toolkit::drawHScrollThumb(ui, position, 17, toolkit::kDesktop, {115, 350, 490, 380});
      EXPECT_TRUE(seen == screenCopy()) << position;
    });
  };
  thumbAt(100);
  script().key("Home");
  thumbAt(1);
  script().key("End");
  thumbAt(100);
  run();
}

TEST_F(Graph, ClickOnThePlotWithFewBookings) {
  fillCredits(5);
  script().key("Home");
  script().click(490, 200);
  expectFields("05.01.1995", "+     1.00");
  run();
}

TEST_F(Graph, EmptyAccountOpensNoWindow) {
  reports::balanceGraph(session);
  EXPECT_EQ(statusText(), "FEHLER: KEINE DATEN..");
  EXPECT_TRUE(lineIs(toolkit::kDesktop, {35, 110, 510, 435}));
}

TEST_F(Graph, LeavingPutsBackTheScreen) {
  fillCredits(3);
  toolkit::fillRect(ui, toolkit::kFieldText, {35, 110, 510, 225});
  for (const auto& leave : std::vector<std::pair<int, int>>{{470, 400}, {50, 115}}) {
    script().click(leave.first, leave.second);
    reports::balanceGraph(session);
    EXPECT_TRUE(lineIs(toolkit::kFieldText, {35, 110, 510, 225})) << leave.first;
    EXPECT_TRUE(lineIs(toolkit::kDesktop, {35, 226, 510, 435})) << leave.first;
  }
}

}  // namespace
