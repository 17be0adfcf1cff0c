// The month calendar: weekdays by its own leap-year rule, the month grid and
// paging between January 1900 and December 2199.
#include "shell/calendar.h"

#include "platform/cp437.h"
#include "tests/support/scripted_ui.h"
#include "toolkit/draw.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/status_line.h"

using platform::scripted::textAt;
using shell::weekdayOf;

// The result runs from 1 for Monday to 7 for Sunday; 8 stands for a date the calendar does not
// have: day 0 or a day past the month's end, a month outside 1 to 12, a year outside 1900 to 2199.
// Counting 2100 as a leap year shifts the days after its February: the 29th is a Monday (1), so 1
// March gives 2.
TEST(Weekday, CheckValuesAndInvalidDates) {
  struct Case {
    int day, month, year, weekday;
  } cases[] = {
      {1, 1, 1995, 7},   {1, 1, 2000, 6},  {1, 1, 2068, 7},  {1, 5, 1995, 1},   {24, 12, 2026, 4}, {1, 3, 1900, 4},
      {29, 2, 1900, 3},  {1, 1, 2100, 5},  {29, 2, 2100, 1}, {1, 3, 2100, 2},  // 2100 is a leap year here
      {31, 12, 2199, 3}, {1, 1, 1900, 7},  // a day earlier than it was: 1900 has a 29 February here
      {0, 1, 1995, 8},   {32, 1, 1995, 8}, {31, 4, 1995, 8}, {30, 2, 2000, 8},  {29, 2, 1995, 8},  {1, 0, 1995, 8},
      {1, 13, 1995, 8},  {1, 1, 1899, 8},  {1, 1, 2200, 8},  {31, 11, 1995, 8},
  };
  for (const Case& c : cases)
    EXPECT_EQ(weekdayOf(c.day, c.month, c.year), c.weekday) << c.day << "." << c.month << "." << c.year;
}

namespace {

// Draws the parts of the main screen that the window covers or changes, then keeps that picture.
// keepScreen() has to come last, because the tests compare the screen after closing with it, and
// anything drawn later would count as left behind by the calendar.
class CalendarTest : public ToolkitTest {
 protected:
  CalendarTest() {
    toolkit::mouseReset(ui);
    paintPattern();
    toolkit::fillRect(ui, toolkit::kDesktop, {115, 226, 375, 400});  // the desktop under the window's lower part
    // The frame of the KALENDER icon; WindowAndKeys looks at its left edge, x = 545, to see it
    // pressed.
    toolkit::drawFrame(ui, toolkit::kRaised, {545, 360, 576, 391});
    toolkit::showKeyLegend(ui, "EPKM");
    toolkit::mouseShow(ui);
    keepScreen();
  }

  std::string title() const { return textAt(machine.screen, 205, 167, 10, 11); }
  // The day in week column w (1-6) and weekday row e (1-7), "" for an empty cell.
  std::string day(int w, int e) const {
    // Cells lie 30 pixels apart across and 20 down: w = 2, e = 3 has its text at (214, 244). The
    // pixel two up and two left of the text, here (212, 242), has colour 8 in an empty cell.
    if (px(30 * w + 152, 20 * e + 182) == 8) return "";
    return textAt(machine.screen, 30 * w + 154, 20 * e + 184, 2, 3);
  }
  int lastDay() const {
    // Searches all 42 cells for the largest number instead of stopping at the first gap, so a day
    // left over from an earlier month counts too. std::stoi skips the blank before a one-digit
    // day.
    int last = 0;
    for (int w = 1; w <= 6; ++w)
      for (int e = 1; e <= 7; ++e)
        if (const std::string d = day(w, e); !d.empty()) last = std::max(last, std::stoi(d));
    return last;
  }
};

}  // namespace

TEST_F(CalendarTest, MonthGrid) {
  struct Case {
    int year, month;
    std::string_view title;
    int lastDay;
    int firstColumn, firstRow;  // where day 1 is
  } cases[] = {
      {1900, 2, "F E B 1900", 29, 1, 3},    {2000, 2, "F E B 2000", 29, 1, 2},  {2100, 2, "F E B 2100", 29, 2, 1},
      {1995, 2, "F E B 1995", 28, 1, 3},    {1995, 5, "M A I 1995", 31, 2, 1},  // a Monday: column 1 stays empty
      {1995, 3, "M Ä R 1995"_cp, 31, 1, 3}, {2199, 12, "D E Z 2199", 31, 2, 1},
  };
  // The months are drawn over one another without a repaint, so drawMonth also has to clear old
  // days. February 2100 puts its 29 in column 6, row 1; if that stayed, February 1995 would seem
  // to end on the 29th.
  for (const Case& c : cases) {
    shell::drawMonth(ui, toolkit::kTitleText, toolkit::kTitleBar, c.year, c.month);
    EXPECT_EQ(title(), c.title);
    EXPECT_EQ(lastDay(), c.lastDay) << c.title;
    EXPECT_EQ(day(c.firstColumn, c.firstRow), " 1") << c.title;
    // For a month that starts on a Wednesday (row 3) this checks rows 1 and 2; for one that starts
    // on a Monday it checks nothing, and the empty column 1 is tested instead.
    for (int e = 1; e < c.firstRow; ++e) EXPECT_EQ(day(c.firstColumn, e), "") << c.title;
    if (c.firstColumn == 2) {
      for (int e = 1; e <= 7; ++e) EXPECT_EQ(day(1, e), "") << c.title;
    }
  }
}

