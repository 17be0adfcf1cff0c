/*
 * Draws text through the BIOS calls onto a bare Screen and checks the result pixel by pixel
 * against the 8 by 16 font, or by reading the text back. Each test builds its own Screen and hands
 * it to a VideoBios, which keeps the cursor between calls. Where a background matters, the screen
 * is filled before anything is written.
 */
#include "platform/video_bios.h"

#include <gtest/gtest.h>

#include "platform/font.h"
#include "platform/scripted/screen_text.h"

using platform::Screen;
using platform::VideoBios;

TEST(VideoBios, WriteStringPaintsCellsInTheColourOnBlack) {
  Screen s;
  s.fill(0, 0, 639, 479, 9);
  VideoBios bios(s);
  bios.writeString(9, 13, "KONTO 12", 3);
  EXPECT_EQ(platform::scripted::biosTextAt(s, 9, 13, 8, 3), "KONTO 12");
  const std::uint8_t* k = platform::font::k8x16['K'];
  // Column 9 starts at x 9 * 8 = 72 and row 13 at y 13 * 16 = 208. The top bit of a font byte is
  // the leftmost pixel.
  for (int r = 0; r < 16; ++r)
    for (int c = 0; c < 8; ++c) EXPECT_EQ(s.pixel(72 + c, 208 + r), (k[r] & (0x80 >> c)) ? 3 : 0);
  EXPECT_EQ(bios.cursorColumn(), 17);
  EXPECT_EQ(bios.cursorRow(), 13);
  EXPECT_EQ(s.pixel(71, 208), 9);  // outside the cells nothing changes
}

TEST(VideoBios, AttributeBit7CombinesByExclusiveOr) {
  Screen s;
  s.fill(0, 0, 639, 479, 3);  // a bar in colour 3
  VideoBios bios(s);
  bios.writeString(0, 0, "A", 0xCC);  // colour 12 by exclusive or: 3 ^ 12 = 15
  const std::uint8_t* a = platform::font::k8x16['A'];
  for (int r = 0; r < 16; ++r)
    for (int c = 0; c < 8; ++c) EXPECT_EQ(s.pixel(c, r), (a[r] & (0x80 >> c)) ? 15 : 3);
  bios.writeString(0, 0, "A", 0xCC);  // twice gives back the bar
  EXPECT_EQ(s.pixel(3, 5), 3);
}

// Y lands in column 79, the last one, so the cursor wraps to column 0 of row 3. The line feed then
// moves it to row 4, and the bell (0x07) must not move it.
TEST(VideoBios, TeletypeHandlesControlsAndWraps) {
  Screen s;
  VideoBios bios(s);
  bios.setCursor(78, 2);
  bios.teletype('X', 7);
  bios.teletype('Y', 7);
  EXPECT_EQ(bios.cursorColumn(), 0);
  EXPECT_EQ(bios.cursorRow(), 3);
  bios.teletype('\r', 7);
  bios.teletype('\n', 7);
  bios.teletype(0x07, 7);
  EXPECT_EQ(bios.cursorRow(), 4);
  EXPECT_EQ(platform::scripted::biosTextAt(s, 78, 2, 2, 7), "XY");
}
