// The mouse driver (interrupt 33h): pointer position and range, the show/hide
// counter, button state and release counts. The host side feeds it the
// host pointer's position and the buttons; the program uses the driver
// functions.
//
// The pointer moves by the host pointer's motion and stays where a range
// holds it, as the driver did with the mouse's motion: closing a dialog
// leaves it where the dialog held it. A host that can put its pointer back
// on ours (it warps it) keeps the two together, so each host position is
// where the user moved ours to; a host that cannot (an absolute device, a
// desktop that forbids warping) lets the two drift apart while a range holds
// ours, and they meet again at the picture's edge and when the host pointer
// comes into the window.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>

namespace platform {

struct Point {
  int x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

class Mouse {
 public:
  // Host side.
  void setHostPresent(bool present) { hostPresent_ = present; }
  // Whether the host puts its pointer back on ours (the default).
  void setHostPointerKept(bool kept) { hostKept_ = kept; }
  void hostMove(int x, int y);                 // screen pixels, may lie outside the range and the picture
  void hostEntered() { hostEntered_ = true; }  // the host pointer came into the window
  void hostButton(int button, bool down);      // 0 left, 1 right
  // Where a host that keeps its pointer on ours has to put it, once after a
  // range held ours away from the host pointer.
  std::optional<Point> takeHostWarp();

  // A batch of host input (one poll). A release that comes before the
  // program has looked at the buttons since the press is held back until
  // the first batch after it has looked, and what the host sent after the
  // release reaches the program one batch later: a tap is seen held once,
  // then released where it happened.
  void beginHostBatch();
  void endHostBatch() { inBatch_ = false; }
  // This batch gave a held-back release: it is the batch's input, and what
  // the host sent after it waits.
  bool releaseGivenInBatch() const { return hold_ == Hold::After; }

  // Function 0: resets the driver; true when a mouse is present. The pointer
  // is hidden and centred, the range is the whole screen, counts are cleared.
  bool reset();
  void show();  // function 1
  void hide();  // function 2
  bool present() const { return present_; }
  bool pointerVisible() const { return present_ && counter_ == 0; }
  int buttons();  // function 3: bit 0 left, bit 1 right
  // The same for the host side, which does not count as the program's look.
  int buttonsDown() const { return present_ ? buttons_ : 0; }
  int x() const { return present_ ? x_ : 0; }
  int y() const { return present_ ? y_ : 0; }
  int releases(int button);                   // function 6: releases since the last call, then reset
  void setHorizontalRange(int min, int max);  // function 7
  void setVerticalRange(int min, int max);    // function 8

  // Changes whenever the pointer's position or visibility has changed.
  std::uint64_t version() const { return version_; }

 private:
  struct HostEvent {
    bool move = false;
    int a = 0, b = 0;  // x and y, or the button and down
  };
  enum class Hold { None, Release, After };

  void moveTo(int x, int y);  // held inside the range
  void take(const HostEvent& event);
  void takeButton(int button, bool down);
  void release(int button);
  void noteHostPlace();  // a warp is due when the host pointer is not on ours

  bool hostPresent_ = true;
  bool hostKept_ = true;
  bool hostEntered_ = false;
  bool warpDue_ = false;
  bool present_ = false;
  int counter_ = -1;
  int hostX_ = 320, hostY_ = 240;
  int x_ = 320, y_ = 240;
  int minX_ = 0, maxX_ = 639, minY_ = 0, maxY_ = 479;
  int buttons_ = 0;
  int releaseCount_[2] = {0, 0};
  bool inBatch_ = false;
  bool pressSeen_[2] = {true, true};
  Hold hold_ = Hold::None;
  std::deque<HostEvent> waiting_;  // while held: the release first, then what came after it
  std::uint64_t version_ = 0;
};

}  // namespace platform
