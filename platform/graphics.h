// Graphics operations of the classic BGI kind on the emulated screen: the
// whole screen as viewport, solid one-pixel lines, solid fills, copy mode and
// the 8x8 bitmap font written left/top justified.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/screen.h"

namespace platform {

class Graphics {
 public:
  explicit Graphics(Screen& screen) : screen_(screen) {}

  void setColor(int colour) { colour_ = static_cast<std::uint8_t>(colour & 15); }
  int color() const { return colour_; }
  void setFillStyle(int colour) { fill_ = static_cast<std::uint8_t>(colour & 15); }  // solid pattern
  int fillColor() const { return fill_; }

  void bar(int x1, int y1, int x2, int y2);  // filled with the fill colour, no outline
  void line(int x1, int y1, int x2, int y2);
  void rectangle(int x1, int y1, int x2, int y2);
  void putPixel(int x, int y, int colour);
  int getPixel(int x, int y) const { return screen_.pixel(x, y); }

  // Text in the current colour; only the set pixels of a glyph are drawn.
  void outTextXY(int x, int y, std::string_view text);

  void moveTo(int x, int y) { cpX_ = x, cpY_ = y; }
  void lineTo(int x, int y);
  int getX() const { return cpX_; }
  int getY() const { return cpY_; }

  // A saved screen rectangle: a four-byte header (width - 1, height - 1) and
  // one byte per pixel.
  static std::size_t imageSize(int x1, int y1, int x2, int y2);
  std::vector<std::uint8_t> getImage(int x1, int y1, int x2, int y2) const;
  void putImage(int x, int y, const std::vector<std::uint8_t>& image);  // copy mode

 private:
  Screen& screen_;
  std::uint8_t colour_ = 15;
  std::uint8_t fill_ = 15;
  int cpX_ = 0, cpY_ = 0;
};

}  // namespace platform
