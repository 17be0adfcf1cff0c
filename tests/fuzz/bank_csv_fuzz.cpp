// The bank CSV reader, once with the columns found from the header and
// once through a rules file made of the input's first line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "bankimport/csv_layout.h"
#include "bankimport/csv_reader.h"
#include "tests/fuzz/statement_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fuzzing::checkStatements(bankimport::readCsv(bytes, nullptr));
  const std::size_t end = bytes.find('\n');
  std::string rules(bytes.substr(0, end));
  for (char& c : rules) c = c == '|' ? '\n' : c;
  bankimport::ReadError error;
  if (const auto layout = bankimport::parseCsvRules(rules, error)) {
    fuzzing::checkStatements(bankimport::readCsv(end == std::string_view::npos ? "" : bytes.substr(end + 1), &*layout));
  }
  return 0;
}
