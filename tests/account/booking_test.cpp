/*
 * Pins the byte layout of a stored booking and the values derived from its parts: mark codes,
 * sortable date keys and account file names. One booking is written into a dirty buffer, compared
 * byte for byte and read back. The remaining tests pass literal inputs to free functions,
 * malformed ones included, and share no state.
 */
#include "account/booking.h"

#include <gtest/gtest.h>

#include <array>

#include "account/account_files.h"
#include "account/date_key.h"
#include "records/real48.h"

namespace {

using namespace account;

TEST(Booking, RecordLayout) {
  const Booking booking{"01.03.1995", "MIETE", 12.5, "-", "3"};
  std::array<std::uint8_t, Booking::kSize> bytes;
  // The filler proves that write also clears unused bytes: after MIETE, offsets 17 to 41 of the
  // text field must be 0.
  bytes.fill(0xEE);
  booking.write(bytes);
  std::array<std::uint8_t, Booking::kSize> expected{};
  // Split in two because a hex escape swallows every hex digit that follows, here the 0 and 1 of
  // the day.
  const std::string date =
      "\x0A"
      "01.03.1995";
  std::copy(date.begin(), date.end(), expected.begin());
  const std::string text = "\x05MIETE";
  std::copy(text.begin(), text.end(), expected.begin() + 11);
  // 12.5 is 1.5625 * 2^3: the exponent byte is 129 + 3 = 0x84, and 0x48 holds the fraction 0.5625.
  // The amount stays positive; the minus is in the sign field.
  const records::Real48 amount{0x84, 0, 0, 0, 0, 0x48};
  std::copy(amount.begin(), amount.end(), expected.begin() + 42);
  expected[48] = 1, expected[49] = '-', expected[50] = 1, expected[51] = '3';
  EXPECT_EQ(bytes, expected);

  Booking back;
  back.read(bytes);
  EXPECT_EQ(back.date, booking.date);
  EXPECT_EQ(back.text, booking.text);
  EXPECT_EQ(back.amount, 12.5);
  EXPECT_EQ(back.sign, "-");
  EXPECT_EQ(back.typeCode(), '3');
  EXPECT_EQ(back.effect(), -12.5);
}

TEST(BookingType, MarkedCodesAreRaisedBy16) {
  EXPECT_FALSE(isMarkedCode(kCash));
  EXPECT_FALSE(isMarkedCode(kUnknownType));
  EXPECT_EQ(toggledMarkCode(kCash), 'A');
  EXPECT_EQ(toggledMarkCode(kStandingOrder), 'F');
  EXPECT_EQ(toggledMarkCode(kUnknownType), 'I');
  EXPECT_TRUE(isMarkedCode('A'));
  EXPECT_EQ(toggledMarkCode('I'), '9');
}

TEST(DateKey, OrdersByYearMonthDay) {
  const double dayFactor = records::fromReal48(records::Real48{0x7B, 0x71, 0x3D, 0x0A, 0xD7, 0x23});
  EXPECT_EQ(dateKey(""), 0.0);
  // 1995 * 13 + 3 = 25938, plus one day's share.
  EXPECT_EQ(dateKey("01.03.1995"), records::roundToReal48(1995 * 13 + 3 + records::roundToReal48(dayFactor)));
  EXPECT_LT(dateKey("31.12.1994"), dateKey("01.01.1995"));
  EXPECT_LT(dateKey("28.02.1995"), dateKey("01.03.1995"));
  EXPECT_LT(dateKey("30.03.1995"), dateKey("31.03.1995"));
  EXPECT_LT(dateKey(""), dateKey("01.01.0001"));
  EXPECT_EQ(dateKey("XX.YY.ZZZZ"), 0.0);
  EXPECT_EQ(dateKey("01.03"), records::roundToReal48(3 + records::roundToReal48(dayFactor)));
  // year * 13 + month in 16 bits: 5100 * 13 + 1 = 66301 wraps to 765.
  EXPECT_EQ(dateKey("00.01.5100"), 765.0);
}

TEST(AccountFileName, PadsTheNumberAndMarksTheBackup) {
  struct Case {
    std::string_view number;
    std::string_view current, backup;
  };
  // Zeros fill the number on the left to ten characters, split after the seventh: 12345 becomes
  // 0000012345, then 0000012.345.
  const Case cases[] = {
      {"12345", "DATEN/Y0000012.345", "DATEN/Z0000012.345"},
      {"7", "DATEN/Y0000000.007", "DATEN/Z0000000.007"},
      {"1234567890", "DATEN/Y1234567.890", "DATEN/Z1234567.890"},
      {"ABC", "DATEN/Y0000000.ABC", "DATEN/Z0000000.ABC"},
      // The name in the host's form behind the data directory.
      {"\x8E\x99\x9A\xE1", "DATEN/Y000000Ä.ÖÜß", "DATEN/Z000000Ä.ÖÜß"},
      {"..", "DATEN/Y0000000.0..", "DATEN/Z0000000.0.."},
      {"", "DATEN/Y0000000.000", "DATEN/Z0000000.000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(accountFileName("DATEN/", c.number, false), c.current);
    EXPECT_EQ(accountFileName("DATEN/", c.number, true), c.backup);
  }
}

TEST(AccountFileName, RefusesNumbersThatLeaveTheDataDirectory) {
  for (const std::string_view number : {"../1", "A/B", "A\\B", "C:", "12345678901", "\x01"}) {
    EXPECT_FALSE(isSafeAccountNumber(number)) << number;
    EXPECT_FALSE(accountFileName("DATEN/", number, false)) << number;
  }
  // ".." passes because the padding turns it into an ordinary name, 0000000.0.., that no longer
  // means the parent directory.
  for (const std::string_view number : {"12345", "..", ".", "A B-C.D", "~!@#$%^&*(", "\x8E\xE1"}) {
    EXPECT_TRUE(isSafeAccountNumber(number)) << number;
  }
}

}  // namespace
