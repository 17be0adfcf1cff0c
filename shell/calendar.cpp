/*
 * Shows one month at a time in a popup window and works out the weekday of a date. The step
 * commands derive a new MonthOfYear from the shown one; show stores it and has drawMonth redraw
 * the title and the days. drawMonth asks weekdayOf for one day after another and stops at the
 * first that does not exist. Weekdays run from 1 for Monday to 7 for Sunday, and that number also
 * picks the row.
 */
#include "shell/calendar.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/cp437.h"
#include "toolkit/draw.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/popup.h"
#include "toolkit/status_line.h"
#include "toolkit/window.h"

namespace shell {

using namespace toolkit;

namespace {

constexpr int kFirstYear = 1900, kLastYear = 2199;

constexpr std::array<std::string_view, 12> kMonthNames = {"J A N ", "F E B ", "M Ä R "_cp, "A P R ",
                                                          "M A I ", "J U N ", "J U L ",    "A U G ",
                                                          "S E P ", "O K T ", "N O V ",    "D E Z "};
constexpr std::array<std::string_view, 7> kWeekdayNames = {"MO", "DI", "MI", "DO", "FR", "SA", "SO"};

bool isLeapYear(int year) { return year % 4 == 0; }

int daysInMonth(int month, int year) {
  constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && !isLeapYear(year) ? 28 : kDays[month - 1];
}

struct MonthOfYear {
  std::uint16_t year;
  int month;
};

struct CalendarWindow {
  Ui& ui;
  // Month 0 until drawCalendar fills in today. From then on the month has to stay within 1-12,
  // since drawMonth picks the month name with month - 1 and does not check it.
  MonthOfYear shown{};
  bool closed = false;
};

MonthOfYear today(const CalendarWindow& w) {
  const platform::Date d = w.ui.pc.today();
  return {static_cast<std::uint16_t>(d.year), d.month};
}

void show(CalendarWindow& w, MonthOfYear m) {
  PointerHidden hidden(w.ui);
  w.shown = m;
  drawMonth(w.ui, kTitleText, kTitleBar, w.shown.year, w.shown.month);
}

void showToday(CalendarWindow& w) { show(w, today(w)); }

void nextMonth(CalendarWindow& w) {
  MonthOfYear m = w.shown;
  if (++m.month > 12) {
    m.month = 1;
    // The year stands still at the limit while the month wraps: December 2199 is followed by
    // January 2199.
    if (m.year != kLastYear) ++m.year;
  }
  show(w, m);
}

void previousMonth(CalendarWindow& w) {
  MonthOfYear m = w.shown;
  if (--m.month < 1) {
    m.month = 12;
    // Likewise at the lower end: before January 1900 comes December 1900.
    if (m.year != kFirstYear) --m.year;
  }
  show(w, m);
}

void nextYear(CalendarWindow& w) {
  // In the last year the command does nothing, and the shown month stays as it is.
  if (w.shown.year < kLastYear) show(w, {static_cast<std::uint16_t>(w.shown.year + 1), w.shown.month});
}

void previousYear(CalendarWindow& w) {
  if (w.shown.year > kFirstYear) show(w, {static_cast<std::uint16_t>(w.shown.year - 1), w.shown.month});
}

constexpr Rect kTodayButton{200, 355, 260, 385};

const KeyCommand<CalendarWindow> kKeys[] = {
    {evEscape, closeWindow<CalendarWindow>},
    {evUp, previousMonth},
    {evDown, nextMonth},
    {evPageUp, previousYear},
    {evPageDown, nextYear},
    {evHome, showToday},
};

// A click runs every control under it: its step, the pause every click
// makes, and then the closing.
const Control<CalendarWindow> kControls[] = {
    {.area = {130, 355, 160, 385}, .icon = "NPGUP", .command = previousYear},
    {.area = {165, 355, 195, 385}, .icon = "NUP", .command = previousMonth},
    {.area = kTodayButton, .command = showToday},
    {.area = {265, 355, 295, 385}, .icon = "NDOWN", .command = nextMonth},
    {.area = {300, 355, 330, 385}, .icon = "NPGDN", .command = nextYear},
    {.area = kWholeScreen, .command = [](CalendarWindow& w) { pause(w.ui, 10); }},
    {.area = {335, 355, 365, 385}, .icon = "OK", .command = closeWindow<CalendarWindow>},
    {.area = {125, 160, 150, 180}, .command = closeWindow<CalendarWindow>},
};
const WindowTable<CalendarWindow> kCalendarWindow{.keys = kKeys, .controls = kControls, .hits = HitMode::EveryArea};

void drawCalendar(CalendarWindow& w) {
  Ui& ui = w.ui;
  drawWindow(ui, kTitleText, kTitleBar, {120, 160, 375, 395}, "");
  for (int k = 0; k < 7; ++k) {
    drawSunkenField(ui, {130, 200 + 20 * k, 170, 215 + 20 * k}, kWeekdayNames[static_cast<std::size_t>(k)]);
  }
  drawControlIcons(ui, kCalendarWindow.controls);
  // This control has a label in place of an icon, so it is drawn apart from the others.
  drawRaisedLabel(ui, kTodayButton, "HEUTE");
  // Has to be set before the window runs, as the commands step on from it.
  w.shown = today(w);
  drawMonth(ui, kTitleText, kTitleBar, w.shown.year, w.shown.month);
}

}  // namespace

int weekdayOf(int day, int month, int year) {
  // The month is tested before the day, because daysInMonth indexes its table with month - 1.
  if (month < 1 || month > 12 || day < 1 || day > daysInMonth(month, year)) return kNoSuchDate;
  if (year < kFirstYear || year > kLastYear) return kNoSuchDate;
  constexpr std::int32_t kDaysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  const std::int32_t y = year - 1888;
  // The count is set so that a remainder of 0 is a Monday. For 1 January 2024, y = 136 and n =
  // 49640 + 0 + 0 + 1 + 33 - 2 = 49672 = 7 * 7096, so the weekday is 1.
  const std::int32_t n =
      365 * y + kDaysBefore[month - 1] + (isLeapYear(year) && month > 2 ? 1 : 0) + day + (y - 1) / 4 - 2;
  return static_cast<int>(n % 7) + 1;
}

void drawMonth(Ui& ui, Colour textColour, Colour titleColour, int year, int month) {
  const std::string title = std::string(kMonthNames[static_cast<std::size_t>(month - 1)]) + std::to_string(year);
  fillRect(ui, titleColour, {200, 164, 290, 176});
  writeText(ui, textColour, 205, 167, title);
  // Only week columns that can stay partly empty are cleared: the first at 180, the fifth and
  // sixth at 300 and 330. Columns 2-4 are always drawn over in full, as the first Monday is the
  // 7th at the latest and three weeks from there end by the 27th.
  fillRect(ui, kPanelFace, {180, 200, 205, 335});
  fillRect(ui, kPanelFace, {300, 200, 355, 335});
  int w = 1;
  // The loop ends through kNoSuchDate alone; a year outside 1900-2199 ends it at day 1 and leaves
  // the month without days.
  for (int d = 1;; ++d) {
    const int e = weekdayOf(d, month, year);
    if (e == kNoSuchDate) break;
    // Day 1 opens a new column too when it is a Monday: column 1 then stays empty and the day
    // stands at x = 30 * 2 + 150 = 210, y = 20 * 1 + 180 = 200.
    if (e == 1) ++w;
    const std::string text = d < 10 ? " " + std::to_string(d) : std::to_string(d);
    drawSunkenField(ui, {30 * w + 150, 20 * e + 180, 30 * w + 175, 20 * e + 195}, text);
  }
}

void openCalendar(Ui& ui) {
  Popup popup(ui, {.legend = "X   ", .icon = Rect{545, 360, 576, 391}, .window = {120, 160, 375, 395}});
  CalendarWindow window{.ui = ui};
  drawCalendar(window);
  popup.confine();
  runWindow(window, kCalendarWindow);
}

}  // namespace shell
