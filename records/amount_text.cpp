#include "records/amount_text.h"

#include <array>
#include <charconv>

namespace records {

std::string amountText(double amount, int width) {
  // Room for any double: 309 digits before the point. The digits are those
  // of printf's "%.2f", without its cost.
  std::array<char, 320> buffer;
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), amount, std::chars_format::fixed, 2).ptr;
  std::string text(buffer.data(), end);
  if (text == "-0.00") text = "0.00";
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

std::string amountTextWithin(double amount, int width, int room) {
  const std::string text = amountText(amount, width);
  return static_cast<int>(text.size()) > room ? std::string(static_cast<std::size_t>(width), '*') : text;
}

}  // namespace records
