// The date parser of the date fields and the date key of the account.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "account/date_key.h"
#include "text/date.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string date = fields::parseDate(text);
  // DD.MM.YYYY; a year of five digits makes it one longer.
  if (date != fields::kNoDate && date.size() != 10 && date.size() != 11) __builtin_trap();
  account::dateKey(text);
  if (date != fields::kNoDate) account::dateKey(date);
  return 0;
}
