// The booking filter: the 55-byte record that is also the whole file
// TALOBUCH.FLR in the program directory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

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

}  // namespace settings
