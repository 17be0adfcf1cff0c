/*
 * Pins down the byte layout of a card record by writing one card and comparing each field at its
 * fixed offset. Each text is a length byte followed by its characters and zeros up to its
 * capacity; the amount lies between them as a real48. The same record with garbage in the unused
 * tails is then read and written again, and must come out as the first bytes.
 */
#include "fixcost/fixed_cost_card.h"

#include <gtest/gtest.h>

#include <array>

#include "tests/support/record_bytes.h"

namespace {

using namespace testing_support;

TEST(FixedCostCard, RoundTripWritesTheTailsAsZero) {
  const fixcost::FixedCostCard card{"MIETE",  "V-1",        "VERMIETER",  "STRASSE 1", "1234",   "12345 ORT",
                                    "BANK A", "100200",     "4711",       "MIETER",    "BANK B", "300400",
                                    "0815",   "01.01.1995", "00.00.0000", 750.0,       "12"};
  std::array<std::uint8_t, fixcost::FixedCostCard::kSize> bytes;
  // The filler is not zero, so a tail byte that write() skipped would show up.
  bytes.fill(0xEE);
  card.write(bytes);
  struct Field {
    std::size_t offset, capacity;
    std::string value;
  };
  const Field fields[] = {
      {0, 30, "MIETE"},  {31, 25, "V-1"},         {57, 25, "VERMIETER"},   {83, 25, "STRASSE 1"},
      {109, 8, "1234"},  {118, 25, "12345 ORT"},  {144, 25, "BANK A"},     {170, 8, "100200"},
      {179, 10, "4711"}, {190, 25, "MIETER"},     {216, 25, "BANK B"},     {242, 8, "300400"},
      {251, 10, "0815"}, {262, 10, "01.01.1995"}, {273, 10, "00.00.0000"}, {290, 2, "12"},
  };
  std::array<std::uint8_t, fixcost::FixedCostCard::kSize> dirty = bytes;
  for (const Field& f : fields) {
    EXPECT_EQ(slice(bytes, f.offset, f.value.size() + 1), text(f.value)) << f.offset;
    // For "MIETE" at offset 0 with capacity 30, the length is byte 0, the text bytes 1 to 5 and
    // the tail bytes 6 to 30.
    for (std::size_t i = f.offset + 1 + f.value.size(); i <= f.offset + f.capacity; ++i) {
      EXPECT_EQ(bytes[i], 0) << i;
      dirty[i] = 0xEE;
    }
  }
  EXPECT_EQ(slice(bytes, 284, 6), real48(750.0));

  // Bytes beyond a text's length are ignored when read.
  fixcost::FixedCostCard back;
  back.read(dirty);
  EXPECT_EQ(back.payeeTown, "12345 ORT");
  EXPECT_EQ(back.amount, 750.0);
  EXPECT_EQ(back.paymentsPerYear, "12");
  std::array<std::uint8_t, fixcost::FixedCostCard::kSize> again;
  again.fill(0xEE);
  back.write(again);
  EXPECT_EQ(again, bytes);
}

}  // namespace
