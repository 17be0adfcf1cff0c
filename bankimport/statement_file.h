// A statement file read whatever its format, which is told from the
// content: ISO 20022 XML, MT940 or CSV.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "bankimport/csv_layout.h"
#include "bankimport/statement.h"

namespace bankimport {

// Larger files are refused before they are read.
inline constexpr long kMaxStatementFileBytes = 512L * 1024 * 1024;

enum class StatementFormat { Camt, Mt940, Csv };

// "camt", "MT940", "CSV".
std::string_view formatName(StatementFormat format);

StatementFormat formatOf(std::string_view content);

// The statements in the bytes of a file told to the sink; csvRules, when
// given, is the layout of a CSV file. Why they cannot be read, or nothing.
std::optional<ReadError> readStatementText(std::string_view content, const CsvLayout* csvRules, StatementSink& sink);

// The bytes of the file at hostPath (a path of this machine), or why it
// cannot be read: not a regular file, unreadable, empty or too large.
struct FileBytes {
  std::string bytes;
  std::optional<ReadError> error;
};
FileBytes readBankFile(const std::string& hostPath);

// The statements of the file at hostPath (a path of this machine) told to
// the sink, and the file's format. A file that is not a regular file,
// cannot be read, is empty or too large is an error with the system's
// text. XML and CSV files are read block by block, so that their size
// costs no memory (a CSV file more than once); MT940 files whole.
struct FileRead {
  StatementFormat format = StatementFormat::Csv;
  std::optional<ReadError> error;
};
FileRead readStatementFile(const std::string& hostPath, const CsvLayout* csvRules, StatementSink& sink);

}  // namespace bankimport
