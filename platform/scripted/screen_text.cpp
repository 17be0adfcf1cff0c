/*
 * Reads text back from the emulated screens. On the graphics screen the pixels of one colour in a
 * cell are packed into a key and looked up among the keys of the font's glyphs, so a glyph has to
 * stand there unaltered in that exact colour to be found. rowText and findText search at any pixel
 * position, textAt and biosTextAt read cells at known places, and the text-screen functions take
 * characters and attributes straight from the cells.
 */
#include "platform/scripted/screen_text.h"

#include <algorithm>
#include <unordered_map>

#include "platform/font.h"

namespace platform::scripted {

namespace {

template <int Height>
std::uint64_t glyphKey(const std::uint8_t (&rows)[Height]) {
  std::uint64_t key = 0;
  // The rows are the digits of a base-257 number modulo 2^64, so their order counts as well as
  // their bits.
  for (int r = 0; r < Height; ++r) key = key * 257 + rows[r];
  return key;
}

// Glyph key -> character, printable ASCII taking precedence over look-alikes.
// Box drawing and block characters are left out: no text of the programs
// uses them, and they would match the edges of fields and solid areas.
template <int Height>
const std::unordered_map<std::uint64_t, char>& glyphIndex(const std::uint8_t (&font)[256][Height]) {
  // Built on the first call and kept once for each Height, so a height must stay tied to one font.
  static const auto index = [&font] {
    std::unordered_map<std::uint64_t, char> map;
    auto add = [&](int from, int to) {
      // emplace keeps the first entry for a key, so the order of the add calls below decides which
      // look-alike wins.
      for (int c = from; c <= to; ++c) map.emplace(glyphKey<Height>(font[c]), static_cast<char>(c));
    };
    add(0x20, 0x7E);
    add(0x80, 0xAF);
    add(0xE0, 0xFE);
    add(0x01, 0x1F);
    return map;
  }();
  return index;
}

template <int Height>
std::uint64_t cellKey(const Screen& screen, int x, int y, std::uint8_t colour, bool& empty) {
  std::uint8_t rows[Height] = {};
  empty = true;
  for (int r = 0; r < Height; ++r) {
    for (int c = 0; c < 8; ++c) {
      if (screen.pixel(x + c, y + r) == colour) rows[r] |= static_cast<std::uint8_t>(0x80 >> c);
    }
    empty = empty && rows[r] == 0;
  }
  return glyphKey<Height>(rows);
}

// The character of an 8x8 cell: '\0' when no glyph matches, ' ' when empty.
char cellChar(const Screen& screen, int x, int y, std::uint8_t colour) {
  bool empty;
  const std::uint64_t key = cellKey<8>(screen, x, y, colour, empty);
  if (empty) return ' ';
  const auto& index = glyphIndex<8>(font::k8x8);
  const auto it = index.find(key);
  return it == index.end() ? '\0' : it->second;
}

}  // namespace

std::string textAt(const Screen& screen, int x, int y, int count, std::uint8_t colour) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    const char c = cellChar(screen, x + 8 * i, y, colour);
    text.push_back(c == '\0' ? '?' : c);
  }
  return text;
}

std::string rowText(const Screen& screen, int y, int x1, int x2, std::uint8_t colour) {
  std::string text;
  std::string blanks;
  bool aligned = false;  // x is right after a glyph that was read
  for (int x = x1; x + 7 <= x2;) {
    const char c = cellChar(screen, x, y, colour);
    if (c != '\0' && c != ' ') {
      // Blanks on the glyph grid keep their number; a gap that broke the grid becomes one space.
      // Blanks before the first glyph or after the last are not added.
      if (!text.empty()) text += aligned ? blanks : " ";
      text.push_back(c);
      blanks.clear();
      aligned = true;
      x += 8;
    } else if (c == ' ' && aligned) {
      blanks.push_back(' ');
      x += 8;
    } else {
      // No glyph starts here, so the search moves one pixel to the right to meet text off the
      // 8-pixel grid.
      aligned = false;
      ++x;
    }
  }
  return text;
}

std::string findText(const Screen& screen, int x1, int y1, int x2, int y2, std::uint8_t colour) {
  std::string lines;
  for (int y = y1; y + 7 <= y2;) {
    const std::string line = rowText(screen, y, x1, x2, colour);
    if (line.empty()) {
      ++y;
      continue;
    }
    if (!lines.empty()) lines.push_back('\n');
    lines += line;
    // The next line can start only below the 8 pixel rows just read.
    y += 8;
  }
  return lines;
}

std::string biosTextAt(const Screen& screen, int column, int row, int count, std::uint8_t colour) {
  const auto& index = glyphIndex<16>(font::k8x16);
  std::string text;
  for (int i = 0; i < count; ++i) {
    bool empty;
    // Columns and rows count from 0 here, but from 1 in the two functions below.
    const std::uint64_t key = cellKey<16>(screen, (column + i) * 8, row * 16, colour, empty);
    const auto it = index.find(key);
    text.push_back(empty ? ' ' : it == index.end() ? '?' : it->second);
  }
  return text;
}

std::string textScreenAt(const TextScreen& screen, int column, int row, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += static_cast<char>(screen.cell(column - 1 + i, row - 1).ch);
  return text;
}

std::vector<std::uint8_t> attributesAt(const TextScreen& screen, int column, int row, int count) {
  std::vector<std::uint8_t> attributes;
  // A negative count would become a huge size in the cast.
  attributes.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) attributes.push_back(screen.cell(column - 1 + i, row - 1).attribute);
  return attributes;
}

}  // namespace platform::scripted
