// Decimal text of doubles: the digits printf's "%.*f" gives, for every
// number of decimals, near halves, zeros, signs and the edges of the
// shortcut through whole numbers.
#include "records/decimal_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace {

// The longest text asked for here is -1e308 with 12 decimals: a sign, 309 digits, the point and 12
// more make 323 characters, so the 400 bytes cut nothing off.
std::string printfText(double value, int decimals) {
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

TEST(DecimalText, TheDigitsOfPrintfForEveryNumberOfDecimals) {
  // 0.5, 1.5 and 2.5 are exact halves at no decimals, 0.125 and 0.375 at two; 2.675 only looks
  // like one, since its double lies just below.
  const double values[] = {0.0,   -0.0,   0.5,       -0.5,          1.5,           2.5,        0.125,       0.375,
                           2.675, 0.005,  -0.004,    1.0 / 3,       -2.0 / 3,      999999.995, 1234567.125, 0.045,
                           1e-9,  -5e-10, 123.456e6, 1099511627775, 1099511627776, 1e12 + 0.5, 4.35,        8.575,
                           1e15,  1e20,   -1e308,    1e-300,        0.3 - 0.1,     7.0000005};
  for (const double value : values) {
    for (int decimals = 0; decimals <= 12; ++decimals) {
      ASSERT_EQ(records::fixedDecimals(value, decimals), printfText(value, decimals)) << value << " " << decimals;
    }
  }
  // A fixed seed, so that a failure can be repeated. The power of ten is what is drawn evenly, so
  // small and large sizes from 1e-7 to 1e13 come up alike.
  std::mt19937_64 random(20261225);
  std::uniform_real_distribution<double> spread(-7.0, 13.0);
  for (int i = 0; i < 200000; ++i) {
    const double value = std::copysign(std::pow(10.0, spread(random)), (i & 1) ? 1.0 : -1.0);
    const int decimals = i % 12;
    ASSERT_EQ(records::fixedDecimals(value, decimals), printfText(value, decimals)) << value << " " << decimals;
  }
  EXPECT_EQ(records::fixedDecimals(NAN, 2), printfText(NAN, 2));
  EXPECT_EQ(records::fixedDecimals(-INFINITY, 2), printfText(-INFINITY, 2));
}

}  // namespace
