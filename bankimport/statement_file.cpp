#include "bankimport/statement_file.h"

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

ReadResult readStatementText(std::string_view content, const CsvLayout* csvRules) {
  if (csvRules != nullptr) return readCsv(content, csvRules);
  switch (formatOf(content)) {
    case StatementFormat::Camt: return readCamt(content);
    case StatementFormat::Mt940: return readMt940(utf8TextOf(content));
    case StatementFormat::Csv: break;
  }
  return readCsv(content, nullptr);
}

FileBytes readBankFile(const std::string& hostPath) {
  files::RecordFile file(1);
  const auto failure = [](std::string text) { return FileBytes{{}, ReadError{0, {}, std::move(text)}}; };
  if (!file.openHostRead(hostPath)) return failure(cp437::toUtf8(files::dosErrorReason()));
  const long size = file.sizeInBytes();
  if (size < 0) return failure(cp437::toUtf8(files::dosErrorReason()));
  if (size > kMaxStatementFileBytes) return failure("Datei zu groß");
  std::string bytes(static_cast<std::size_t>(size), '\0');
  std::size_t n = 0;
  if (!file.readSome(std::span(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()), n)) {
    return failure(cp437::toUtf8(files::dosErrorReason()));
  }
  bytes.resize(n);
  if (n == 0) return failure("Datei ist leer");
  return {std::move(bytes), std::nullopt};
}

ReadResult readStatementFile(const std::string& hostPath, const CsvLayout* csvRules) {
  FileBytes file = readBankFile(hostPath);
  if (file.error) return {{}, file.error};
  return readStatementText(file.bytes, csvRules);
}

}  // namespace bankimport
