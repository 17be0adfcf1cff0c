// The ISO 20022 statement reader (expat) and the mapping of its entries.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "bankimport/camt_reader.h"
#include "tests/fuzz/statement_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::checkStatements(bankimport::readCamt(std::string_view(reinterpret_cast<const char*>(data), size)));
  return 0;
}
