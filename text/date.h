// Dates: the free-form date parser and today's date, both in the stored form
// DD.MM.YYYY.
#pragma once

#include <string>
#include <string_view>

#include "platform/backend.h"

namespace fields {

// What parseDate gives for input it rejects.
inline constexpr std::string_view kNoDate = "NO DATE";

// Day, then month as digits or as a month word (first letters: D N O S F,
// AP AU, M..I/Y M..E/R, JA JUN JUL), then the year (two digits mean 19xx).
// Up to two separators (blank, "!" to "/") follow the day. No leap-year test.
std::string parseDate(std::string_view text);

// Today's date in the stored form.
std::string todayText(const platform::Date& today);

}  // namespace fields
