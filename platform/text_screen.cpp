/*
 * Keeps a grid of character cells and writes text into it at a cursor, inside a window. The window
 * is held in 1-based inclusive coordinates, cells and cursor in 0-based ones, so the window's
 * right and bottom serve directly as exclusive loop bounds. window() and gotoXY() refuse positions
 * that do not fit and the moves in put() stay inside, so the cursor never leaves the window and
 * the output methods index cells unchecked. Changes to cells, cursor or shape raise version_; a
 * new attribute alone does not, as it affects later output.
 */
#include "platform/text_screen.h"

namespace platform {

namespace {

bool onScreen(int column, int row) { return column >= 0 && column < kTextColumns && row >= 0 && row < kTextRows; }

std::size_t indexOf(int column, int row) { return static_cast<std::size_t>(row * kTextColumns + column); }

}  // namespace

TextCell TextScreen::cell(int column, int row) const {
  return onScreen(column, row) ? cells_[indexOf(column, row)] : TextCell{};
}

void TextScreen::setAttribute(int column, int row, std::uint8_t attribute) {
  if (!onScreen(column, row)) return;
  cells_[indexOf(column, row)].attribute = attribute;
  ++version_;
}

void TextScreen::setCursorShape(std::uint16_t shape) {
  cursorShape_ = shape;
  ++version_;
}

void TextScreen::placeCursor(int column, int row) {
  cursorColumn_ = column;
  cursorRow_ = row;
  ++version_;
}

void TextScreen::window(int left, int top, int right, int bottom) {
  if (left < 1 || top < 1 || right > kTextColumns || bottom > kTextRows || left > right || top > bottom) return;
  window_ = {left, top, right, bottom};
  placeCursor(left - 1, top - 1);
}

void TextScreen::textColor(int colour) {
  // Bit 7 comes from the colour, so a plain colour also ends blinking: 0x9F with colour 14 gives
  // 0x1E, with 142 it gives 0x9E.
  attribute_ = static_cast<std::uint8_t>((attribute_ & 0x70) | (colour & 0x8F));
}

void TextScreen::textBackground(int colour) {
  attribute_ = static_cast<std::uint8_t>((attribute_ & 0x8F) | ((colour & 7) << 4));
}

void TextScreen::gotoXY(int x, int y) {
  if (x < 1 || y < 1 || x > window_.width() || y > window_.height()) return;
  // In a window starting at column 11, x = 1 gives 11 - 2 + 1 = 10, the 0-based column.
  placeCursor(window_.left - 2 + x, window_.top - 2 + y);
}

int TextScreen::whereX() const { return cursorColumn_ - window_.left + 2; }

int TextScreen::whereY() const { return cursorRow_ - window_.top + 2; }

void TextScreen::clearRow(int row, int fromColumn) {
  for (int c = fromColumn; c < window_.right; ++c) cells_[indexOf(c, row)] = {' ', attribute_};
  ++version_;
}

void TextScreen::clrScr() {
  for (int r = window_.top - 1; r < window_.bottom; ++r) clearRow(r, window_.left - 1);
  placeCursor(window_.left - 1, window_.top - 1);
}

void TextScreen::insLine() {
  // From the bottom up, so each row is copied before it is overwritten.
  for (int r = window_.bottom - 1; r > cursorRow_; --r) {
    for (int c = window_.left - 1; c < window_.right; ++c) cells_[indexOf(c, r)] = cells_[indexOf(c, r - 1)];
  }
  clearRow(cursorRow_, window_.left - 1);
}

void TextScreen::scrollUp() {
  for (int r = window_.top - 1; r < window_.bottom - 1; ++r) {
    for (int c = window_.left - 1; c < window_.right; ++c) cells_[indexOf(c, r)] = cells_[indexOf(c, r + 1)];
  }
  clearRow(window_.bottom - 1, window_.left - 1);
}

void TextScreen::lineFeed() {
  if (cursorRow_ + 1 < window_.bottom) {
    placeCursor(cursorColumn_, cursorRow_ + 1);
  } else {
    scrollUp();
  }
}

void TextScreen::put(std::uint8_t ch) {
  switch (ch) {
    case '\r': placeCursor(window_.left - 1, cursorRow_); return;
    case '\n': lineFeed(); return;
    case '\b':
      // True from the window's second column on, as left is 1-based; the cell stepped back to
      // keeps its character.
      if (cursorColumn_ >= window_.left) placeCursor(cursorColumn_ - 1, cursorRow_);
      return;
    case '\a': return;
    default: break;
  }
  cells_[indexOf(cursorColumn_, cursorRow_)] = {ch, attribute_};
  ++version_;
  if (cursorColumn_ + 1 < window_.right) {
    placeCursor(cursorColumn_ + 1, cursorRow_);
  } else {
    // The wrap does not wait for the next character: filling the window's bottom right cell
    // scrolls at once.
    placeCursor(window_.left - 1, cursorRow_);
    lineFeed();
  }
}

void TextScreen::write(std::string_view text) {
  for (const char c : text) put(static_cast<std::uint8_t>(c));
}

void TextScreen::writeLine(std::string_view text) {
  write(text);
  write("\r\n");
}

}  // namespace platform
