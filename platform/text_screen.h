// The 80 x 25 text screen: video memory of character and attribute bytes,
// the hardware cursor with its shape, and the text output of the keyboard and
// text-screen services (a window in which writing, clearing and positions are
// relative and text wraps at the right edge, with a current attribute).
//
// An attribute byte is background (bits 4-6) and text colour (bits 0-3);
// bit 7 makes the character blink. Colours show through the DAC of the VGA
// like those of the graphics screen.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace platform {

inline constexpr int kTextColumns = 80;
inline constexpr int kTextRows = 25;

struct TextCell {
  std::uint8_t ch = ' ';
  std::uint8_t attribute = 0x07;
  friend bool operator==(const TextCell&, const TextCell&) = default;
};

// A window in 1-based screen coordinates, corners included.
struct TextWindow {
  int left = 1, top = 1, right = kTextColumns, bottom = kTextRows;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

class TextScreen {
 public:
  // Video memory, 0-based column and row; outside the screen a read gives a
  // blank and a write is ignored.
  TextCell cell(int column, int row) const;
  // Rewrites only the attribute byte, as a direct write to video memory does.
  void setAttribute(int column, int row, std::uint8_t attribute);

  // The hardware cursor (0-based) and its shape as the video BIOS sets it
  // (function 01h: CH start line, CL end line; bit 5 of CH hides it).
  int cursorColumn() const { return cursorColumn_; }
  int cursorRow() const { return cursorRow_; }
  void setCursorShape(std::uint16_t shape);
  bool cursorVisible() const { return (cursorShape_ & 0x2000) == 0; }

  // Text output. window() also puts the cursor at the window's top left; a
  // window that does not fit the screen is ignored, as before.
  void window(int left, int top, int right, int bottom);
  const TextWindow& currentWindow() const { return window_; }
  void textColor(int colour);       // 0-15, + 128 for blinking
  void textBackground(int colour);  // 0-7
  void setTextAttribute(std::uint8_t attribute) { attribute_ = attribute; }
  std::uint8_t textAttribute() const { return attribute_; }
  // Positions relative to the window, 1-based; gotoXY outside it is ignored.
  void gotoXY(int x, int y);
  int whereX() const;
  int whereY() const;
  void clrScr();  // the window in the current background; cursor to (1,1)
  // Inserts an empty row at the cursor's row; the rows below move down and
  // the window's last row is lost.
  void insLine();
  // Writes at the cursor: CR goes to the start of the row, LF one row down,
  // BS one column back, BEL is silent; any other byte is a character. After
  // the window's last column the cursor goes on in the next row; below the
  // last row the window scrolls up by one.
  void write(std::string_view text);
  void writeLine(std::string_view text = {});  // the text, CR and LF

  // Changes whenever anything the display shows has changed.
  std::uint64_t version() const { return version_; }

 private:
  void put(std::uint8_t ch);
  void lineFeed();
  void scrollUp();
  void clearRow(int row, int fromColumn);
  void placeCursor(int column, int row);

  std::array<TextCell, kTextColumns * kTextRows> cells_{};
  TextWindow window_;
  std::uint8_t attribute_ = 0x07;
  int cursorColumn_ = 0, cursorRow_ = 0;
  std::uint16_t cursorShape_ = 0x0607;
  std::uint64_t version_ = 0;
};

}  // namespace platform
