/*
 * Computes the figures of the balance curve apart from drawing them. One walk gathers the balance
 * before the window and after each of its bookings; the other functions work on plain numbers and
 * place a sample, the scroll thumb or a click without touching the account.
 */
#include "reports/ui/graph_geometry.h"

#include <algorithm>
#include <cmath>

#include "records/real48.h"
#include "reports/report_lines.h"

namespace reports {

GraphSamples computeSamples(const account::Account& account, int first) {
  GraphSamples samples;
  PageStart start = pageStart(account, first, {});
  BalanceSums& sums = start.sums;
  auto it = start.booking;
  const auto end = account.bookings().end();
  samples.start = it;
  samples.values[0] = records::roundToReal48(1.5 * sums.balance());
  for (; samples.bookings < kGraphWindow && it != end; ++it) {
    sums.addRow(*it);
    samples.values[++samples.bookings] = records::roundToReal48(1.5 * sums.balance());
  }
  return samples;
}

SamplePoint samplePoint(double sample, int scale) {
  const double offset = std::trunc(sample / scale);
  if (offset > kMaxOffset) return {kPlotTop, false};
  if (offset < -kMaxOffset) return {kPlotBottom, false};
  return {kZeroLine - static_cast<int>(offset), true};
}

int lastGraphWindow(int count) { return std::max(1, count - (kGraphWindow - 1)); }

// Window and cursor meet at the last booking: with 45 bookings the window starts at 15, and cursor
// 30 lands on 15 + 30 = 45.
int lastGraphCursor(int count) { return count > kGraphWindow - 1 ? kGraphWindow - 1 : count - 1; }

int graphThumb(int first, int count) {
  if (count <= kGraphWindow - 1) return 100;
  // first / ((count - 30) / 100) in whole numbers: a binary fraction of the
  // divisor would leave the thumb of the last window short of 100.
  return 100 * first / (count - (kGraphWindow - 1));
}

// A click anywhere within a step picks the same booking: x 150 gives 32 / 12, cut to cursor 2.
int pickedCursor(int x, int count) {
  int cursor = static_cast<int>(std::trunc(static_cast<double>(x - kPlotLeft) / kPlotStep));
  if (cursor < 0) cursor = 0;
  if (cursor >= count) cursor = count - 1;
  if (cursor > kGraphWindow - 1) cursor = kGraphWindow - 1;
  return cursor;
}

}  // namespace reports
