// The balance graph's numbers: the scaled balances of a window of 31
// bookings and where they, the scroll thumb and a click fall on the plot.
#pragma once

#include <array>
#include <list>

#include "account/account.h"

namespace reports {

inline constexpr int kGraphWindow = 31;  // bookings in one window
inline constexpr int kPlotLeft = 118;    // x of the balance before the window
inline constexpr int kPlotStep = 12;     // pixels from one booking to the next
inline constexpr int kZeroLine = 235;
inline constexpr int kPlotTop = 141, kPlotBottom = 329;  // edges for balances off the scale
inline constexpr int kMaxOffset = 94;
inline constexpr int kScaleStep = 100, kMinScale = 100, kMaxScale = 20000;

struct GraphSamples {
  // [0] the balance before the window, [i] after its i-th booking; each 1.5
  // times the balance, so that 10 scale units are 15 pixels.
  std::array<double, kGraphWindow + 1> values{};
  int bookings = 0;                                   // bookings in the window, 0 to 31
  std::list<account::Booking>::const_iterator start;  // the booking at first
};

// One walk over the account up to the end of the window that starts at
// booking first (1-based).
GraphSamples computeSamples(const account::Account& account, int first);

// Where a sample is drawn at a scale: y = 235 - trunc(sample / scale), or the
// top or bottom edge when that lies more than 94 pixels from the zero line.
struct SamplePoint {
  int y;
  bool onScale;
};
SamplePoint samplePoint(double sample, int scale);
inline int sampleX(int i) { return kPlotLeft + kPlotStep * i; }

// The first booking of the window at the end of the account.
int lastGraphWindow(int count);
// The cursor on the last booking of the window at the end.
int lastGraphCursor(int count);
// The position of the horizontal scroll thumb (percent).
int graphThumb(int first, int count);
// The booking of the window a click at x selects.
int pickedCursor(int x, int count);

}  // namespace reports
