// The booking filter: the 55-byte record that is also the whole file
// TALOBUCH.FLR in the settings directory, the rule a booking meets it by, and
// reading and writing the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "account/booking.h"

namespace settings {

inline constexpr std::string_view kFilterFileName = "TALOBUCH.FLR";

struct FilterSettings {
  static constexpr std::size_t kSize = 55;

  std::string searchText;  // capacity 20; empty matches any text
  std::string dateFrom;    // DD.MM.YYYY
  std::string dateTo;      // DD.MM.YYYY
  double amountFrom = 0;   // real48, bounds of the signed booking value
  double amountTo = 0;

  void read(std::span<const std::uint8_t, kSize> bytes);
  void write(std::span<std::uint8_t, kSize> bytes) const;
};

// The values a reset gives: every booking matches.
FilterSettings defaultFilterSettings();

// True when the switch is off. Otherwise the booking's text must hold the
// search text (byte for byte), its date must lie within the dates and, for
// a debit or a credit, its signed value (debits below 0) within the
// amounts; every bound is inclusive. An empty date has the key 0.
bool bookingMatchesFilter(const FilterSettings& filter, bool active, const account::Booking& booking);

// Reads the one record of TALOBUCH.FLR in the settings directory. False with
// the DOS code kept when the file is missing, cannot be read or is shorter
// than one record; the values are then as they were.
bool readFilterFile(FilterSettings& filter, std::string_view settingsDirectory);
// Makes the record the whole of TALOBUCH.FLR, replacing the old file only
// once the new one is complete. False with the DOS code kept.
bool writeFilterFile(const FilterSettings& filter, std::string_view settingsDirectory);

}  // namespace settings
