// Bank statements as CSV files: one row per entry after a header row.
#pragma once

#include <optional>
#include <string_view>

#include "bankimport/csv_layout.h"
#include "bankimport/statement.h"

namespace bankimport {

// The entries of the file (its bytes, UTF-8 or Windows-1252). Without a
// layout the header row is the first row that names a date column
// (Buchungstag, Buchungsdatum, ...) and an amount column (Betrag, ...);
// rows before it are the bank's notes on the account. Rows of empty cells
// are passed over; any other row that is not an entry is an error with its
// line.
ReadResult readCsv(std::string_view bytes, const CsvLayout* layout);
// The same told to the sink row by row; why the file is refused, or nothing.
std::optional<ReadError> readCsv(std::string_view bytes, const CsvLayout* layout, StatementSink& sink);

// The bytes of a CSV file, read from the start as often as the reader
// needs: to tell the encoding, to find the header and the decimal mark,
// and for the entries.
class CsvSource {
 public:
  // Back to the first byte; why not, or nothing.
  virtual std::optional<ReadError> restart() = 0;
  // The next piece of the bytes, empty at the end (the first holds at
  // least three bytes, where there are, for the byte order mark); why it
  // cannot be read, or nothing.
  virtual std::optional<ReadError> next(std::string_view& piece) = 0;

 protected:
  CsvSource() = default;
  CsvSource(const CsvSource&) = default;
  CsvSource& operator=(const CsvSource&) = default;
  ~CsvSource() = default;
};

// The entries of the bytes the source gives, told to the sink row by row,
// so that the file need not be in memory whole.
std::optional<ReadError> readCsv(CsvSource& source, const CsvLayout* layout, StatementSink& sink);

}  // namespace bankimport
