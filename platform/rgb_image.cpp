/*
 * Turns the emulated display into pixel values. A table of 18 values, built once for a picture
 * from the DAC, the blank switch and the pointer's two colours, is looked up for the pixels by
 * pictureRow, which works on one row at a time and lays the pointer over it. renderRgb collects
 * those rows as bytes, while renderTextRgb draws the glyphs of character cells directly and takes
 * only the colours from the screen.
 */
#include "platform/rgb_image.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/font.h"

namespace platform {

namespace {

// The pointer arrow, hot spot at the top-left: 'X' outline, 'o' fill.
constexpr std::array<const char*, 16> kArrow = {
    "X",         "XX",         "XoX",         "XooX",    "XoooX",    "XooooX",   "XoooooX",   "XooooooX",
    "XoooooooX", "XooooooooX", "XoooooXXXXX", "XooXooX", "XoX XooX", "XX  XooX", "X    XooX", "      XX",
};

// The arrow's part of row y of the picture.
void drawPointerRow(std::uint32_t* row, int y, const PictureValues& values, int px, int py) {
  const int r = y - py;
  if (r < 0 || r >= static_cast<int>(kArrow.size())) return;
  const char* line = kArrow[static_cast<std::size_t>(r)];
  for (int col = 0; line[col] != '\0' && px + col < kScreenWidth; ++col) {
    if (line[col] != ' ') row[px + col] = values[line[col] == 'X' ? kPointerOutline : kPointerFill];
  }
}

}  // namespace

void pictureRow(std::uint32_t* out, int y, const Screen& screen, const PictureValues& values, const Mouse* pointer) {
  const std::uint8_t* px = screen.pixels() + static_cast<std::ptrdiff_t>(y) * kScreenWidth;
  // The mask keeps an index within the 16 colours, away from the two pointer entries behind them.
  for (int x = 0; x < kScreenWidth; ++x) out[x] = values[px[x] & 15];
  if (pointer && pointer->pointerVisible() && !screen.blanked())
    drawPointerRow(out, y, values, pointer->x(), pointer->y());
}

std::vector<std::uint8_t> renderRgb(const Screen& screen, const Mouse* pointer) {
  const PictureValues values =
      pictureValues(screen, [](std::uint32_t r, std::uint32_t g, std::uint32_t b) { return (r << 16) | (g << 8) | b; });
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(kScreenWidth * kScreenHeight) * 3);
  std::array<std::uint32_t, kScreenWidth> row{};
  std::uint8_t* out = rgb.data();
  for (int y = 0; y < kScreenHeight; ++y) {
    pictureRow(row.data(), y, screen, values, pointer);
    for (const std::uint32_t v : row) {
      *out++ = static_cast<std::uint8_t>(v >> 16);
      *out++ = static_cast<std::uint8_t>(v >> 8);
      *out++ = static_cast<std::uint8_t>(v);
    }
  }
  return rgb;
}

std::vector<std::uint8_t> renderTextRgb(const TextScreen& text, const Screen& dac) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(kScreenWidth * kTextImageHeight) * 3, 0);
  for (int row = 0; row < kTextRows; ++row) {
    for (int column = 0; column < kTextColumns; ++column) {
      const TextCell cell = text.cell(column, row);
      // Bits 0-3 are the foreground and bits 4-6 the background; bit 7, the blink bit, is dropped.
      // Attribute 0x1F gives colour 15 on colour 1.
      const Rgb fg = dac.colourOf(cell.attribute & 15), bg = dac.colourOf((cell.attribute >> 4) & 7);
      const std::uint8_t* glyph = font::k8x16[cell.ch];
      for (int r = 0; r < 16; ++r) {
        for (int c = 0; c < 8; ++c) {
          // Bit 7 of a glyph row is its leftmost pixel.
          const Rgb& colour = (glyph[r] & (0x80 >> c)) ? fg : bg;
          const std::size_t i = static_cast<std::size_t>((row * 16 + r) * kScreenWidth + column * 8 + c) * 3;
          rgb[i] = widenDacComponent(colour.r);
          rgb[i + 1] = widenDacComponent(colour.g);
          rgb[i + 2] = widenDacComponent(colour.b);
        }
      }
    }
  }
  return rgb;
}

}  // namespace platform
