/*
 * Pins down a six-byte real by its exact bytes, in both directions. Byte 0 holds the exponent plus
 * 129, with 0 there meaning the value zero; bytes 1 to 5 hold the 39 mantissa bits, lowest byte
 * first, and the top bit of byte 5 is the sign. The tests compare toReal48 and fromReal48 with
 * fixed bytes and use roundToReal48 for the double nearest to a value that the format can hold.
 * The last one sends a value through the record writer and reader.
 */
#include "records/real48.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "records/record_fields.h"

namespace {

using records::fromReal48;
using records::Real48;
using records::toReal48;

struct Example {
  double value;
  Real48 bytes;
};

TEST(Real48, ConvertsTheStoredExamplesBothWays) {
  // 100 is 1.5625 * 2^6 and 12.5 is 1.5625 * 2^3: the exponent bytes are 129 + 6 = 0x87 and 129 +
  // 3 = 0x84, the mantissa is the same.
  const Example examples[] = {
      {1.0, {0x81, 0x00, 0x00, 0x00, 0x00, 0x00}},       {-1.0, {0x81, 0x00, 0x00, 0x00, 0x00, 0x80}},
      {100.0, {0x87, 0x00, 0x00, 0x00, 0x00, 0x48}},     {12.5, {0x84, 0x00, 0x00, 0x00, 0x00, 0x48}},
      {0.02, {0x7B, 0x71, 0x3D, 0x0A, 0xD7, 0x23}},      {999999.99, {0x94, 0x0A, 0xD7, 0xFF, 0x23, 0x74}},
      {1000000.0, {0x94, 0x00, 0x00, 0x00, 0x24, 0x74}}, {-999999.99, {0x94, 0x0A, 0xD7, 0xFF, 0x23, 0xF4}},
  };
  for (const Example& e : examples) {
    SCOPED_TRACE(e.value);
    EXPECT_EQ(toReal48(e.value), e.bytes);
    EXPECT_EQ(fromReal48(e.bytes), records::roundToReal48(e.value));
    // Rounding to 39 bits is off by at most 2^-40 of the value, about 9.1e-13, just inside this
    // bound.
    EXPECT_NEAR(fromReal48(e.bytes), e.value, std::fabs(e.value) * 1e-12);
  }
  EXPECT_EQ(records::balanceLimit(), fromReal48(Real48{0x94, 0x0A, 0xD7, 0xFF, 0x23, 0x74}));
}

TEST(Real48, ZeroIsSixZeroBytesAndAnyZeroExponentReadsAsZero) {
  EXPECT_EQ(toReal48(0.0), Real48{});
  EXPECT_EQ(toReal48(-0.0), Real48{});
  EXPECT_EQ(toReal48(std::nan("")), Real48{});
  const double fromGarbage = fromReal48(Real48{0x00, 0x12, 0x34, 0x56, 0x78, 0xFF});
  EXPECT_EQ(fromGarbage, 0.0);
  EXPECT_FALSE(std::signbit(fromGarbage));
}

TEST(Real48, TinyValuesUnderflowToZero) {
  // The smallest exponent byte is 1, for 1 - 129 = -128; half of this value would need byte 0,
  // which already means zero.
  const double smallest = std::ldexp(1.0, -128);
  EXPECT_EQ(toReal48(smallest), (Real48{0x01, 0, 0, 0, 0, 0}));
  EXPECT_EQ(toReal48(-smallest), (Real48{0x01, 0, 0, 0, 0, 0x80}));
  EXPECT_EQ(toReal48(std::nextafter(smallest, 0.0)), (Real48{0x01, 0, 0, 0, 0, 0}));  // rounds up
  EXPECT_EQ(toReal48(std::ldexp(1.0, -129)), Real48{});
  EXPECT_EQ(toReal48(std::ldexp(1.0, -1060)), Real48{});  // a subnormal double
}

TEST(Real48, HugeValuesAreClampedToTheLargest) {
  const Real48 largest{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
  // Exponent byte 0xFF is 255 - 129 = 126, so 2^127 is the first power of two out of reach.
  EXPECT_EQ(fromReal48(largest), std::ldexp(2.0 - std::ldexp(1.0, -39), 126));
  EXPECT_EQ(toReal48(fromReal48(largest)), largest);
  EXPECT_EQ(toReal48(std::ldexp(1.0, 127)), largest);
  EXPECT_EQ(toReal48(1e300), largest);
  EXPECT_EQ(toReal48(-HUGE_VAL), (Real48{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(Real48, RoundsToNearestWithTiesToEven) {
  const double ulp = std::ldexp(1.0, -39);  // of values in [1, 2)
  struct Case {
    double value;
    double rounded;
  };
  const Case cases[] = {
      {1.0 + ulp, 1.0 + ulp},                             // exact
      {1.0 + ulp / 2, 1.0},                               // tie, even below
      {1.0 + 3 * ulp / 2, 1.0 + 2 * ulp},                 // tie, even above
      {1.0 + ulp / 2 + std::ldexp(1.0, -52), 1.0 + ulp},  // just above the tie
      {1.0 + ulp / 2 - std::ldexp(1.0, -52), 1.0},        // just below the tie
      {2.0 - ulp / 2, 2.0},                               // carries into the exponent
      {-(1.0 + 3 * ulp / 2), -(1.0 + 2 * ulp)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(records::roundToReal48(c.value), c.rounded);
  }
  // All 39 mantissa bits are ones before the rounding; the carry clears them and raises the
  // exponent byte from 0x81 to 0x82.
  EXPECT_EQ(toReal48(2.0 - ulp / 2), (Real48{0x82, 0, 0, 0, 0, 0}));
}

TEST(Real48, HoldsAll39MantissaBits) {
  const Real48 allOnes{0x81, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
  EXPECT_EQ(fromReal48(allOnes), 2.0 - std::ldexp(1.0, -39));
  EXPECT_EQ(toReal48(2.0 - std::ldexp(1.0, -39)), allOnes);
  const Real48 topBit{0x81, 0x00, 0x00, 0x00, 0x00, 0x40};
  EXPECT_EQ(fromReal48(topBit), 1.5);
  const Real48 lowBit{0x81, 0x01, 0x00, 0x00, 0x00, 0x00};
  EXPECT_EQ(fromReal48(lowBit), 1.0 + std::ldexp(1.0, -39));
}

TEST(Real48, RecordFieldsReadAndWriteItInPlace) {
  // One byte more than the 1 + 6 written: the last 0xEE must survive, which shows that the writer
  // stays within its field.
  std::vector<std::uint8_t> bytes(8, 0xEE);
  records::RecordWriter out(bytes);
  out.byte(7);
  out.real48(-12.5);
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{7, 0x84, 0, 0, 0, 0, 0xC8, 0xEE}));
  records::RecordReader in(bytes);
  EXPECT_EQ(in.byte(), 7);
  EXPECT_EQ(in.real48(), -12.5);
}

}  // namespace
