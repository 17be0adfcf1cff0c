// A screen rectangle, both corners included.
#pragma once

namespace toolkit {

struct Rect {
  int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
  bool empty() const { return x2 < x1 || y2 < y1; }
  bool contains(int x, int y) const { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }
};

}  // namespace toolkit
