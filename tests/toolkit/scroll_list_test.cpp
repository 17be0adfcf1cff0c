// The scrolling-list model: moves at both ends of lists of every length, a
// click on the trough and the thumb, for the list output (8 lines), the
// account chooser (7 lines) and the booking window (one booking at a time).
#include "toolkit/scroll_list.h"

#include <gtest/gtest.h>

namespace {

using toolkit::ScrollList;
using Names = ScrollList::Trough::Names;

// The values are the top of the trough, its length in pixels and what a click position stands for.
// Here it is the number of entries scrolled off above, so a click at 300 in a list of 100 gives 80
// * 100 / 123 = 65.
constexpr ScrollList::Trough kListTrough{220, 123, Names::FirstShown};
// Here the position stands for an entry counted from 1, so the offset is one less: a click at 81
// among 100 bookings gives 7 * 100 / 115 = 6, the sixth entry, at offset 5.
constexpr ScrollList::Trough kBookingTrough{74, 115, Names::SelectedEntry};

// A list after one move; the move's redraw flag is checked too.
struct MoveCase {
  const char* what;
  // first counts the entries above the window from 0, while row is the selected line within the
  // window and counts from 1.
  int size, height, first, row;
  // A member pointer lets one table and one loop exercise every move, as they share this
  // signature.
  bool (ScrollList::*move)();
  bool redraw;
  int firstAfter, rowAfter;
};

TEST(ScrollList, TableOfMoves) {
  const MoveCase cases[] = {
      {"20: down from line 1", 20, 8, 0, 1, &ScrollList::lineDown, true, 0, 2},
      {"20: down on line 8 scrolls", 20, 8, 0, 8, &ScrollList::lineDown, true, 1, 8},
      {"20: down at the end", 20, 8, 12, 8, &ScrollList::lineDown, false, 12, 8},
      {"20: up on line 1 scrolls", 20, 8, 3, 1, &ScrollList::lineUp, true, 2, 1},
      {"20: up at the start", 20, 8, 0, 1, &ScrollList::lineUp, false, 0, 1},
      {"20: End keeps the line", 20, 8, 0, 1, &ScrollList::toEnd, true, 12, 1},
      {"20: End at the end", 20, 8, 12, 3, &ScrollList::toEnd, false, 12, 3},
      {"20: PgDn on line 1", 20, 8, 0, 1, &ScrollList::pageDown, true, 0, 8},
      {"20: PgDn on line 8", 20, 8, 0, 8, &ScrollList::pageDown, true, 8, 8},
      {"20: PgDn on line 8 near the end", 20, 8, 8, 8, &ScrollList::pageDown, true, 12, 8},
      {"20: PgUp on line 4", 20, 8, 10, 4, &ScrollList::pageUp, true, 10, 1},
      {"20: PgUp on line 1", 20, 8, 10, 1, &ScrollList::pageUp, true, 2, 1},
      {"20: PgUp on line 1 near the start", 20, 8, 8, 1, &ScrollList::pageUp, true, 0, 1},
      {"20: Home", 20, 8, 5, 6, &ScrollList::toStart, true, 0, 1},
      {"20: Home at the start", 20, 8, 0, 6, &ScrollList::toStart, false, 0, 6},
      {"5: down stops at line 5", 5, 8, 0, 5, &ScrollList::lineDown, false, 0, 5},
      {"5: PgDn", 5, 8, 0, 1, &ScrollList::pageDown, true, 0, 5},
      {"5: End shows nothing new", 5, 8, 0, 2, &ScrollList::toEnd, true, 0, 2},
      {"12: PgDn on line 8", 12, 8, 0, 8, &ScrollList::pageDown, true, 4, 8},
      {"12: End", 12, 8, 0, 8, &ScrollList::toEnd, true, 4, 8},
      {"8: End", 8, 8, 0, 8, &ScrollList::toEnd, false, 0, 8},
      {"8: PgDn on line 8 stays", 8, 8, 0, 8, &ScrollList::pageDown, true, 0, 8},
      {"8: down on line 8", 8, 8, 0, 8, &ScrollList::lineDown, false, 0, 8},
      {"16: PgDn on line 8 to the last full page", 16, 8, 0, 8, &ScrollList::pageDown, true, 8, 8},
      {"17: PgDn on line 8 to the last full page", 17, 8, 0, 8, &ScrollList::pageDown, true, 8, 8},
      {"empty: down", 0, 8, 0, 1, &ScrollList::lineDown, false, 0, 1},
      {"empty: up", 0, 8, 0, 1, &ScrollList::lineUp, false, 0, 1},
      {"empty: Home", 0, 8, 0, 1, &ScrollList::toStart, false, 0, 1},
      // The chooser: seven lines.
      {"chooser 9: down from line 7 scrolls", 9, 7, 0, 7, &ScrollList::lineDown, true, 1, 7},
      {"chooser 9: down at offset 2", 9, 7, 2, 7, &ScrollList::lineDown, false, 2, 7},
      {"chooser 9: up on line 1 at offset 2", 9, 7, 2, 1, &ScrollList::lineUp, true, 1, 1},
      {"chooser 1: down", 1, 7, 0, 1, &ScrollList::lineDown, false, 0, 1},
      {"chooser 1: up", 1, 7, 0, 1, &ScrollList::lineUp, false, 0, 1},
      {"chooser 3: down to the last entry", 3, 7, 0, 2, &ScrollList::lineDown, true, 0, 3},
  };
  for (const MoveCase& c : cases) {
    ScrollList list{.size = c.size, .height = c.height, .first = c.first, .row = c.row};
    EXPECT_EQ((list.*c.move)(), c.redraw) << c.what;
    EXPECT_EQ(list.first, c.firstAfter) << c.what;
    EXPECT_EQ(list.row, c.rowAfter) << c.what;
  }
}

// A click scrolls in proportion to its distance from the top of the trough, held to the last full
// window. At 282 in the list of 20 that is 62 * 20 / 123 = 10; at 344 it would be 20 and becomes
// 12.
TEST(ScrollList, ClickOnTheTrough) {
  const struct {
    const char* what;
    int size, height;
    ScrollList::Trough trough;
    int y;
    bool redraw;
    int first, row;
  } cases[] = {
      {"list 20, top end", 20, 8, kListTrough, 221, true, 0, 1},
      {"list 20, middle", 20, 8, kListTrough, 282, true, 10, 1},
      {"list 20, bottom end", 20, 8, kListTrough, 344, true, 12, 1},
      {"list 100", 100, 8, kListTrough, 300, true, 65, 1},
      {"list 100, bottom end", 100, 8, kListTrough, 344, true, 92, 1},
      {"list 8: one page", 8, 8, kListTrough, 300, false, 0, 5},
      {"list 9", 9, 8, kListTrough, 344, true, 1, 1},
      {"bookings 10, bottom end: the last", 10, 1, kBookingTrough, 189, true, 9, 1},
      {"bookings 100, top end", 100, 1, kBookingTrough, 81, true, 5, 1},
      {"bookings 10, top end: the first", 10, 1, kBookingTrough, 81, true, 0, 1},
      {"bookings 2", 2, 1, kBookingTrough, 140, true, 0, 1},
      {"one booking", 1, 1, kBookingTrough, 189, false, 0, 5},
      {"no booking", 0, 1, kBookingTrough, 189, false, 0, 5},
  };
  for (const auto& c : cases) {
    ScrollList list{.size = c.size, .height = c.height, .first = 0, .row = 5};
    EXPECT_EQ(list.toTrough(c.y, c.trough), c.redraw) << c.what;
    EXPECT_EQ(list.first, c.first) << c.what;
    EXPECT_EQ(list.row, c.row) << c.what;
  }
}

TEST(ScrollList, Thumb) {
  using AllFit = ScrollList::AllFit;
  // The percentage is first against the largest offset, cut to a whole number: 5 of 12 gives 41,
  // and 4 of 9 gives 44. When everything fits there is no offset to divide by, so allFit decides
  // between 0 and 100.
  const struct {
    const char* what;
    int size, height, first;
    AllFit allFit;
    int percent;
  } cases[] = {
      {"list 20 at the start", 20, 8, 0, AllFit::ThumbAtStart, 0},
      {"list 20 at 5", 20, 8, 5, AllFit::ThumbAtStart, 41},
      {"list 20 at the end", 20, 8, 12, AllFit::ThumbAtStart, 100},
      {"list of one page", 8, 8, 0, AllFit::ThumbAtStart, 0},
      {"chooser 9 at 1", 9, 7, 1, AllFit::ThumbAtStart, 50},
      {"chooser of [NEU] alone", 1, 7, 0, AllFit::ThumbAtStart, 0},
      {"bookings 10, the fifth", 10, 1, 4, AllFit::ThumbAtEnd, 44},
      {"bookings 10, the first", 10, 1, 0, AllFit::ThumbAtEnd, 0},
      {"bookings 10, the last", 10, 1, 9, AllFit::ThumbAtEnd, 100},
      {"one booking", 1, 1, 0, AllFit::ThumbAtEnd, 100},
      {"no booking", 0, 1, 0, AllFit::ThumbAtEnd, 100},
  };
  for (const auto& c : cases) {
    // row is left at its default because the thumb depends on the offset, not on the selected
    // line.
    const ScrollList list{.size = c.size, .height = c.height, .first = c.first, .allFit = c.allFit};
    EXPECT_EQ(list.thumbPercent(), c.percent) << c.what;
  }
}

TEST(ScrollList, LinesThatShowAnEntryAndPickingOne) {
  const ScrollList three{.size = 3, .height = 7};
  EXPECT_TRUE(three.shows(1));
  EXPECT_TRUE(three.shows(3));
  EXPECT_FALSE(three.shows(4));
  EXPECT_FALSE(three.shows(0));
  const ScrollList scrolled{.size = 20, .height = 8, .first = 12, .row = 3};
  EXPECT_TRUE(scrolled.shows(8));
  EXPECT_FALSE(scrolled.shows(9));
  // Offset plus line gives the entry counted from 1: 12 + 3 = 15.
  EXPECT_EQ(scrolled.selected(), 15);

  // pick changes the list, so it works on a copy of the constant one.
  ScrollList picked = three;
  EXPECT_TRUE(picked.pick(3));
  EXPECT_EQ(picked.row, 3);
  EXPECT_FALSE(picked.pick(3));  // already there: nothing to redraw
  EXPECT_FALSE(picked.pick(4));
  EXPECT_FALSE(picked.pick(0));
  EXPECT_EQ(picked.row, 3);
}

}  // namespace
