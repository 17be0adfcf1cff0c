#include "records/decimal_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <system_error>
#include <utility>

namespace records {

namespace {

// The text of a value whose digits a whole number of hundredths (or of
// other powers of ten) gives exactly: the value times 10^decimals, rounded.
// That is the correctly rounded text unless the product lies within its
// own rounding error of a half, where none is given. Amounts of money are
// far from such halves, and this way costs a tenth of the general one.
std::optional<std::string> scaledDecimals(double value, int decimals) {
  constexpr std::array<double, 10> kPowers = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
  if (decimals < 0 || decimals >= static_cast<int>(kPowers.size())) return std::nullopt;
  // Below 2^40 the product is off by less than 2^-13 from the exact one.
  const double scaled = std::fabs(value) * kPowers[static_cast<std::size_t>(decimals)];
  if (!(scaled < 1099511627776.0)) return std::nullopt;  // also NaN
  const double whole = std::floor(scaled);
  if (std::fabs(scaled - whole - 0.5) < 1.0 / 1024) return std::nullopt;
  const auto units = static_cast<std::uint64_t>(whole) + (scaled - whole > 0.5 ? 1 : 0);
  std::array<char, 24> digits;
  const auto count =
      static_cast<int>(std::to_chars(digits.data(), digits.data() + digits.size(), units).ptr - digits.data());
  // Sign, at least one digit before the point, the point and the decimals.
  std::array<char, 40> text;
  char* out = text.data();
  if (std::signbit(value)) *out++ = '-';
  const int before = count > decimals ? count - decimals : 0;
  if (before > 0) {
    out = std::copy_n(digits.data(), before, out);
  } else {
    *out++ = '0';
  }
  if (decimals > 0) {
    *out++ = '.';
    out = std::fill_n(out, decimals - (count - before), '0');  // zeros after the point before the digits
    out = std::copy(digits.data() + before, digits.data() + count, out);
  }
  return std::string(text.data(), out);
}

}  // namespace

// <charconv> for doubles where the standard library has it; the web
// build's library has it only for integers, and takes the C library's.
#if defined(__cpp_lib_to_chars)

std::string fixedDecimals(double value, int decimals) {
  if (std::optional<std::string> text = scaledDecimals(value, decimals)) return *std::move(text);
  // Room for any double: 309 digits before the point.
  std::array<char, 340> buffer;
  const auto end =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
  return {buffer.data(), end.ptr};
}

std::optional<double> decimalValue(std::string_view text) {
  double value = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) return std::nullopt;
  return value;
}

#else

std::string fixedDecimals(double value, int decimals) {
  if (std::optional<std::string> text = scaledDecimals(value, decimals)) return *std::move(text);
  std::array<char, 340> buffer;
  const int n = std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, value);
  return {buffer.data(), n < 0 ? 0 : static_cast<std::size_t>(n)};
}

std::optional<double> decimalValue(std::string_view text) {
  // strtod would also take blanks, a plus sign, hexadecimal numbers and
  // the words for infinity.
  const std::string terminated(text.substr(0, text.find_first_not_of("-.0123456789eE")));
  if (terminated.empty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(terminated.c_str(), &end);
  if (end == terminated.c_str()) return std::nullopt;
  return value;
}

#endif

}  // namespace records
