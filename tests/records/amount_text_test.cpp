// The text of an amount: two decimals rounded as printf's "%.2f" rounds the
// exact value of the double, no "-0.00", padded to a width.
#include "records/amount_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "records/real48.h"

namespace {

std::string printfText(double amount) {
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.2f", amount);
  return buffer;
}

TEST(AmountText, KnownTexts) {
  struct Case {
    double amount;
    int width;
    const char* text;
  } cases[] = {
      {0, 0, "0.00"},
      {-0.0, 0, "0.00"},
      {-0.004, 0, "0.00"},
      {0.005, 0, "0.01"},
      {0.125, 0, "0.12"},
      {0.375, 0, "0.38"},
      {2.675, 0, "2.67"},
      {-812.5, 0, "-812.50"},
      {999999.99, 0, "999999.99"},
      {1700, 10, "   1700.00"},
      {-1.5, 8, "   -1.50"},
      {123456.78, 4, "123456.78"},
      {1e20, 0, "100000000000000000000.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(records::amountText(c.amount, c.width), c.text) << c.amount;
  EXPECT_EQ(records::amountText(1e308, 0).size(), 309u + 3u);
}

// Every amount a file can hold in the range of the program, and the sums
// of a running balance, have the digits printf gives them.
TEST(AmountText, TheDigitsOfPrintf) {
  double balance = 0;
  for (long i = -200000; i <= 200000; i += 7) {
    const double amount = records::roundToReal48(static_cast<double>(i) / 100.0 * 3.3);
    balance += amount;
    for (const double value : {amount, balance, amount / 3, amount * 1000.001}) {
      const std::string expected = printfText(value) == "-0.00" ? "0.00" : printfText(value);
      ASSERT_EQ(records::amountText(value, 0), expected) << value;
    }
  }
}

}  // namespace
