/*
 * Keeps the emulated pointer and buttons in step with the host and answers the program's driver
 * calls. Host events enter through take, which applies them, or queues them while a release is
 * held back. When the program asks for the buttons, the press is marked as seen, and the next
 * beginHostBatch uses that mark to let the release through. Position changes pass through moveTo,
 * which clamps them to the range and raises the version.
 */
#include "platform/mouse.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

constexpr int kRight = 639, kBottom = 479;

// The pointer's new coordinate on one axis: moved by the host's motion, or
// at the host's place where the host pointer stands at the picture's edge.
int follow(int ours, int hostFrom, int hostTo, int edge) {
  // With ours at 300, a host move from 10 to 14 gives 304, but one from 10 to 0 gives 0: at the
  // edge the drift between the two is dropped.
  if (hostTo <= 0 || hostTo >= edge) return std::clamp(hostTo, 0, edge);
  return ours + (hostTo - hostFrom);
}

}  // namespace

void Mouse::moveTo(int x, int y) {
  x = std::clamp(x, minX_, maxX_);
  y = std::clamp(y, minY_, maxY_);
  if (x != x_ || y != y_) {
    x_ = x;
    y_ = y;
    ++version_;
  }
}

void Mouse::hostMove(int x, int y) { take({.move = true, .a = x, .b = y}); }

void Mouse::hostButton(int button, bool down) {
  if (button < 0 || button > 1) return;
  take({.move = false, .a = button, .b = down});
}

void Mouse::take(const HostEvent& event) {
  // Moves are queued as well as buttons, so that the release happens at the place where the user
  // let go.
  if (hold_ != Hold::None) {
    waiting_.push_back(event);
    return;
  }
  if (!event.move) {
    takeButton(event.a, event.b != 0);
    return;
  }
  const int x = event.a, y = event.b;
  if (hostKept_ || std::exchange(hostEntered_, false)) {
    moveTo(x, y);
  } else {
    moveTo(follow(x_, hostX_, x, kRight), follow(y_, hostY_, y, kBottom));
  }
  hostX_ = x;
  hostY_ = y;
  noteHostPlace();
}

void Mouse::takeButton(int button, bool down) {
  const int bit = 1 << button;
  if (down) {
    buttons_ |= bit;
    // A press outside a batch counts as seen at once, so its release is not held back.
    pressSeen_[button] = !inBatch_;
  } else if (buttons_ & bit) {
    if (pressSeen_[button]) {
      release(button);
    } else {
      hold_ = Hold::Release;
      waiting_.push_front({.move = false, .a = button, .b = 0});
    }
  }
}

void Mouse::release(int button) {
  buttons_ &= ~(1 << button);
  ++releaseCount_[button];
}

void Mouse::beginHostBatch() {
  inBatch_ = true;
  if (hold_ == Hold::After) {
    hold_ = Hold::None;
    // The queue is emptied before the replay because take() may fill it again: if another release
    // has to be held, the events after it line up behind it in their old order.
    std::deque<HostEvent> after = std::move(waiting_);
    waiting_.clear();
    for (const HostEvent& event : after) take(event);
  } else if (hold_ == Hold::Release && pressSeen_[waiting_.front().a]) {
    release(waiting_.front().a);
    waiting_.pop_front();
    hold_ = Hold::After;
  }
}

void Mouse::noteHostPlace() { warpDue_ = hostKept_ && (hostX_ != x_ || hostY_ != y_); }

std::optional<Point> Mouse::takeHostWarp() {
  if (!std::exchange(warpDue_, false)) return std::nullopt;
  // The host pointer is taken to be on ours from now on, so the same warp is not asked for twice.
  hostX_ = x_;
  hostY_ = y_;
  return Point{x_, y_};
}

bool Mouse::reset() {
  present_ = hostPresent_;
  counter_ = -1;
  minX_ = 0, maxX_ = 639, minY_ = 0, maxY_ = 479;
  releaseCount_[0] = releaseCount_[1] = 0;
  hold_ = Hold::None;
  waiting_.clear();
  moveTo(320, 240);
  noteHostPlace();
  ++version_;
  return present_;
}

void Mouse::show() {
  // The counter stops at 0, so extra calls of show() have no effect, while two calls of hide()
  // need two of show() to undo.
  if (counter_ < 0) ++counter_;
  ++version_;
}

void Mouse::hide() {
  --counter_;
  ++version_;
}

int Mouse::buttons() {
  if (present_) pressSeen_[0] = pressSeen_[1] = true;
  return buttonsDown();
}

int Mouse::releases(int button) {
  if (!present_ || button < 0 || button > 1) return 0;
  pressSeen_[button] = true;
  return std::exchange(releaseCount_[button], 0);
}

void Mouse::setHorizontalRange(int min, int max) {
  if (min > max) std::swap(min, max);
  minX_ = min;
  maxX_ = max;
  // Applies the new range at once: a pointer at 500 goes to 300 when the range becomes 0 to 300,
  // and a host that keeps the pointers together is then due a warp.
  moveTo(x_, y_);
  noteHostPlace();
}

void Mouse::setVerticalRange(int min, int max) {
  if (min > max) std::swap(min, max);
  minY_ = min;
  maxY_ = max;
  moveTo(x_, y_);
  noteHostPlace();
}

}  // namespace platform
