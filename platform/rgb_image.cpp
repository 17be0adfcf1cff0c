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

void drawPointer(std::uint8_t* rgb, int pitch, int px, int py) {
  for (int row = 0; row < static_cast<int>(kArrow.size()); ++row) {
    for (int col = 0; kArrow[static_cast<std::size_t>(row)][col] != '\0'; ++col) {
      const char c = kArrow[static_cast<std::size_t>(row)][col];
      const int x = px + col, y = py + row;
      if (c == ' ' || x >= kScreenWidth || y >= kScreenHeight) continue;
      const std::uint8_t v = c == 'X' ? 0 : 255;
      std::uint8_t* p = rgb + static_cast<std::ptrdiff_t>(y) * pitch + x * 3;
      p[0] = p[1] = p[2] = v;
    }
  }
}

}  // namespace

void renderRgbInto(std::uint8_t* rgb, int pitch, const Screen& screen, const Mouse* pointer) {
  if (screen.blanked()) {
    for (int y = 0; y < kScreenHeight; ++y)
      std::fill_n(rgb + static_cast<std::ptrdiff_t>(y) * pitch, kScreenWidth * 3, 0);
    return;
  }
  std::array<std::array<std::uint8_t, 3>, 16> colours{};
  for (int i = 0; i < 16; ++i) {
    const Rgb c = screen.colourOf(i);
    colours[static_cast<std::size_t>(i)] = {widenDacComponent(c.r), widenDacComponent(c.g), widenDacComponent(c.b)};
  }
  const std::uint8_t* px = screen.pixels();
  for (int y = 0; y < kScreenHeight; ++y) {
    std::uint8_t* row = rgb + static_cast<std::ptrdiff_t>(y) * pitch;
    for (int x = 0; x < kScreenWidth; ++x) {
      const auto& c = colours[*px++];
      row[3 * x] = c[0], row[3 * x + 1] = c[1], row[3 * x + 2] = c[2];
    }
  }
  if (pointer && pointer->pointerVisible()) drawPointer(rgb, pitch, pointer->x(), pointer->y());
}

std::vector<std::uint8_t> renderRgb(const Screen& screen, const Mouse* pointer) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(kScreenWidth * kScreenHeight) * 3);
  renderRgbInto(rgb.data(), kScreenWidth * 3, screen, pointer);
  return rgb;
}

std::vector<std::uint8_t> renderTextRgb(const TextScreen& text, const Screen& dac) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(kScreenWidth * kTextImageHeight) * 3, 0);
  for (int row = 0; row < kTextRows; ++row) {
    for (int column = 0; column < kTextColumns; ++column) {
      const TextCell cell = text.cell(column, row);
      const Rgb fg = dac.colourOf(cell.attribute & 15), bg = dac.colourOf((cell.attribute >> 4) & 7);
      const std::uint8_t* glyph = font::k8x16[cell.ch];
      for (int r = 0; r < 16; ++r) {
        for (int c = 0; c < 8; ++c) {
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
