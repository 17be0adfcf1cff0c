#include "toolkit/dot_display.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "records/amount_text.h"
#include "toolkit/draw.h"

namespace toolkit {

namespace {

// Glyphs 1-9 are the digits 1-9, 10 the digit 0, 11 ".", 12 the blank,
// 13 "+" and 14 "-". Byte k is dot column k from the left, bit b dot row b + 1.
constexpr std::uint8_t kDotFont[14][7] = {
    {0x00, 0x00, 0x08, 0x8C, 0xFE, 0xFE, 0x80}, {0x00, 0x84, 0xC6, 0xE2, 0xB2, 0x9E, 0x8C},
    {0x00, 0x44, 0xC6, 0x92, 0x92, 0xFE, 0x6C}, {0x00, 0x3E, 0x3E, 0x20, 0xF8, 0xF8, 0x20},
    {0x00, 0x4E, 0xCE, 0x8A, 0x8A, 0xFA, 0x72}, {0x00, 0x7C, 0xFE, 0x92, 0x92, 0xF6, 0x64},
    {0x00, 0x06, 0xC6, 0xE2, 0x32, 0x1E, 0x0E}, {0x00, 0x6C, 0xFE, 0x92, 0x92, 0xFE, 0x6C},
    {0x00, 0x4C, 0xDE, 0x92, 0x92, 0xFE, 0x7C}, {0x00, 0x7C, 0xFE, 0x82, 0x82, 0xFE, 0x7C},
    {0x00, 0x00, 0x00, 0xC0, 0xC0, 0x00, 0x00}, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
    {0x00, 0x10, 0x10, 0x7C, 0x10, 0x10, 0x00}, {0x00, 0x10, 0x10, 0x10, 0x10, 0x10, 0x00},
};

int glyphOf(char c) {
  if (c >= '1' && c <= '9') return c - '0';
  switch (c) {
    case '0': return 10;
    case '.': return 11;
    case '+': return 13;
    case '-': return 14;
    default: return 12;
  }
}

}  // namespace

void drawDotNumber(Ui& ui, double value, int x0, int y0, Colour offColour, Colour onColour) {
  // Nine places after the sign; a value that does not fit shows dashes in them.
  std::string text = " " + records::amountTextWithin(std::fabs(value), 9);
  if (text[1] == '*') text = " ------.--";
  text[0] = value < 0 ? '-' : '+';
  for (int i = 1; i <= 10; ++i) {
    const std::uint8_t* glyph = kDotFont[glyphOf(text[i - 1]) - 1];
    for (int k = 1; k <= 7; ++k) {
      for (int r = 1; r <= 9; ++r) {
        const bool lit = r <= 8 && (glyph[k - 1] & (1 << (r - 1)));
        const int x = x0 + 28 * i + 4 * k, y = y0 + 4 * r;
        fillRect(ui, lit ? onColour : offColour, {x, y, x + 2, y + 2});
      }
    }
  }
}

}  // namespace toolkit
