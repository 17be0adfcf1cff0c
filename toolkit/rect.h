// A screen point and a screen rectangle, both corners included.
#pragma once

#include <algorithm>

#include "platform/mouse.h"

namespace toolkit {

using Point = platform::Point;

struct Rect {
  int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
  bool empty() const { return x2 < x1 || y2 < y1; }
  bool contains(int x, int y) const { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }
};

// The part of a that lies inside b; empty when they do not meet.
constexpr Rect intersection(const Rect& a, const Rect& b) {
  return {std::max(a.x1, b.x1), std::max(a.y1, b.y1), std::min(a.x2, b.x2), std::min(a.y2, b.y2)};
}

}  // namespace toolkit
