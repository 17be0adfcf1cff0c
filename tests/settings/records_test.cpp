/*
 * Checks the byte layout of the filter settings and the master data against fixed offsets, so that
 * files written earlier stay readable. Each test writes a record into a buffer, compares its parts
 * and reads the buffer back into a new object.
 */
#include <gtest/gtest.h>

#include <array>

#include "records/real48.h"
#include "settings/filter_settings.h"
#include "settings/master_data.h"
#include "tests/support/record_bytes.h"

namespace {

using namespace testing_support;

TEST(FilterSettings, DefaultsMatchEverything) {
  const settings::FilterSettings filter = settings::defaultFilterSettings();
  std::array<std::uint8_t, settings::FilterSettings::kSize> bytes;
  // Filled with a value that is not zero, so that a byte left out by write() shows.
  bytes.fill(0xEE);
  filter.write(bytes);
  Bytes expected(55, 0);
  const Bytes from = text("01.01.1900"), to = text("31.12.2199");
  // The dates follow the search text of 21 bytes, each with a length byte and ten characters: 21 +
  // 11 = 32, and the amounts start at 43.
  std::copy(from.begin(), from.end(), expected.begin() + 21);
  std::copy(to.begin(), to.end(), expected.begin() + 32);
  const Bytes low{0x94, 0x0A, 0xD7, 0xFF, 0x23, 0xF4}, high{0x94, 0x0A, 0xD7, 0xFF, 0x23, 0x74};
  std::copy(low.begin(), low.end(), expected.begin() + 43);
  std::copy(high.begin(), high.end(), expected.begin() + 49);
  EXPECT_EQ(Bytes(bytes.begin(), bytes.end()), expected);

  settings::FilterSettings back;
  back.read(bytes);
  EXPECT_EQ(back.dateTo, "31.12.2199");
  EXPECT_EQ(back.amountFrom, -records::balanceLimit());
}

TEST(MasterData, RecordLayout) {
  settings::MasterData m{"123", "OWNER", "BANK", "STREET", "TOWN", "10020030", 500.0, "31.12.1995", 12.5, "01.01.1996"};
  std::array<std::uint8_t, settings::MasterData::kSize> bytes;
  bytes.fill(0xEE);
  m.write(bytes);
  EXPECT_EQ(slice(bytes, 0, 4), text("123"));
  EXPECT_EQ(slice(bytes, 11, 6), text("OWNER"));
  EXPECT_EQ(slice(bytes, 44, 5), text("BANK"));
  EXPECT_EQ(slice(bytes, 77, 7), text("STREET"));
  EXPECT_EQ(slice(bytes, 110, 5), text("TOWN"));
  EXPECT_EQ(slice(bytes, 143, 9), text("10020030"));
  EXPECT_EQ(slice(bytes, 154, 6), real48(500.0));
  EXPECT_EQ(slice(bytes, 160, 11), text("31.12.1995"));
  // 12.5 is 0.78125 times 2 to the 4th, so the exponent byte is 0x80 + 4 = 0x84.
  EXPECT_EQ(slice(bytes, 171, 6), (Bytes{0x84, 0, 0, 0, 0, 0x48}));
  EXPECT_EQ(slice(bytes, 177, 11), text("01.01.1996"));
  EXPECT_EQ(bytes[4], 0);  // the tail of a text

  settings::MasterData back;
  back.read(bytes);
  EXPECT_EQ(back.owner, "OWNER");
  EXPECT_EQ(back.overdraftLimit, 500.0);
  EXPECT_EQ(back.exemptionUntil, "01.01.1996");
}

}  // namespace
