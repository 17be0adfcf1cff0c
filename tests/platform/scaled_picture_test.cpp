// The picture enlarged into a window's pixels: every block is the flat
// picture's pixel, the pointer included, cut at the window's edges, and the
// bars are left alone.
#include "platform/scaled_picture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

using platform::kScreenHeight;
using platform::kScreenWidth;

namespace {

struct Case {
  int width, height, bytesPerPixel;
};

// Neighbouring pixels differ by 7 across and 1 down, modulo 16, so a block taken from the wrong
// column or row shows up.
platform::Screen patternedScreen() {
  platform::Screen s;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) s.setPixel(x, y, static_cast<std::uint8_t>((x * 7 + y) % 16));
  }
  return s;
}

}  // namespace

TEST(ScaledPicture, EveryBlockIsThePicturesPixelAndTheBarsStayUntouched) {
  const platform::Screen s = patternedScreen();
  platform::Mouse pointer;
  pointer.setHostPresent(true);
  pointer.reset();
  pointer.show();
  pointer.hostMove(630, 470);  // the arrow cut at the right and the bottom edge
  ASSERT_TRUE(pointer.pointerVisible());
  // The unscaled rendering, pointer included, is the reference for every enlarged block.
  const std::vector<std::uint8_t> flat = platform::renderRgb(s, &pointer);
  const auto packed = [](std::uint32_t r, std::uint32_t g, std::uint32_t b) { return (r << 16) | (g << 8) | b; };
  const platform::PictureValues values = platform::pictureValues(s, packed);

  // The sizes cover an exact factor 2, factor 1 with bars, factor 3 with three-byte pixels, and a
  // window smaller than the picture, where the factor stays 1 and the picture is cut.
  for (const Case c :
       {Case{1280, 960, 4}, Case{700, 520, 4}, Case{1000, 700, 4}, Case{2000, 1500, 3}, Case{600, 400, 4}}) {
    // The eight extra bytes per row hold the two padding pixels read below, at four bytes each,
    // without reaching into the next row.
    const int pitch = c.width * c.bytesPerPixel + 8;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(c.height), 0xAB);
    const platform::PicturePlace place = platform::placePicture(c.width, c.height);
    platform::drawScaledPicture({rows.data(), pitch, c.width, c.height, c.bytesPerPixel}, place, s, values, &pointer);
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width + 2; ++x) {  // two pixels into the row's padding
        // Starts at zero because a three-byte pixel fills only part of it.
        std::uint32_t got = 0;
        std::memcpy(&got, rows.data() + static_cast<std::ptrdiff_t>(y) * pitch + x * c.bytesPerPixel,
                    static_cast<std::size_t>(c.bytesPerPixel));
        const platform::Point at = place.toScreen(x, y);
        // The test on x is needed when the window is narrower than the picture: at width 600, x
        // 600 still maps to a picture column but lies in the padding.
        const bool onPicture = x < c.width && at.x >= 0 && at.x < kScreenWidth && at.y >= 0 && at.y < kScreenHeight;
        // Outside the picture the filler bytes must have survived.
        std::uint32_t want = c.bytesPerPixel == 4 ? 0xABABABABu : 0xABABABu;
        if (onPicture) {
          const std::uint8_t* rgb = flat.data() + (static_cast<std::size_t>(at.y) * kScreenWidth + at.x) * 3;
          want = packed(rgb[0], rgb[1], rgb[2]);
        }
        ASSERT_EQ(got, want) << c.width << "x" << c.height << " at " << x << "," << y;
      }
    }
  }
}

TEST(ScaledPicture, PlaceIsTheLargestWholeFactorCentredAndMapsPointsBothWays) {
  struct Place {
    int width, height, scale, left, top;
    bool fills;
  };
  // For 1920x1080 the height allows only factor 2, which leaves (1920 - 1280) / 2 = 320 and (1080
  // - 960) / 2 = 60. A width of 1279 is one pixel short of factor 2, and its odd remainder 639 is
  // halved down to 319.
  for (const Place p :
       {Place{640, 480, 1, 0, 0, true}, Place{1280, 960, 2, 0, 0, true}, Place{1920, 1080, 2, 320, 60, false},
        Place{1279, 2000, 1, 319, 760, false}, Place{500, 300, 1, 0, 0, false}}) {
    const platform::PicturePlace place = platform::placePicture(p.width, p.height);
    EXPECT_EQ(place.scale, p.scale) << p.width;
    EXPECT_EQ(place.left, p.left) << p.width;
    EXPECT_EQ(place.top, p.top) << p.width;
    EXPECT_EQ(place.fills(p.width, p.height), p.fills) << p.width;
    for (const platform::Point screen : {platform::Point{0, 0}, platform::Point{639, 479}, platform::Point{320, 17}}) {
      EXPECT_EQ(place.toScreen(place.toWindow(screen).x, place.toWindow(screen).y), screen) << p.width;
    }
  }
  const platform::PicturePlace wide = platform::placePicture(1920, 1080);
  // One pixel before the picture must give -1; a plain division of -1 by 2 would give 0 and count
  // the bar as picture.
  EXPECT_EQ(wide.toScreen(319, 59), (platform::Point{-1, -1}));  // on the bar, left of and above the picture
  EXPECT_EQ(wide.toScreen(321, 61), (platform::Point{0, 0}));
  // A point maps into the middle of its block: 320 + 1 * 2 + 1 = 323.
  EXPECT_EQ(wide.toWindow({1, 1}), (platform::Point{323, 63}));
}
