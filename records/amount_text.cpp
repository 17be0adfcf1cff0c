/*
 * Formats amounts with two decimals, padded on the left to a width.
 */
#include "records/amount_text.h"

#include "records/decimal_text.h"

namespace records {

std::string amountText(double amount, int width) {
  std::string text = fixedDecimals(amount, 2);
  // A value such as -0.004 gives "-0.00". The comparison needs the bare text, so it comes before
  // the padding.
  if (text == "-0.00") text = "0.00";
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

std::string amountTextWithin(double amount, int width, int room) {
  const std::string text = amountText(amount, width);
  // With width and room 9, 1234567.5 needs ten characters and shows as nine "*".
  return static_cast<int>(text.size()) > room ? std::string(static_cast<std::size_t>(width), '*') : text;
}

}  // namespace records
