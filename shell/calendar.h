// The month calendar: a pop-up that shows one month between January 1900
// and December 2199 and pages by month and by year. Every year divisible by
// 4 counts as a leap year, 1900 and 2100 included.
#pragma once

#include "toolkit/colours.h"
#include "toolkit/ui.h"

namespace shell {

inline constexpr int kNoSuchDate = 8;

// 1 Monday ... 7 Sunday, or kNoSuchDate.
int weekdayOf(int day, int month, int year);

// The title of the month and its day cells, weekdays down and weeks across.
void drawMonth(toolkit::Ui& ui, toolkit::Colour textColour, toolkit::Colour titleColour, int year, int month);

// Shows the calendar on the current month until the user closes it.
void openCalendar(toolkit::Ui& ui);

}  // namespace shell
