#include "records/decimal_text.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace records {

// <charconv> for doubles where the standard library has it; the web
// build's library has it only for integers, and takes the C library's.
#if defined(__cpp_lib_to_chars)

std::string fixedDecimals(double value, int decimals) {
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
