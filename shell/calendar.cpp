#include "shell/calendar.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/cp437.h"
#include "toolkit/draw.h"
#include "toolkit/events.h"
#include "toolkit/icons.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/popup.h"
#include "toolkit/status_line.h"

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

class Calendar {
 public:
  explicit Calendar(Ui& ui) : ui_(ui) {}

  void draw() {
    drawWindow(ui_, kTitleText, kTitleBar, 120, 160, 375, 395, "");
    for (int k = 0; k < 7; ++k) {
      drawPanel(ui_, kPressed, kFieldText, kBlack, 130, 200 + 20 * k, 170, 215 + 20 * k,
                kWeekdayNames[static_cast<std::size_t>(k)]);
    }
    drawIcon(ui_, "NPGUP", 130, 355);
    drawIcon(ui_, "NUP", 165, 355);
    drawPanel(ui_, kRaised, kBlack, kPanelFace, 200, 355, 260, 385, "HEUTE");
    drawIcon(ui_, "NDOWN", 265, 355);
    drawIcon(ui_, "NPGDN", 300, 355);
    drawIcon(ui_, "OK", 335, 355);
    shown_ = today();
    drawMonth(ui_, kTitleText, kTitleBar, shown_.year, shown_.month);
  }

  // Runs until the user closes the calendar.
  void run() {
    for (;;) {
      const EventCode code = readEvent(ui_);
      if (code == evEscape) return;
      if (code == evClick) {
        const bool close = mouseInside(ui_, 335, 355, 365, 385) || mouseInside(ui_, 125, 160, 150, 180);
        if (mouseInside(ui_, 265, 355, 295, 385)) nextMonth();
        if (mouseInside(ui_, 165, 355, 195, 385)) previousMonth();
        if (mouseInside(ui_, 300, 355, 330, 385)) nextYear();
        if (mouseInside(ui_, 130, 355, 160, 385)) previousYear();
        if (mouseInside(ui_, 200, 355, 260, 385)) show(today());
        pause(ui_, 10);
        if (close) return;
      }
      switch (code) {
        case evUp: previousMonth(); break;
        case evDown: nextMonth(); break;
        case evPageUp: previousYear(); break;
        case evPageDown: nextYear(); break;
        case evHome: show(today()); break;
        default: break;
      }
    }
  }

 private:
  MonthOfYear today() {
    const platform::Date d = ui_.pc.today();
    return {static_cast<std::uint16_t>(d.year), d.month};
  }

  void show(MonthOfYear m) {
    PointerHidden hidden(ui_);
    shown_ = m;
    drawMonth(ui_, kTitleText, kTitleBar, shown_.year, shown_.month);
  }

  void nextMonth() {
    MonthOfYear m = shown_;
    if (++m.month > 12) {
      m.month = 1;
      if (m.year != kLastYear) ++m.year;
    }
    show(m);
  }

  void previousMonth() {
    MonthOfYear m = shown_;
    if (--m.month < 1) {
      m.month = 12;
      if (m.year != kFirstYear) --m.year;
    }
    show(m);
  }

  void nextYear() {
    if (shown_.year < kLastYear) show({static_cast<std::uint16_t>(shown_.year + 1), shown_.month});
  }

  void previousYear() {
    if (shown_.year > kFirstYear) show({static_cast<std::uint16_t>(shown_.year - 1), shown_.month});
  }

  Ui& ui_;
  MonthOfYear shown_{};
};

}  // namespace

int weekdayOf(int day, int month, int year) {
  if (month < 1 || month > 12 || day < 1 || day > daysInMonth(month, year)) return kNoSuchDate;
  if (year < kFirstYear || year > kLastYear) return kNoSuchDate;
  constexpr std::int32_t kDaysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  const std::int32_t y = year - 1888;
  const std::int32_t n =
      365 * y + kDaysBefore[month - 1] + (isLeapYear(year) && month > 2 ? 1 : 0) + day + (y - 1) / 4 - 2;
  return static_cast<int>(n % 7) + 1;
}

void drawMonth(Ui& ui, int textColour, int titleColour, int year, int month) {
  const std::string title = std::string(kMonthNames[static_cast<std::size_t>(month - 1)]) + std::to_string(year);
  fillRect(ui, titleColour, 200, 164, 290, 176);
  writeText(ui, textColour, 205, 167, title);
  fillRect(ui, kPanelFace, 180, 200, 205, 335);
  fillRect(ui, kPanelFace, 300, 200, 355, 335);
  int w = 1;
  for (int d = 1;; ++d) {
    const int e = weekdayOf(d, month, year);
    if (e == kNoSuchDate) break;
    if (e == 1) ++w;
    const std::string text = d < 10 ? " " + std::to_string(d) : std::to_string(d);
    drawPanel(ui, kPressed, kFieldText, kBlack, 30 * w + 150, 20 * e + 180, 30 * w + 175, 20 * e + 195, text);
  }
}

void openCalendar(Ui& ui) {
  Popup popup(ui, {.legend = "X   ", .icon = Rect{545, 360, 576, 391}, .window = {120, 160, 375, 395}});
  Calendar calendar(ui);
  calendar.draw();
  popup.confine();
  calendar.run();
}

}  // namespace shell
