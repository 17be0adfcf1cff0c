// The ISO 20022 statement reader (expat) and the mapping of its entries;
// the document read in pieces tells the same as read whole.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "bankimport/camt_reader.h"
#include "tests/fuzz/statement_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const bankimport::ReadResult whole = bankimport::readCamt(bytes);
  fuzzing::checkStatements(whole);
  bankimport::StatementCollector collector;
  bankimport::CamtInput input(collector);
  const auto pieces = fuzzing::piecesOf(bytes);
  for (std::size_t i = 0; i < pieces.size() && input.read(pieces[i], i + 1 == pieces.size()); ++i) {
  }
  fuzzing::checkSame(whole, collector.result(input.error()));
  return 0;
}
