/*
 * Draws lines, bars, text and saved rectangles by writing colour numbers straight into the Screen
 * it refers to. Outlines and text take the current drawing colour, bars the separate fill colour,
 * and putPixel its own argument. rectangle and lineTo are built on line, and getImage produces the
 * byte layout that putImage reads back.
 */
#include "platform/graphics.h"

#include <cstdlib>
#include <utility>

#include "platform/font.h"

namespace platform {

void Graphics::bar(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  screen_.fill(x1, y1, x2, y2, fill_);
}

void Graphics::line(int x1, int y1, int x2, int y2) {
  const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  // dy is kept negative, so one error sum serves all directions. From (0,0) to (3,1) dx is 3, dy
  // is -1 and err starts at 2; the pixels are (0,0), (1,0), (2,1), (3,1).
  int err = dx + dy;
  for (;;) {
    screen_.setPixel(x1, y1, colour_);
    if (x1 == x2 && y1 == y2) break;
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x1 += sx;
    if (e2 <= dx) err += dx, y1 += sy;
  }
}

void Graphics::rectangle(int x1, int y1, int x2, int y2) {
  line(x1, y1, x2, y1);
  line(x2, y1, x2, y2);
  line(x2, y2, x1, y2);
  line(x1, y2, x1, y1);
}

void Graphics::putPixel(int x, int y, int colour) { screen_.setPixel(x, y, static_cast<std::uint8_t>(colour & 15)); }

void Graphics::outTextXY(int x, int y, std::string_view text) {
  for (const char ch : text) {
    // Where char is signed, characters from 80h up would give a negative index without the cast.
    const std::uint8_t* glyph = font::k8x8[static_cast<std::uint8_t>(ch)];
    for (int row = 0; row < 8; ++row) {
      for (int col = 0; col < 8; ++col) {
        if (glyph[row] & (0x80 >> col)) screen_.setPixel(x + col, y + row, colour_);
      }
    }
    x += 8;
  }
}

void Graphics::lineTo(int x, int y) {
  line(cpX_, cpY_, x, y);
  moveTo(x, y);
}

std::size_t Graphics::imageSize(int x1, int y1, int x2, int y2) {
  return 4 + static_cast<std::size_t>(std::abs(x2 - x1) + 1) * static_cast<std::size_t>(std::abs(y2 - y1) + 1);
}

std::vector<std::uint8_t> Graphics::getImage(int x1, int y1, int x2, int y2) const {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const int w = x2 - x1 + 1, h = y2 - y1 + 1;
  std::vector<std::uint8_t> image;
  image.reserve(imageSize(x1, y1, x2, y2));
  // Low byte first: a width of 320 is stored as 319, the bytes 3Fh 01h.
  for (const int v : {w - 1, h - 1}) {
    image.push_back(static_cast<std::uint8_t>(v & 0xFF));
    image.push_back(static_cast<std::uint8_t>(v >> 8));
  }
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) image.push_back(screen_.pixel(x, y));
  }
  return image;
}

void Graphics::putImage(int x, int y, const std::vector<std::uint8_t>& image) {
  if (image.size() < 4) return;
  const int w = (image[0] | image[1] << 8) + 1;
  const int h = (image[2] | image[3] << 8) + 1;
  // An image shorter than its header promises is not drawn at all, so the loop below cannot read
  // past its end.
  if (image.size() < 4 + static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) return;
  std::size_t i = 4;
  for (int row = 0; row < h; ++row) {
    for (int col = 0; col < w; ++col) screen_.setPixel(x + col, y + row, image[i++]);
  }
}

}  // namespace platform
