// The rows of an account as comma-separated values (RFC 4180: CR LF after
// every row, a field quoted when it holds the separator, a quote or a line
// end, quotes doubled), UTF-8, with a header row. The spreadsheet form for
// German spreadsheets separates with ";", writes decimal commas and dates
// as stored, starts with a byte order mark (so the spreadsheet takes the
// file as UTF-8) and puts a "'" before a text or a date of the file that
// would start a formula.
#pragma once

#include <string>
#include <string_view>

#include "reports/statement_columns.h"

namespace exporter {

struct CsvStyle {
  char separator = ',';
  bool decimalComma = false;
  bool isoDates = true;  // 03.05.1995 as 1995-05-03
  bool byteOrderMark = false;
  bool guardFormulas = false;  // "'" before a text starting with = + - @
};

inline constexpr CsvStyle kPlainCsv{};
inline constexpr CsvStyle kSpreadsheetCsv{';', true, false, true, true};

// What the output starts with: the byte order mark if any and the header row.
std::string csvHead(const CsvStyle& style);

// Appends to out the row of the statement's CSV columns.
void appendCsvRow(std::string& out, const CsvStyle& style, const reports::StatementRow& row);

}  // namespace exporter
