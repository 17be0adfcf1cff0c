/*
 * Draws text into the pixels of the graphics screen, one font glyph per cell. teletype() acts on
 * control bytes and passes the rest to putGlyph(), while writeString() sends every byte there.
 * putGlyph() draws and advances, and at the end of a row calls newLine(), which scrolls when the
 * cursor is on the last row.
 */
#include "platform/video_bios.h"

#include <algorithm>

#include "platform/font.h"

namespace platform {

void VideoBios::setCursor(int column, int row) {
  // Positions off the grid move to its edge: (80, 30) becomes (79, 29).
  column_ = std::clamp(column, 0, kColumns - 1);
  row_ = std::clamp(row, 0, kRows - 1);
}

void VideoBios::drawCell(std::uint8_t ch, std::uint8_t attribute) {
  const std::uint8_t* glyph = font::k8x16[ch];
  const std::uint8_t colour = attribute & 15;
  const bool combine = attribute & 0x80;
  const int x0 = column_ * 8, y0 = row_ * 16;
  for (int r = 0; r < 16; ++r) {
    for (int c = 0; c < 8; ++c) {
      const bool set = glyph[r] & (0x80 >> c);
      if (combine) {
        // Unset pixels stay as they are, and drawing the same glyph again in the same colour
        // restores the picture.
        if (set) screen_.setPixel(x0 + c, y0 + r, screen_.pixel(x0 + c, y0 + r) ^ colour);
      } else {
        screen_.setPixel(x0 + c, y0 + r, set ? colour : 0);
      }
    }
  }
}

void VideoBios::newLine() {
  if (row_ < kRows - 1) {
    ++row_;
    return;
  }
  // Scroll the whole screen up by one text row.
  for (int y = 0; y < kScreenHeight - 16; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) screen_.setPixel(x, y, screen_.pixel(x, y + 16));
  }
  screen_.fill(0, kScreenHeight - 16, kScreenWidth - 1, kScreenHeight - 1, 0);
}

void VideoBios::teletype(std::uint8_t ch, std::uint8_t attribute) {
  switch (ch) {
    case 0x07: return;
    case 0x08:
      if (column_ > 0) --column_;
      return;
    case 0x0A: newLine(); return;
    case 0x0D: column_ = 0; return;
    default: break;
  }
  putGlyph(ch, attribute);
}

void VideoBios::putGlyph(std::uint8_t ch, std::uint8_t attribute) {
  drawCell(ch, attribute);
  if (++column_ == kColumns) {
    column_ = 0;
    newLine();
  }
}

void VideoBios::writeString(int column, int row, std::string_view text, std::uint8_t attribute) {
  setCursor(column, row);
  for (const char ch : text) putGlyph(static_cast<std::uint8_t>(ch), attribute);
}

}  // namespace platform
