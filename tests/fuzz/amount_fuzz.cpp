// Amounts: the text an amount field accepts and its value, the real48 form
// of the files both ways, and the amount texts of the screens.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "records/amount_text.h"
#include "records/real48.h"
#include "text/line_editor_keys.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  if (fields::acceptText(text, fields::FieldKind::Amount) && !text.empty()) {
    const double value = records::roundToReal48(std::strtod(text.c_str(), nullptr));
    records::amountText(value, 9);
    if (records::amountTextWithin(value, 9).size() != 9) __builtin_trap();
  }
  records::Real48 bytes{};
  std::copy_n(data, std::min<std::size_t>(size, bytes.size()), bytes.begin());
  const double value = records::fromReal48(bytes);
  const records::Real48 back = records::toReal48(value);
  if (value != records::fromReal48(back)) __builtin_trap();
  if (records::amountTextWithin(value, 10).size() != 10) __builtin_trap();
  return 0;
}
