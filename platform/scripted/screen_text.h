// Reads text back from the screen by matching character cells against the
// fonts, so that a test can assert what the user sees.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/screen.h"
#include "platform/text_screen.h"

namespace platform::scripted {

// The count 8x8 cells from (x, y) on, reading the pixels of one colour;
// an empty cell reads as a blank, a cell that matches no glyph as "?".
std::string textAt(const Screen& screen, int x, int y, int count, std::uint8_t colour);

// The text of one colour whose cells have their top row at y, between x1 and
// x2: glyphs next to each other as written, runs of empty cells as blanks,
// texts apart from each other joined by one blank.
std::string rowText(const Screen& screen, int y, int x1, int x2, std::uint8_t colour);

// Every row of text of one colour inside the rectangle, top to bottom, one
// line each, joined by "\n".
std::string findText(const Screen& screen, int x1, int y1, int x2, int y2, std::uint8_t colour);

// count 8x16 cells of the video BIOS text grid from (column, row) on whose
// character pixels have the colour.
std::string biosTextAt(const Screen& screen, int column, int row, int count, std::uint8_t colour);

// The characters (code page 437) of count cells of the text screen from
// (column, row) on, 1-based as the text windows count.
std::string textScreenAt(const TextScreen& screen, int column, int row, int count);
// Their attribute bytes.
std::vector<std::uint8_t> attributesAt(const TextScreen& screen, int column, int row, int count);

}  // namespace platform::scripted
