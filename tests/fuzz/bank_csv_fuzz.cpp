// The bank CSV reader, once with the columns found from the header and
// once through a rules file made of the input's first line; each also with
// the bytes in pieces, which must tell the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bankimport/csv_layout.h"
#include "bankimport/csv_reader.h"
#include "tests/fuzz/statement_fuzz.h"

namespace {

class Pieces final : public bankimport::CsvSource {
 public:
  explicit Pieces(std::string_view bytes) : pieces_(fuzzing::piecesOf(bytes)) {}
  std::optional<bankimport::ReadError> restart() override {
    next_ = 0;
    return std::nullopt;
  }
  std::optional<bankimport::ReadError> next(std::string_view& piece) override {
    piece = next_ < pieces_.size() ? pieces_[next_++] : std::string_view();
    return std::nullopt;
  }

 private:
  std::vector<std::string_view> pieces_;
  std::size_t next_ = 0;
};

void check(std::string_view bytes, const bankimport::CsvLayout* layout) {
  const bankimport::ReadResult whole = bankimport::readCsv(bytes, layout);
  fuzzing::checkStatements(whole);
  Pieces pieces(bytes);
  bankimport::StatementCollector collector;
  const auto error = bankimport::readCsv(pieces, layout, collector);
  fuzzing::checkSame(whole, collector.result(error));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  check(bytes, nullptr);
  const std::size_t end = bytes.find('\n');
  std::string rules(bytes.substr(0, end));
  for (char& c : rules) c = c == '|' ? '\n' : c;
  bankimport::ReadError error;
  if (const auto layout = bankimport::parseCsvRules(rules, error)) {
    check(end == std::string_view::npos ? "" : bytes.substr(end + 1), &*layout);
  }
  return 0;
}
