// The mouse driver (interrupt 33h): pointer position and range, the show/hide
// counter, button state and release counts. The host side feeds it the
// position and the buttons; the program uses the driver functions.
#pragma once

#include <cstdint>

namespace platform {

class Mouse {
 public:
  // Host side.
  void setHostPresent(bool present) { hostPresent_ = present; }
  void hostMove(int x, int y);             // screen pixels, may lie outside the range
  void hostButton(int button, bool down);  // 0 left, 1 right

  // Function 0: resets the driver; true when a mouse is present. The pointer
  // is hidden and centred, the range is the whole screen, counts are cleared.
  bool reset();
  void show();  // function 1
  void hide();  // function 2
  bool present() const { return present_; }
  bool pointerVisible() const { return present_ && counter_ == 0; }
  int buttons() const { return present_ ? buttons_ : 0; }  // function 3: bit 0 left, bit 1 right
  int x() const { return present_ ? x_ : 0; }
  int y() const { return present_ ? y_ : 0; }
  int releases(int button);                   // function 6: releases since the last call, then reset
  void setHorizontalRange(int min, int max);  // function 7
  void setVerticalRange(int min, int max);    // function 8

  // Changes whenever the pointer's position or visibility has changed.
  std::uint64_t version() const { return version_; }

 private:
  void follow();  // position := host position held inside the range

  bool hostPresent_ = true;
  bool present_ = false;
  int counter_ = -1;
  int hostX_ = 320, hostY_ = 240;
  int x_ = 320, y_ = 240;
  int minX_ = 0, maxX_ = 639, minY_ = 0, maxY_ = 479;
  int buttons_ = 0;
  int releaseCount_[2] = {0, 0};
  std::uint64_t version_ = 0;
};

}  // namespace platform
