#include "platform/mouse.h"

#include <algorithm>
#include <utility>

namespace platform {

void Mouse::follow() {
  const int x = std::clamp(hostX_, minX_, maxX_);
  const int y = std::clamp(hostY_, minY_, maxY_);
  if (x != x_ || y != y_) {
    x_ = x;
    y_ = y;
    ++version_;
  }
}

void Mouse::hostMove(int x, int y) {
  hostX_ = x;
  hostY_ = y;
  follow();
}

void Mouse::hostButton(int button, bool down) {
  if (button < 0 || button > 1) return;
  const int bit = 1 << button;
  if (down) {
    buttons_ |= bit;
  } else if (buttons_ & bit) {
    buttons_ &= ~bit;
    ++releaseCount_[button];
  }
}

bool Mouse::reset() {
  present_ = hostPresent_;
  counter_ = -1;
  minX_ = 0, maxX_ = 639, minY_ = 0, maxY_ = 479;
  hostX_ = 320, hostY_ = 240;
  releaseCount_[0] = releaseCount_[1] = 0;
  follow();
  ++version_;
  return present_;
}

void Mouse::show() {
  if (counter_ < 0) ++counter_;
  ++version_;
}

void Mouse::hide() {
  --counter_;
  ++version_;
}

int Mouse::releases(int button) {
  if (!present_ || button < 0 || button > 1) return 0;
  return std::exchange(releaseCount_[button], 0);
}

void Mouse::setHorizontalRange(int min, int max) {
  if (min > max) std::swap(min, max);
  minX_ = min;
  maxX_ = max;
  follow();
}

void Mouse::setVerticalRange(int min, int max) {
  if (min > max) std::swap(min, max);
  minY_ = min;
  maxY_ = max;
  follow();
}

}  // namespace platform
