/*
 * Draws through Graphics and reads the result back from the Screen it was given, pixel by pixel.
 * Colour, fill style and current position stay set in the Graphics object between calls, so each
 * test sets what it needs before drawing.
 */
#include "platform/graphics.h"

#include <gtest/gtest.h>

#include "platform/font.h"

using platform::Graphics;
using platform::Screen;

TEST(Graphics, BarFillsBothCornersWithTheFillColour) {
  Screen s;
  Graphics g(s);
  g.setFillStyle(5);
  g.bar(10, 20, 12, 21);
  EXPECT_EQ(s.pixel(10, 20), 5);
  EXPECT_EQ(s.pixel(12, 21), 5);
  EXPECT_EQ(s.pixel(13, 21), 0);
  EXPECT_EQ(s.pixel(12, 22), 0);
}

TEST(Graphics, LinesAndTheCurrentPosition) {
  Screen s;
  Graphics g(s);
  g.setColor(7);
  g.line(0, 0, 4, 0);
  for (int x = 0; x <= 4; ++x) EXPECT_EQ(s.pixel(x, 0), 7);
  g.moveTo(10, 10);
  g.lineTo(10, 14);
  EXPECT_EQ(s.pixel(10, 14), 7);
  EXPECT_EQ(g.getX(), 10);
  EXPECT_EQ(g.getY(), 14);
}

TEST(Graphics, TextDrawsOnlyTheGlyphPixels) {
  Screen s;
  Graphics g(s);
  s.fill(0, 0, 20, 10, 9);
  g.setColor(1);
  g.outTextXY(2, 1, "A");
  const std::uint8_t* glyph = platform::font::k8x8['A'];
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      // Bit 0x80 is the leftmost pixel of a glyph row; clear bits must leave the background 9
      // standing.
      EXPECT_EQ(s.pixel(2 + c, 1 + r), (glyph[r] & (0x80 >> c)) ? 1 : 9) << r << "," << c;
    }
  }
}

TEST(Graphics, ImagesRoundTripAndReportTheirSize) {
  Screen s;
  Graphics g(s);
  // The colour steps by 7 across and 1 down, so an image shifted by one pixel would not match.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 50; ++x) s.setPixel(100 + x, 200 + y, static_cast<std::uint8_t>((x * 7 + y) % 16));
  const auto image = g.getImage(100, 200, 149, 229);
  EXPECT_EQ(image.size(), Graphics::imageSize(100, 200, 149, 229));
  Screen copy;
  Graphics gc(copy);
  gc.putImage(300, 10, image);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 50; ++x) ASSERT_EQ(copy.pixel(300 + x, 10 + y), s.pixel(100 + x, 200 + y));
  // The copy covers columns 300 to 349, and its neighbours on both sides stay 0.
  EXPECT_EQ(copy.pixel(299, 10), 0);
  EXPECT_EQ(copy.pixel(350, 10), 0);
}

TEST(Graphics, ClipsAtTheScreenEdges) {
  Screen s;
  Graphics g(s);
  g.setFillStyle(4);
  g.bar(630, 470, 700, 500);
  EXPECT_EQ(s.pixel(639, 479), 4);
  g.setColor(2);
  g.outTextXY(636, 0, "W");  // partly outside: no crash, the visible part drawn
  // The diagonal starts off the screen but must still pass through the corner pixel.
  g.line(-5, -5, 5, 5);
  EXPECT_EQ(s.pixel(0, 0), 2);
}
