// The picture in a window of any size: enlarged by the largest whole factor
// that fits, so that every pixel stays sharp, centred, with black bars in
// the room it leaves.
#pragma once

#include <cstdint>

#include "platform/mouse.h"
#include "platform/rgb_image.h"
#include "platform/screen.h"

namespace platform {

struct PicturePlace {
  int scale = 1;  // at least 1: a smaller window shows the picture's top-left
  int left = 0, top = 0;

  bool fills(int width, int height) const {
    return left == 0 && top == 0 && width == kScreenWidth * scale && height == kScreenHeight * scale;
  }
  // The screen pixel under a window point (outside the screen on a bar).
  Point toScreen(int x, int y) const { return {floorDiv(x - left), floorDiv(y - top)}; }
  // The window point at the middle of a screen pixel.
  Point toWindow(Point p) const { return {left + p.x * scale + scale / 2, top + p.y * scale + scale / 2}; }

 private:
  int floorDiv(int v) const { return v >= 0 ? v / scale : -((-v + scale - 1) / scale); }
};

PicturePlace placePicture(int width, int height);

// Rows of pixels of 2, 3 or 4 bytes (a window's surface), pitch bytes apart.
struct PixelRows {
  std::uint8_t* pixels = nullptr;
  int pitch = 0, width = 0, height = 0, bytesPerPixel = 4;
};

// The picture into rows at its place, each screen pixel a block of scale x
// scale, cut at the rows' edges; the bars are left as they are.
void drawScaledPicture(const PixelRows& rows, const PicturePlace& place, const Screen& screen,
                       const PictureValues& values, const Mouse* pointer = nullptr);

}  // namespace platform
