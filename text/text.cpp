/*
 * Converts texts byte by byte, one byte being one character, and judges them as numbers.
 * classifyText only sorts by the kinds of characters found, while integerValue makes its own scan
 * and gives 0 for a bad text, which a caller cannot tell from a real zero.
 */
#include "text/text.h"

#include <algorithm>

#include "platform/cp437_case.h"

namespace fields {

using cp437::isDigit;

std::string toUpperText(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = cp437::upperCase(c, cp437::kUmlautPairs);
  return out;
}

std::string toLowerText(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = cp437::lowerCase(c, cp437::kUmlautPairs);
  return out;
}

std::string reverseText(std::string_view text) { return std::string(text.rbegin(), text.rend()); }

std::string leftText(std::string_view text, std::size_t n) { return std::string(text.substr(0, n)); }

void insertIntoLine(std::string& line, std::size_t column, std::string_view text) {
  const std::size_t width = line.size();
  // What is pushed past the right edge is cut off by the resize: "xy" at column 2 of "ABCDE" gives
  // "AxyBC". A column beyond the line changes nothing.
  line.insert(std::min(column - 1, width), text);
  line.resize(width);
}

TextClass classifyText(std::string_view text) {
  const bool digit = std::any_of(text.begin(), text.end(), isDigit);
  const auto points = std::count(text.begin(), text.end(), '.');
  const bool other = std::any_of(text.begin(), text.end(), [](char c) { return !isDigit(c) && c != '.'; });
  if (text.empty()) return TextClass::Empty;
  if (digit && (other || points >= 2)) return TextClass::Mixed;
  if (!digit) return TextClass::NoDigits;
  return points == 1 ? TextClass::DecimalNumber : TextClass::DigitsOnly;
}

int integerValue(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return 0;
  text.remove_prefix(start);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  if (text.empty() || !std::all_of(text.begin(), text.end(), isDigit)) return 0;
  long value = 0;
  for (const char c : text) {
    value = value * 10 + (c - '0');
    // The limit is one above 32767 so that -32768 gets through; +32768 is turned down after the
    // loop. Leaving here also keeps long digit strings from overflowing value.
    if (value > 32768) return 0;
  }
  if (negative) value = -value;
  return value > 32767 ? 0 : static_cast<int>(value);
}

}  // namespace fields
