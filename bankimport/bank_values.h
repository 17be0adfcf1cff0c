// Amounts and dates as banks write them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bankimport {

// The signed amount in cents of "1.234,56", "-12,50", "+3", "1234.5" with
// the decimal mark given: blanks, a leading sign (or a trailing "-") and
// thousands separators (the other of "." and ",", or "'") are allowed, at
// most two decimals. Nothing for anything else or beyond 10^15 cents.
std::optional<std::int64_t> parseAmountCents(std::string_view text, char decimalMark);

// How a bank writes its dates.
enum class DateForm {
  DayMonthYear,  // DD.MM.YYYY or DD.MM.YY (also with "/" or "-")
  YearMonthDay,  // YYYY-MM-DD, also with a time after it (XML)
  Compact,       // YYMMDD (MT940)
};

// The stored form DD.MM.YYYY of a real calendar date; nothing otherwise.
// Two-digit years are 2000-2069 and 1970-1999.
std::optional<std::string> parseBankDate(std::string_view text, DateForm form);

// "1.234,56" for cents (the absolute value) with a "-" before a negative.
std::string amountText(std::int64_t cents);

}  // namespace bankimport
