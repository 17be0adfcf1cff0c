// The icon file record: name and column-pair packing, byte by byte.
#include "toolkit/icon_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

using toolkit::IconRecord;

namespace {

// A picture in which the two columns of every pair differ, as do the rows.
IconRecord testIcon(const std::string& name) {
  IconRecord icon;
  icon.name = name;
  for (int row = 0; row < 30; ++row) {
    for (int column = 0; column < 30; ++column) {
      icon.pixels[static_cast<std::size_t>(row * 30 + column)] = static_cast<std::uint8_t>((column + 3 * row) % 16);
    }
  }
  return icon;
}

}  // namespace

TEST(IconRecord, PacksTheNameAndFifteenColumnPairsOfThirtyRows) {
  for (const std::string name : {"OK", "EINSTELL"}) {
    SCOPED_TRACE(name);
    const IconRecord icon = testIcon(name);
    std::array<std::uint8_t, IconRecord::kSize> bytes;
    bytes.fill(0xEE);
    icon.write(bytes);

    EXPECT_EQ(bytes[0], name.size());
    for (std::size_t i = 0; i < 8; ++i) {
      EXPECT_EQ(bytes[1 + i], i < name.size() ? static_cast<std::uint8_t>(name[i]) : 0) << "name byte " << i;
    }
    // Column pair k (1-15) at 9 + 30 (k - 1); row j (1-30) at byte j - 1 of
    // it; column 2k - 1 in the high four bits, column 2k in the low four.
    for (int k = 1; k <= 15; ++k) {
      for (int j = 1; j <= 30; ++j) {
        const std::uint8_t left = icon.pixel(2 * k - 2, j - 1), right = icon.pixel(2 * k - 1, j - 1);
        ASSERT_EQ(bytes[static_cast<std::size_t>(9 + 30 * (k - 1) + (j - 1))], left << 4 | right)
            << "pair " << k << " row " << j;
      }
    }

    IconRecord back;
    back.read(bytes);
    EXPECT_EQ(back.name, name);
    EXPECT_EQ(back.pixels, icon.pixels);
  }
}
