// The balance graph's numbers: sample geometry, thumb, pick and the windows.
#include "reports/ui/graph_geometry.h"

#include <gtest/gtest.h>

#include "records/real48.h"

namespace {

using namespace reports;

TEST(GraphGeometry, SamplePoints) {
  struct Case {
    double balance;
    int scale;
    int y;
    bool onScale;
  } cases[] = {
      {0, 100, 235, true},        {9000.00, 100, 141, false},  // f = 135: the top edge
      {9000.00, 200, 168, true},                               // f = 67
      {-1000.00, 100, 250, true},                              // the first grid line below zero
      {100.00, 100, 234, true},                                // f = trunc(1.5) = 1
      {-100.00, 100, 236, true},                               // toward zero, also below it
      {6266.67, 100, 141, true},                               // f = 94, still on the scale
      {6333.34, 100, 141, false},                              // f = 95
      {-6266.67, 100, 329, true}, {-6333.34, 100, 329, false}, {-999999.99, 20000, 309, true},  // f = trunc(-74.99...)
  };
  for (const Case& c : cases) {
    const SamplePoint p = samplePoint(records::roundToReal48(1.5 * c.balance), c.scale);
    EXPECT_EQ(p.y, c.y) << c.balance << " at " << c.scale;
    EXPECT_EQ(p.onScale, c.onScale) << c.balance << " at " << c.scale;
  }
}

TEST(GraphGeometry, WindowThumbAndPick) {
  struct Window {
    int count, first, cursor;
  } windows[] = {{1, 1, 0}, {7, 1, 6}, {30, 1, 29}, {31, 1, 30}, {130, 100, 30}, {5000, 4970, 30}};
  for (const Window& w : windows) {
    EXPECT_EQ(lastGraphWindow(w.count), w.first) << w.count;
    EXPECT_EQ(lastGraphCursor(w.count), w.cursor) << w.count;
  }

  struct Thumb {
    int first, count, position;
  } thumbs[] = {{100, 130, 100},   {1, 130, 1},  {1, 30, 100}, {1, 1, 100},  {50, 1030, 5},
                {4970, 5000, 100}, {7, 37, 100}, {7, 44, 50},  {14, 44, 100}};  // exact, not short by one
  for (const Thumb& t : thumbs) EXPECT_EQ(graphThumb(t.first, t.count), t.position) << t.first << "/" << t.count;

  struct Pick {
    int x, count, cursor;
  } picks[] = {{490, 40, 30}, {490, 31, 30}, {490, 5, 4},   {118, 40, 0}, {129, 40, 0},
               {130, 40, 1},  {100, 40, 0},  {477, 40, 29}, {478, 40, 30}};
  for (const Pick& p : picks) EXPECT_EQ(pickedCursor(p.x, p.count), p.cursor) << p.x << "/" << p.count;
}

TEST(GraphGeometry, SamplesOfAWindow) {
  account::Account a;
  for (int i = 1; i <= 130; ++i)
    ASSERT_TRUE(a.appendBooking({"01.01.1995", std::to_string(i), 1, i % 2 ? "+" : "-", "1"}));
  // Bookings alternate +1, -1: the balance after an odd number is 1.
  const GraphSamples last = computeSamples(a, 100);
  EXPECT_EQ(last.start->text, "100");
  EXPECT_EQ(last.bookings, 31);
  EXPECT_EQ(last.values[0], 1.5);   // after 99 bookings
  EXPECT_EQ(last.values[1], 0.0);   // after booking 100
  EXPECT_EQ(last.values[31], 0.0);  // after booking 130

  const GraphSamples tail = computeSamples(a, 128);
  EXPECT_EQ(tail.bookings, 3);
  EXPECT_EQ(tail.values[0], 1.5);
  EXPECT_EQ(tail.values[1], 0.0);
  EXPECT_EQ(tail.values[4], 0.0);  // beyond the account: untouched

  const GraphSamples none = computeSamples(account::Account(), 1);
  EXPECT_EQ(none.bookings, 0);
  EXPECT_EQ(none.values[0], 0.0);
}

}  // namespace
