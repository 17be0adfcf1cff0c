/*
 * Turns a DD.MM.YYYY text into one number, so that dates can be compared as numbers.
 */
#include "account/date_key.h"

#include <cstdint>

#include "records/real48.h"
#include "text/text.h"

namespace account {

namespace {

// Characters first to first + length - 1 (1-based), as far as the text goes.
std::string_view part(std::string_view text, std::size_t first, std::size_t length) {
  // The test comes first because substr throws when it starts beyond the end; "15.03" has no
  // position 7, so its year counts as 0.
  return first - 1 < text.size() ? text.substr(first - 1, length) : std::string_view{};
}

}  // namespace

double dateKey(std::string_view date) {
  if (date.empty()) return 0.0;
  static const double dayFactor = records::fromReal48(records::Real48{0x7B, 0x71, 0x3D, 0x0A, 0xD7, 0x23});
  const int year = fields::integerValue(part(date, 7, 4));
  const int month = fields::integerValue(part(date, 4, 2));
  const int day = fields::integerValue(part(date, 1, 2));
  // For 15.03.2024 this is 2024 * 13 + 3 = 26315, and the day adds 0.30. Day 31 adds only 0.62, so
  // a day never reaches the next month.
  const auto yearMonth = static_cast<std::uint16_t>(year * 13 + month);
  const double dayPart = records::roundToReal48(day * dayFactor);
  return records::roundToReal48(yearMonth + dayPart);
}

}  // namespace account
