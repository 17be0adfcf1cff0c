#include "export/csv_rows.h"

#include <algorithm>

#include "export/export_text.h"
#include "records/amount_text.h"
#include "text/booking_type_words.h"

namespace exporter {

namespace {

// DD.MM.YYYY as YYYY-MM-DD; any other text as it is.
std::string isoDate(const std::string& date) {
  static constexpr std::size_t kDigits[] = {0, 1, 3, 4, 6, 7, 8, 9};
  const bool wellFormed = date.size() == 10 && date[2] == '.' && date[5] == '.' &&
                          std::all_of(std::begin(kDigits), std::end(kDigits),
                                      [&](std::size_t i) { return date[i] >= '0' && date[i] <= '9'; });
  if (!wellFormed) return date;
  return date.substr(6, 4) + "-" + date.substr(3, 2) + "-" + date.substr(0, 2);
}

std::string number(const CsvStyle& style, double value) {
  std::string text = records::amountText(value, 0);
  if (style.decimalComma) std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

std::string guarded(const CsvStyle& style, std::string text) {
  if (style.guardFormulas && !text.empty() && std::string_view("=+-@").find(text[0]) != std::string_view::npos) {
    text.insert(0, 1, '\'');
  }
  return text;
}

}  // namespace

std::string csvField(std::string_view utf8, char separator) {
  if (utf8.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string_view::npos) return std::string(utf8);
  std::string out = "\"";
  for (const char c : utf8) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

std::string csvHead(const CsvStyle& style) {
  std::string head = style.byteOrderMark ? "\xEF\xBB\xBF" : "";
  const std::string_view names[] = {"Nr", "Datum", "Buchungstext", "Buchungsart", "Markiert", "Betrag", "Saldo"};
  for (std::size_t i = 0; i < std::size(names); ++i) {
    if (i > 0) head += style.separator;
    head += names[i];
  }
  return head + "\r\n";
}

std::string csvRow(const CsvStyle& style, int position, const account::Booking& booking, double balance) {
  // A booking counts as a credit when its sign is "+", as the statement
  // counts it, so that the amounts add up to the balances.
  const double amount = booking.sign == "+" ? booking.amount : -booking.amount;
  const char code = booking.typeCode();
  const std::string fields[] = {
      std::to_string(position),
      guarded(style, style.isoDates ? isoDate(exportText(booking.date)) : exportText(booking.date)),
      guarded(style, exportText(booking.text)),
      exportText(fields::typeNameOfCode(code)),
      account::isMarkedCode(code) ? "ja" : "nein",
      number(style, amount),
      number(style, balance),
  };
  std::string row;
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    if (i > 0) row += style.separator;
    row += csvField(fields[i], style.separator);
  }
  return row + "\r\n";
}

}  // namespace exporter
