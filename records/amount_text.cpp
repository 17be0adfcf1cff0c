#include "records/amount_text.h"

#include <cstdio>

namespace records {

std::string amountText(double amount, int width) {
  const int length = std::snprintf(nullptr, 0, "%.2f", amount);
  std::string text(static_cast<std::size_t>(length), '\0');
  std::snprintf(text.data(), text.size() + 1, "%.2f", amount);
  if (text == "-0.00") text = "0.00";
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

std::string amountTextWithin(double amount, int width) {
  const std::string text = amountText(amount, width);
  return static_cast<int>(text.size()) > width ? std::string(static_cast<std::size_t>(width), '*') : text;
}

}  // namespace records
