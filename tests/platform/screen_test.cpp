/*
 * Follows a pixel from its colour index through a DAC register to the RGB picture. Pixels keep
 * only the index, and renderRgb looks the colours up when it is called, so palette changes and
 * blanking act on what is already drawn. The plane copies and the version number are checked on
 * the same Screen.
 */
#include "platform/screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/rgb_image.h"

using platform::Rgb;
using platform::Screen;

TEST(Screen, MapsColourIndicesToTheirDacRegisters) {
  // Colour 6 goes to register 20 and colours 8 to 15 to registers 56 to 63; the others keep their
  // own number.
  const int expected[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(platform::dacRegisterOf(i), expected[i]) << i;
}

TEST(Screen, StartsWithTheStandardVgaColours) {
  Screen s;
  EXPECT_EQ(s.colourOf(1), (Rgb{0, 0, 42}));
  EXPECT_EQ(s.colourOf(2), (Rgb{0, 42, 0}));
  EXPECT_EQ(s.colourOf(4), (Rgb{42, 0, 0}));
  EXPECT_EQ(s.colourOf(5), (Rgb{42, 0, 42}));
  EXPECT_EQ(s.colourOf(6), (Rgb{42, 21, 0}));
  EXPECT_EQ(s.colourOf(9), (Rgb{21, 21, 63}));
  EXPECT_EQ(s.colourOf(10), (Rgb{21, 63, 21}));
  EXPECT_EQ(s.colourOf(15), (Rgb{63, 63, 63}));
}

TEST(Screen, AppliesThePaletteWhenThePictureIsMade) {
  Screen s;
  s.fill(0, 0, 9, 9, 6);
  s.fill(10, 0, 19, 9, 8);
  s.setDacRegister(20, {63, 0, 0});  // colour 6
  s.setDacRegister(6, {0, 63, 0});   // not shown by any index
  s.setDacRegister(56, {0, 0, 32});  // colour 8
  auto rgb = platform::renderRgb(s);
  EXPECT_EQ(rgb[0], 255);
  EXPECT_EQ(rgb[1], 0);
  // Three bytes per pixel, so this is the pixel at x 10 in the top row, and i + 2 is its blue
  // byte.
  const std::size_t i = 10 * 3;
  EXPECT_EQ(rgb[i + 2], platform::widenDacComponent(32));
  EXPECT_EQ(platform::widenDacComponent(63), 255);
  EXPECT_EQ(platform::widenDacComponent(0), 0);

  // A palette change recolours what is already on the screen.
  s.setDacRegister(20, {0, 0, 63});
  rgb = platform::renderRgb(s);
  EXPECT_EQ(rgb[0], 0);
  EXPECT_EQ(rgb[2], 255);
}

TEST(Screen, BlankedDisplayShowsBlackButKeepsThePixels) {
  Screen s;
  s.fill(0, 0, 639, 479, 15);
  s.setBlanked(true);
  EXPECT_EQ(platform::renderRgb(s)[100], 0);
  EXPECT_EQ(s.pixel(5, 5), 15);
  s.setBlanked(false);
  EXPECT_EQ(platform::renderRgb(s)[100], 255);
}

TEST(Screen, CopiesVideoBytesOfAllPlanesThroughOffScreenMemory) {
  Screen s;
  // Sixteen colours in a row set every combination of the four planes.
  for (int x = 0; x < 24; ++x) s.setPixel(x, 3, static_cast<std::uint8_t>(x % 16));
  const std::uint16_t row3 = 3 * platform::kPlaneBytesPerRow;
  s.copyVideoBytes(row3, 40000, 3);  // to off-screen memory
  // Wiping the row makes sure that what comes back can only be the off-screen copy.
  s.fill(0, 3, 639, 3, 0);
  // Each byte holds eight pixels: the old pixels 0 to 15 land on 8 to 23, and pixels 0 to 7 stay
  // wiped.
  s.copyVideoBytes(40000, row3 + 1, 2);  // back, one byte column to the right
  for (int x = 0; x < 8; ++x) EXPECT_EQ(s.pixel(x, 3), 0);
  for (int x = 8; x < 24; ++x) EXPECT_EQ(s.pixel(x, 3), (x - 8) % 16) << x;
}

TEST(Screen, ChangesItsVersionWithEveryVisibleChange) {
  Screen s;
  // The version is taken again before each change, so each one has to alter it by itself. Only a
  // difference is asked for, not an increase.
  auto v = s.version();
  s.setPixel(1, 1, 3);
  EXPECT_NE(s.version(), v);
  v = s.version();
  s.setDacRegister(3, {1, 2, 3});
  EXPECT_NE(s.version(), v);
  v = s.version();
  s.setBlanked(true);
  EXPECT_NE(s.version(), v);
}