TEST_F(CalendarTest, WindowAndKeys) {
  script()
      .check([this](platform::Machine& m) {
        EXPECT_EQ(title(), "M Ä R 1995"_cp);  // today's month
        EXPECT_EQ(textAt(m.screen, 142, 204, 2, 3), "MO");
        EXPECT_EQ(textAt(m.screen, 142, 324, 2, 3), "SO");
        EXPECT_EQ(day(2, 3), " 8");
        EXPECT_EQ(px(545, 365), 7);  // the KALENDER icon pressed
        EXPECT_EQ(px(117, 300), 14);
        EXPECT_EQ(textAt(m.screen, 210, 367, 5, 0), "HEUTE");
      })
      .key("Esc");
  // Returns once the window is closed, so the checks had to be queued before it, with a closing
  // key at their end.
  shell::openCalendar(ui);
  EXPECT_TRUE(screenAsKept());
  EXPECT_TRUE(machine.mouse.pointerVisible());
}

// Up and Down page by month, PgUp and PgDn by year, Home and HEUTE return to today's month. At the
// ends of the range the year stays while the month still wraps: Down in December 2199 gives
// January 2199, and PgDn in June 2199 changes nothing.
TEST_F(CalendarTest, Paging) {
  using Script = platform::scripted::Script;
  struct Case {
    platform::Date today;
    std::function<void(Script&)> input;
    std::string_view title;
  } cases[] = {
      {{1995, 3, 15}, [](Script& s) { s.key("Down"); }, "A P R 1995"},
      {{1995, 3, 15}, [](Script& s) { s.key("Up").key("Up").key("Up"); }, "D E Z 1994"},
      {{1995, 12, 1}, [](Script& s) { s.key("Down"); }, "J A N 1996"},
      {{1995, 3, 15}, [](Script& s) { s.key("PgDn"); }, "M Ä R 1996"_cp},
      {{1995, 3, 15}, [](Script& s) { s.key("PgUp").key("Down").key("Home"); }, "M Ä R 1995"_cp},
      {{2199, 12, 1}, [](Script& s) { s.key("Down"); }, "J A N 2199"},
      {{2199, 6, 1}, [](Script& s) { s.key("PgDn"); }, "J U N 2199"},
      {{1900, 1, 1}, [](Script& s) { s.key("Up"); }, "D E Z 1900"},
      {{1900, 8, 1}, [](Script& s) { s.key("PgUp"); }, "A U G 1900"},
      {{1995, 3, 15}, [](Script& s) { s.click(280, 370).click(280, 370); }, "M A I 1995"},  // NDOWN
      {{1995, 3, 15}, [](Script& s) { s.click(180, 370); }, "F E B 1995"},                  // NUP
      {{1995, 3, 15}, [](Script& s) { s.click(315, 370); }, "M Ä R 1996"_cp},               // NPGDN
      {{1995, 3, 15}, [](Script& s) { s.click(145, 370); }, "M Ä R 1994"_cp},               // NPGUP
      {{1995, 3, 15}, [](Script& s) { s.key("Down").click(230, 370); }, "M Ä R 1995"_cp},   // HEUTE
      {{1995, 3, 15}, [](Script& s) { s.key("F1").key("x").click(250, 250); }, "M Ä R 1995"_cp},
  };
  for (const Case& c : cases) {
    // Has to be set before the window opens, since the calendar starts on today's month.
    backend.setToday(c.today);
    c.input(script());
    script().check([&](platform::Machine&) { EXPECT_EQ(title(), c.title); }).key("Esc");
    shell::openCalendar(ui);
    EXPECT_TRUE(screenAsKept()) << c.title;
  }
}

TEST_F(CalendarTest, ClosesByOkTheCloseBoxEscAndTheRightButton) {
  using Script = platform::scripted::Script;
  const std::function<void(Script&)> ends[] = {
      [](Script& s) { s.click(350, 370); },
      [](Script& s) { s.click(135, 170); },
      [](Script& s) { s.key("Esc"); },
      [](Script& s) { s.move(250, 250).press(1).release(1); },
  };
  // No Esc is queued as a fallback, so the input under test has to close the window by itself.
  for (const auto& end : ends) {
    end(script());
    shell::openCalendar(ui);
    EXPECT_TRUE(screenAsKept());
    EXPECT_TRUE(machine.mouse.pointerVisible());
  }
}
