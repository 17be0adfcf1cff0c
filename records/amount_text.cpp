#include "records/amount_text.h"

#include <array>
#include <cstdio>

namespace records {

std::string amountText(double amount, int width) {
  // Room for any double: 309 digits before the point.
  std::array<char, 320> buffer;
  const int length = std::snprintf(buffer.data(), buffer.size(), "%.2f", amount);
  std::string text(buffer.data(), static_cast<std::size_t>(length));
  if (text == "-0.00") text = "0.00";
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

std::string amountTextWithin(double amount, int width, int room) {
  const std::string text = amountText(amount, width);
  return static_cast<int>(text.size()) > room ? std::string(static_cast<std::size_t>(width), '*') : text;
}

}  // namespace records
