/*
 * Reads amounts and dates in the notations banks use and writes amounts back as text. Amounts are
 * handled as whole cents throughout, so no rounding occurs. Each of the date forms is cut into
 * day, month and year and then passes through dateOf, which alone decides whether the date exists
 * and builds the stored form. Input that does not fit gives an empty optional instead of a guess.
 */
#include "bankimport/bank_values.h"

#include <cstdio>

namespace bankimport {

namespace {

// Exclusive limit. It is tested after each digit, so units stays below 10^15 before it is
// multiplied by ten and cannot overflow 64 bits.
constexpr std::int64_t kMaxCents = 1'000'000'000'000'000;

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The value of digits only; nothing for an empty text or another character.
std::optional<int> digitsValue(std::string_view text) {
  // Four digits are enough for a year and keep the value far from overflow.
  if (text.empty() || text.size() > 4) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (!isDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

std::optional<std::string> dateOf(int day, int month, int year) {
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is tested before it is used as an index into kDays. February passes with 29 days
  // here, and the next line takes the 29th away in common years.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > kDays[month - 1]) return std::nullopt;
  if (month == 2 && day == 29 && !isLeapYear(year)) return std::nullopt;
  std::string text = "DD.MM.YYYY";
  // Writes from the right, end being the position after the last digit: digits(10, 4, 2024) sets
  // 4, 2, 0, 2 at positions 9 down to 6. The dots of the pattern stay, and missing places become
  // zeros.
  const auto digits = [&](std::size_t end, std::size_t count, int value) {
    for (std::size_t i = end; i > end - count; --i, value /= 10) text[i - 1] = static_cast<char>('0' + value % 10);
  };
  digits(2, 2, day);
  digits(5, 2, month);
  digits(10, 4, year);
  return text;
}

int fullYear(int year, std::size_t digits) {
  // The number of digits written decides, not the value: "24" is 2024, "0024" stays the year 24.
  if (digits != 2) return year;
  return year < 70 ? 2000 + year : 1900 + year;
}

}  // namespace

std::optional<std::int64_t> parseAmountCents(std::string_view text, char decimalMark) {
  text = trimmed(text);
  bool negative = false;
  // Only one sign is taken off. In "-5-" the second one reaches the loop below and the text is
  // refused.
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text = trimmed(text.substr(1));
  } else if (!text.empty() && text.back() == '-') {
    negative = true;
    text = trimmed(text.substr(0, text.size() - 1));
  }
  const char grouping = decimalMark == ',' ? '.' : ',';
  std::int64_t units = 0;
  int decimals = -1;  // digits after the mark; -1 before it
  bool digit = false;
  for (const char c : text) {
    if (isDigit(c)) {
      if (decimals >= 2) return std::nullopt;
      units = units * 10 + (c - '0');
      if (units >= kMaxCents) return std::nullopt;
      if (decimals >= 0) ++decimals;
      digit = true;
    } else if (c == decimalMark && decimals < 0) {
      decimals = 0;
    } else if ((c == grouping || c == '\'') && decimals < 0 && digit) {
      continue;
    } else {
      return std::nullopt;
    }
  }
  if (!digit) return std::nullopt;
  // Fills up to two decimals: "12,5" arrives as 125 with one decimal and becomes 1250, "3" becomes
  // 300.
  for (int d = decimals < 0 ? 0 : decimals; d < 2; ++d) units *= 10;
  // Needed again after the scaling: 10^14 whole units pass the loop but make 10^16 cents.
  if (units >= kMaxCents) return std::nullopt;
  return negative ? -units : units;
}

std::optional<std::string> parseBankDate(std::string_view text, DateForm form) {
  text = trimmed(text);
  switch (form) {
    case DateForm::Compact: {
      if (text.size() != 6) return std::nullopt;
      const auto year = digitsValue(text.substr(0, 2)), month = digitsValue(text.substr(2, 2)),
                 day = digitsValue(text.substr(4, 2));
      if (!year || !month || !day) return std::nullopt;
      return dateOf(*day, *month, fullYear(*year, 2));
    }
    case DateForm::YearMonthDay: {
      if (text.size() > 10 && text[10] == 'T') text = text.substr(0, 10);
      if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
      const auto year = digitsValue(text.substr(0, 4)), month = digitsValue(text.substr(5, 2)),
                 day = digitsValue(text.substr(8, 2));
      if (!year || !month || !day) return std::nullopt;
      return dateOf(*day, *month, *year);
    }
    case DateForm::DayMonthYear: {
      const std::size_t first = text.find_first_of("./-");
      if (first == std::string_view::npos) return std::nullopt;
      // The second separator must be the same as the first, so "1.2/2024" is refused. Day and
      // month may have one digit: "1.2.24" gives "01.02.2024".
      const std::size_t second = text.find(text[first], first + 1);
      if (second == std::string_view::npos) return std::nullopt;
      const std::string_view yearText = text.substr(second + 1);
      const auto day = digitsValue(text.substr(0, first)),
                 month = digitsValue(text.substr(first + 1, second - first - 1)), year = digitsValue(yearText);
      if (!day || !month || !year || (yearText.size() != 2 && yearText.size() != 4)) return std::nullopt;
      return dateOf(*day, *month, fullYear(*year, yearText.size()));
    }
  }
  return std::nullopt;
}

std::string amountText(std::int64_t cents) {
  const std::int64_t magnitude = cents < 0 ? -cents : cents;
  std::string units = std::to_string(magnitude / 100);
  // Goes from the right in steps of three: "1234567" becomes "1234.567" and then "1.234.567". With
  // three digits or fewer the loop does not run.
  for (int at = static_cast<int>(units.size()) - 3; at > 0; at -= 3) units.insert(static_cast<std::size_t>(at), ".");
  char decimals[8];
  std::snprintf(decimals, sizeof decimals, ",%02d", static_cast<int>(magnitude % 100));
  return (cents < 0 ? "-" : "") + units + decimals;
}

}  // namespace bankimport
