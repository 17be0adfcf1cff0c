/*
 * Turns the header or one statement row into a CSV line appended to the caller's string. Both walk
 * the same column table through one helper, so their fields agree in number and order. The kind of
 * each cell decides how it is written; file texts are converted to UTF-8 first and then quoted in
 * place at the end of the output.
 */
#include "export/csv_rows.h"

#include <algorithm>

#include "export/export_text.h"
#include "records/amount_text.h"

namespace exporter {

namespace {

// DD.MM.YYYY of digits.
bool isStoredDate(std::string_view date) {
  // Only the shape is tested, not the calendar: 99.99.2000 passes. The shape is what the fixed
  // positions cut out by appendDate depend on.
  static constexpr std::size_t kDigits[] = {0, 1, 3, 4, 6, 7, 8, 9};
  return date.size() == 10 && date[2] == '.' && date[5] == '.' &&
         std::all_of(std::begin(kDigits), std::end(kDigits),
                     [&](std::size_t i) { return date[i] >= '0' && date[i] <= '9'; });
}

// The field that starts at from in out, quoted when it must be.
void quoteFrom(std::string& out, std::size_t from, char separator) {
  // field is a view into out, so the quoted copy is built aside before out is cut back. With ';'
  // as separator, a;"b" becomes "a;""b""".
  const std::string_view field = std::string_view(out).substr(from);
  const auto special = [separator](char c) { return c == separator || c == '"' || c == '\r' || c == '\n'; };
  if (std::none_of(field.begin(), field.end(), special)) return;
  std::string quoted = "\"";
  for (const char c : field) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  out.resize(from);
  out += quoted;
}

// A text of the file as a field: with "'" before it in the spreadsheet form
// when it would start a formula.
void appendFileText(std::string& out, const CsvStyle& style, std::string_view text) {
  // Marks the field's start ahead of a guarding "'", so that quoting encloses it too. Line ends in
  // the text have become pictures by then.
  const std::size_t from = out.size();
  if (style.guardFormulas && !text.empty() && std::string_view("=+-@").find(text[0]) != std::string_view::npos)
    out += '\'';
  appendExportText(out, text);
  quoteFrom(out, from, style.separator);
}

void appendDate(std::string& out, const CsvStyle& style, std::string_view date) {
  // A date in another form goes out as ordinary text, unchanged in order and quoted if needed.
  if (!style.isoDates || !isStoredDate(date)) {
    appendFileText(out, style, date);
    return;
  }
  out.append(date.substr(6, 4)).append(1, '-').append(date.substr(3, 2)).append(1, '-').append(date.substr(0, 2));
}

void appendNumber(std::string& out, const CsvStyle& style, double value) {
  const std::size_t from = out.size();
  out += records::amountText(value, 0);
  // Replaces from this field on only, leaving dots in earlier fields alone. The number is not
  // quoted, so decimalComma needs a separator other than ','.
  if (style.decimalComma) std::replace(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(), '.', ',');
}

// Runs each on every column of the CSV, with the separator before all but
// the first.
template <class Each>
void forCsvColumns(std::string& out, char separator, Each each) {
  bool first = true;
  for (const reports::StatementColumn& c : reports::kStatementColumns) {
    // A column without a CSV heading is left out before the separator is written, so it leaves no
    // empty field.
    if (c.csvHeading.empty()) continue;
    if (!first) out += separator;
    first = false;
    each(c);
  }
}

}  // namespace

std::string csvHead(const CsvStyle& style) {
  // The mark has to be the very first bytes. Headings follow unconverted and unquoted, so they
  // must not contain the separator.
  std::string head = style.byteOrderMark ? "\xEF\xBB\xBF" : "";
  forCsvColumns(head, style.separator, [&](const reports::StatementColumn& c) { head += c.csvHeading; });
  return head + "\r\n";
}

void appendCsvRow(std::string& out, const CsvStyle& style, const reports::StatementRow& row) {
  forCsvColumns(out, style.separator, [&](const reports::StatementColumn& c) {
    const reports::Cell cell = reports::statementCell(c.field, row);
    switch (cell.kind) {
      // Nothing is written, but the separators around it stay, so later fields keep their columns.
      case reports::Cell::Kind::Empty:
      case reports::Cell::Kind::Rule: break;
      case reports::Cell::Kind::Text: appendFileText(out, style, cell.text); break;
      case reports::Cell::Kind::Number: reports::appendCell(out, {}, cell); break;
      case reports::Cell::Kind::Date: appendDate(out, style, cell.text); break;
      case reports::Cell::Kind::Amount:
      case reports::Cell::Kind::Signed: appendNumber(out, style, cell.signedAmount()); break;
    }
  });
  out += "\r\n";
}

}  // namespace exporter
