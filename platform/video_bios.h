// Video BIOS text output in the 640 x 480 graphics mode: a text cursor on a
// grid of 80 x 30 cells of 8 x 16 pixels, the teletype output (function 0Eh)
// and the write-string output (function 13h). A colour attribute with bit 7
// set combines the character's pixels with the screen by exclusive or;
// otherwise the cell is painted in the colour on black.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/screen.h"

namespace platform {

class VideoBios {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 30;

  explicit VideoBios(Screen& screen) : screen_(screen) {}

  void setCursor(int column, int row);
  int cursorColumn() const { return column_; }
  int cursorRow() const { return row_; }

  // Writes a character at the cursor and moves it on; bell, backspace, line
  // feed and carriage return act as on a terminal, the last row scrolls.
  void teletype(std::uint8_t ch, std::uint8_t attribute);
  // Writes the text with one attribute from (column, row) on; the cursor
  // ends after it. Control characters are drawn as their glyphs: a stored
  // text never moves the cursor or scrolls the screen.
  void writeString(int column, int row, std::string_view text, std::uint8_t attribute);

 private:
  void drawCell(std::uint8_t ch, std::uint8_t attribute);
  // The glyph at the cursor, which moves on (to the next row after column 79).
  void putGlyph(std::uint8_t ch, std::uint8_t attribute);
  void newLine();

  Screen& screen_;
  int column_ = 0, row_ = 0;
};

}  // namespace platform
