// The MT940 reader and the mapping of its entries.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "bankimport/bank_text.h"
#include "bankimport/mt940_reader.h"
#include "tests/fuzz/statement_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fuzzing::checkStatements(bankimport::readMt940(bankimport::utf8TextOf(bytes)));
  return 0;
}
