#include "bankimport/statement_file.h"

#include <algorithm>
#include <span>

#include "bankimport/bank_text.h"
#include "bankimport/camt_reader.h"
#include "bankimport/csv_reader.h"
#include "bankimport/mt940_reader.h"
#include "files/dos_error.h"
#include "files/record_file.h"
#include "platform/cp437.h"

namespace bankimport {

std::string_view formatName(StatementFormat format) {
  switch (format) {
    case StatementFormat::Camt: return "camt";
    case StatementFormat::Mt940: return "MT940";
    case StatementFormat::Csv: break;
  }
  return "CSV";
}

StatementFormat formatOf(std::string_view content) {
  if (looksLikeCamt(content)) return StatementFormat::Camt;
  if (looksLikeMt940(content)) return StatementFormat::Mt940;
  return StatementFormat::Csv;
}

std::optional<ReadError> readStatementText(std::string_view content, const CsvLayout* csvRules, StatementSink& sink) {
  if (csvRules != nullptr) return readCsv(content, csvRules, sink);
  switch (formatOf(content)) {
    case StatementFormat::Camt: return readCamt(content, sink);
    case StatementFormat::Mt940: {
      const ReadResult read = readMt940(utf8TextOf(content));
      if (!read.error) replay(read, sink);
      return read.error;
    }
    case StatementFormat::Csv: break;
  }
  return readCsv(content, nullptr, sink);
}

namespace {

// What an XML or CSV file is read in at a time.
constexpr std::size_t kBlockBytes = 1 << 20;

std::optional<ReadError> failure(std::string text) { return ReadError{0, {}, std::move(text)}; }
std::optional<ReadError> systemFailure() { return failure(cp437::toUtf8(files::dosErrorReason())); }

// The file opened for reading and its size, or why not.
std::optional<ReadError> openBankFile(const std::string& hostPath, files::RecordFile& file, std::size_t& size) {
  if (!file.openHostRead(hostPath)) return systemFailure();
  const long bytes = file.sizeInBytes();
  if (bytes < 0) return systemFailure();
  if (bytes > kMaxStatementFileBytes) return failure("Datei zu groß");
  size = static_cast<std::size_t>(bytes);
  return std::nullopt;
}

// Reads up to size bytes from the file onto the end of bytes.
bool readOn(files::RecordFile& file, std::string& bytes, std::size_t size) {
  const std::size_t before = bytes.size();
  bytes.resize(before + size);
  std::size_t n = 0;
  const bool read = file.readSome(std::span(reinterpret_cast<std::uint8_t*>(bytes.data() + before), size), n);
  bytes.resize(before + n);
  return read;
}

// Reads up to size bytes from the file into block, which keeps its largest
// size so that no read clears memory first; read is what was read.
bool readBlock(files::RecordFile& file, std::string& block, std::size_t size, std::string_view& read) {
  if (block.size() < size) block.resize(size);
  std::size_t n = 0;
  const bool done = file.readSome(std::span(reinterpret_cast<std::uint8_t*>(block.data()), size), n);
  read = std::string_view(block.data(), n);
  return done;
}

// A CSV file read from its start as often as the reader needs, block by
// block, at most the size it had when it was opened.
class CsvFile final : public CsvSource {
 public:
  CsvFile(files::RecordFile& file, std::size_t size) : file_(file), size_(size) {}
  std::optional<ReadError> restart() override {
    if (!file_.seek(0)) return systemFailure();
    left_ = size_;
    return std::nullopt;
  }
  std::optional<ReadError> next(std::string_view& piece) override {
    piece = {};
    if (left_ > 0 && !readBlock(file_, block_, std::min(left_, kBlockBytes), piece)) return systemFailure();
    left_ = piece.empty() ? 0 : left_ - piece.size();  // a file that became shorter ends there
    return std::nullopt;
  }

 private:
  files::RecordFile& file_;
  std::size_t size_, left_ = 0;
  std::string block_;
};

}  // namespace

FileBytes readBankFile(const std::string& hostPath) {
  files::RecordFile file(1);
  std::size_t size = 0;
  if (auto error = openBankFile(hostPath, file, size)) return {{}, std::move(error)};
  std::string bytes;
  if (!readOn(file, bytes, size)) return {{}, systemFailure()};
  if (bytes.empty()) return {{}, failure("Datei ist leer")};
  return {std::move(bytes), std::nullopt};
}

FileRead readStatementFile(const std::string& hostPath, const CsvLayout* csvRules, StatementSink& sink) {
  files::RecordFile file(1);
  std::size_t size = 0;
  if (auto error = openBankFile(hostPath, file, size)) return {StatementFormat::Csv, std::move(error)};
  std::string block;
  std::string_view piece;
  if (!readBlock(file, block, std::min(size, kBlockBytes), piece)) return {StatementFormat::Csv, systemFailure()};
  if (piece.empty()) return {StatementFormat::Csv, failure("Datei ist leer")};
  const StatementFormat format = csvRules != nullptr ? StatementFormat::Csv : formatOf(piece);
  if (format == StatementFormat::Csv) {
    CsvFile csv(file, size);
    return {format, readCsv(csv, csvRules, sink)};
  }
  if (format == StatementFormat::Mt940) {
    std::string bytes(piece);
    if (bytes.size() < size && !readOn(file, bytes, size - bytes.size())) return {format, systemFailure()};
    return {format, readStatementText(bytes, csvRules, sink)};
  }
  CamtInput input(sink);
  for (std::size_t left = size - piece.size(); input.read(piece, left == 0) && left > 0;) {
    if (!readBlock(file, block, std::min(left, kBlockBytes), piece)) return {format, systemFailure()};
    if (piece.empty()) left = 0;  // the file became shorter while it was read
    left -= std::min(left, piece.size());
  }
  return {format, input.error()};
}

}  // namespace bankimport
