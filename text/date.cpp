/*
 * Cuts a typed date from the front: day, separators and month are read in turn, and the digits at
 * the end are the year. Faults only set a flag on the way, and a test at the end picks kNoDate or
 * the padded result. "3.12.90" leaves "12.90" after the day, then "90", and becomes "03.12.1990".
 */
#include "text/date.h"

#include "platform/cp437_case.h"
#include "text/text.h"

namespace fields {

namespace {

using cp437::isDigit;

// 1 or 2: the last of the first two characters that is a digit; 0 if neither.
std::size_t leadingNumberLength(std::string_view s) {
  // The second character is tested first, so " 5" counts as two, and integerValue skips the blank.
  if (s.size() >= 2 && isDigit(s[1])) return 2;
  return !s.empty() && isDigit(s[0]) ? 1 : 0;
}

// The month of a month word, or 0 when the letters name none.
int monthOfWord(std::string_view s) {
  // Past the end this gives '\0', so a short word like "J" ends in 0.
  const auto at = [&](std::size_t i) { return i < s.size() ? s[i] : '\0'; };
  switch (at(0)) {
    case 'D': return 12;
    case 'N': return 11;
    case 'O': return 10;
    case 'S': return 9;
    case 'F': return 2;
    case 'A': return at(1) == 'P' ? 4 : at(1) == 'U' ? 8 : 0;
    case 'M': return at(2) == 'I' || at(2) == 'Y' ? 5 : at(2) == 'E' || at(2) == 'R' ? 3 : 0;
    case 'J':
      if (at(1) == 'A') return 1;
      if (at(1) == 'U') return at(2) == 'N' ? 6 : at(2) == 'L' ? 7 : 0;
      return 0;
    default: return 0;
  }
}

// The number right-aligned in width characters, blanks made "0".
std::string zeroPadded(int value, std::size_t width) {
  std::string digits = std::to_string(value);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

}  // namespace

std::string parseDate(std::string_view text) {
  std::string s = toUpperText(text);
  bool invalid = false;

  std::size_t k = leadingNumberLength(s);
  const int day = integerValue(std::string_view(s).substr(0, k));
  if (day > 31 || day < 1) invalid = true;
  s.erase(0, k);
  for (int i = 0; i < 2; ++i) {
    // The unsigned cast keeps umlauts, whose codes lie above 0x7F, from counting as separators
    // where char is signed.
    if (!s.empty() && static_cast<unsigned char>(s[0]) < '0') s.erase(0, 1);
  }

  k = leadingNumberLength(s);
  int month = integerValue(std::string_view(s).substr(0, k));
  if (month > 12) invalid = true;
  if (month < 1 && !invalid) {
    month = monthOfWord(s);
    if (month == 0) invalid = true;
  }

  // Drops what is left of the month and its separators. The year must therefore end the text: a
  // blank after it leaves nothing, which has the value 0 and is rejected.
  const std::size_t lastOther = s.find_last_not_of("0123456789");
  if (lastOther != std::string::npos) s.erase(0, lastOther + 1);
  int year = integerValue(s);
  if (year < 1) invalid = true;
  if (s.size() == 1 || s.size() == 3) invalid = true;
  if (s.size() == 2) year += 1900;

  if (!invalid) {
    if ((month == 4 || month == 6 || month == 9 || month == 11) && day > 30) invalid = true;
    if (month == 2 && day > 29) invalid = true;
  }
  if (invalid) return std::string(kNoDate);
  return zeroPadded(day, 2) + "." + zeroPadded(month, 2) + "." + zeroPadded(year, 4);
}

std::string todayText(const platform::Date& today) {
  return parseDate(std::to_string(today.day) + " " + std::to_string(today.month) + " " + std::to_string(today.year));
}

}  // namespace fields
