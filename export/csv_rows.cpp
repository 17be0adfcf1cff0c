#include "export/csv_rows.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "export/export_text.h"
#include "records/amount_text.h"
#include "text/booking_type_words.h"

namespace exporter {

namespace {

// DD.MM.YYYY of digits.
bool isStoredDate(std::string_view date) {
  static constexpr std::size_t kDigits[] = {0, 1, 3, 4, 6, 7, 8, 9};
  return date.size() == 10 && date[2] == '.' && date[5] == '.' &&
         std::all_of(std::begin(kDigits), std::end(kDigits),
                     [&](std::size_t i) { return date[i] >= '0' && date[i] <= '9'; });
}

// The field that starts at from in out, quoted when it must be.
void quoteFrom(std::string& out, std::size_t from, char separator) {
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
  const std::size_t from = out.size();
  if (style.guardFormulas && !text.empty() && std::string_view("=+-@").find(text[0]) != std::string_view::npos)
    out += '\'';
  appendExportText(out, text);
  quoteFrom(out, from, style.separator);
}

void appendDate(std::string& out, const CsvStyle& style, std::string_view date) {
  if (!style.isoDates || !isStoredDate(date)) {
    appendFileText(out, style, date);
    return;
  }
  out.append(date.substr(6, 4)).append(1, '-').append(date.substr(3, 2)).append(1, '-').append(date.substr(0, 2));
}

void appendNumber(std::string& out, const CsvStyle& style, double value) {
  const std::size_t from = out.size();
  out += records::amountText(value, 0);
  if (style.decimalComma) std::replace(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(), '.', ',');
}

}  // namespace

std::string csvHead(const CsvStyle& style) {
  std::string head = style.byteOrderMark ? "\xEF\xBB\xBF" : "";
  const std::string_view names[] = {"Nr", "Datum", "Buchungstext", "Buchungsart", "Markiert", "Betrag", "Saldo"};
  for (std::size_t i = 0; i < std::size(names); ++i) {
    if (i > 0) head += style.separator;
    head += names[i];
  }
  return head + "\r\n";
}

void appendCsvRow(std::string& out, const CsvStyle& style, int position, const account::Booking& booking,
                  double balance) {
  // A booking counts as a credit when its sign is "+", as the statement
  // counts it, so that the amounts add up to the balances.
  const double amount = booking.sign == "+" ? booking.amount : -booking.amount;
  const char code = booking.typeCode();
  std::array<char, 16> digits;
  out.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), position).ptr);
  out += style.separator;
  appendDate(out, style, booking.date);
  out += style.separator;
  appendFileText(out, style, booking.text);
  out += style.separator;
  const std::size_t typeFrom = out.size();
  appendExportText(out, fields::typeNameOfCode(code));
  quoteFrom(out, typeFrom, style.separator);
  out += style.separator;
  out += account::isMarkedCode(code) ? "ja" : "nein";
  out += style.separator;
  appendNumber(out, style, amount);
  out += style.separator;
  appendNumber(out, style, balance);
  out += "\r\n";
}

}  // namespace exporter
