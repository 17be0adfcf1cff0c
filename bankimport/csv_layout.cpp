/*
 * Reads a rules text into a CsvLayout. parseCsvRules cuts it into lines, drops comments and
 * blanks, and passes each key and value to apply, which looks among the column keys first and then
 * among the other settings. The first line that can't be applied ends the reading with its number,
 * and the layout read so far is dropped.
 */
#include "bankimport/csv_layout.h"

#include <array>

namespace bankimport {

namespace {

std::string_view trimmed(std::string_view text) {
  // "\r" counts as a blank, so files with "\r\n" line ends read the same.
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r')) {
    text.remove_prefix(1);
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

std::string lowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    // Only A to Z change; the bytes of umlauts stay as they are, whatever the locale.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::optional<int> numberOf(std::string_view text) {
  // Four digits at most, so n stays below 10000 and can't overflow.
  if (text.empty() || text.size() > 4) return std::nullopt;
  int n = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

CsvColumn columnOf(std::string_view value) {
  // "3" is the third column. "0", "12345" and anything with a letter are taken as header names; an
  // empty value gives a column that is not given().
  if (const auto n = numberOf(value); n && *n > 0) return {*n, {}};
  return {0, std::string(value)};
}

struct ColumnKey {
  std::string_view key;
  CsvColumn CsvLayout::*column;
};

// The size must match the list: missing entries would be filled with an empty key and a null
// member pointer, which a line like "=x" would then reach.
constexpr std::array<ColumnKey, 12> kColumnKeys = {{
    {"datum", &CsvLayout::date},
    {"valuta", &CsvLayout::valueDate},
    {"betrag", &CsvLayout::amount},
    {"text", &CsvLayout::purpose},
    {"name", &CsvLayout::counterparty},
    {"buchungstext", &CsvLayout::bookingText},
    {"waehrung", &CsvLayout::currency},
    {"status", &CsvLayout::status},
    {"konto", &CsvLayout::ownAccount},
    {"sollhaben", &CsvLayout::debitCredit},
    {"empfaenger", &CsvLayout::payee},
    {"auftraggeber", &CsvLayout::payer},
}};

// Applies one "key = value"; false when the key or the value is unknown.
bool apply(CsvLayout& layout, const std::string& key, std::string_view value) {
  for (const ColumnKey& c : kColumnKeys) {
    if (key == c.key) {
      layout.*c.column = columnOf(value);
      // False for an empty value, so "datum =" is refused.
      return (layout.*c.column).given();
    }
  }
  // Words are compared in lower case; marks and column names use value as written.
  const std::string lower = lowerAscii(value);
  if (key == "trennzeichen") {
    if (lower == "tab") {
      layout.separator = '\t';
    } else if (value.size() == 1 && (value == ";" || value == "," || value == "|")) {
      layout.separator = value[0];
    } else {
      return false;
    }
    return true;
  }
  if (key == "kopfzeile") {
    if (lower != "ja" && lower != "nein") return false;
    layout.header = lower == "ja";
    return true;
  }
  if (key == "ueberspringen") {
    const auto n = numberOf(value);
    if (!n) return false;
    layout.skipLines = *n;
    return true;
  }
  if (key == "dezimalzeichen") {
    if (value != "," && value != ".") return false;
    layout.decimalMark = value[0];
    return true;
  }
  if (key == "datumsform") {
    // Both spellings give the same form; the length of the year makes no difference here.
    if (lower == "tt.mm.jjjj" || lower == "tt.mm.jj") {
      layout.dateForm = DateForm::DayMonthYear;
    } else if (lower == "jjjj-mm-tt") {
      layout.dateForm = DateForm::YearMonthDay;
    } else if (lower == "jjmmtt") {
      layout.dateForm = DateForm::Compact;
    } else {
      return false;
    }
    return true;
  }
  if (key == "vorzeichen") {
    if (lower != "normal" && lower != "umgekehrt") return false;
    layout.reversedSign = lower == "umgekehrt";
    return true;
  }
  if (key == "soll") {
    // Kept in its upper and lower case.
    layout.debitMark = std::string(value);
    return !value.empty();
  }
  if (key == "kodierung") {
    if (lower == "utf-8") {
      layout.encoding = CsvLayout::Encoding::Utf8;
    } else if (lower == "windows-1252") {
      layout.encoding = CsvLayout::Encoding::Windows1252;
    } else if (lower == "auto") {
      layout.encoding = CsvLayout::Encoding::Detect;
    } else {
      return false;
    }
    return true;
  }
  return false;
}

}  // namespace

std::optional<CsvLayout> parseCsvRules(std::string_view text, ReadError& error) {
  CsvLayout layout;
  long number = 0;
  // "<=" lets an empty last line through, which is then skipped: for "a=1\n" at goes 0, 4, 5 and
  // the loop ends at 5.
  for (std::size_t at = 0; at <= text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    // Counted before blank and comment lines are skipped, so that the number in an error fits the
    // file.
    ++number;
    // Cuts at the first "#" wherever it stands, so a value can't contain one.
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    line = trimmed(line);
    if (line.empty()) continue;
    // The first "=" divides, so the value may contain more of them.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      error = {number, {}, "Regel ohne \"=\": " + std::string(line)};
      return std::nullopt;
    }
    const std::string key = lowerAscii(trimmed(line.substr(0, equals)));
    const std::string_view value = trimmed(line.substr(equals + 1));
    // A key given twice is no fault; the later line wins.
    if (!apply(layout, key, value)) {
      error = {number, {}, "unbekannte Regel oder ungültiger Wert: " + std::string(line)};
      return std::nullopt;
    }
  }
  if (!layout.date.given() || !layout.amount.given()) {
    error = {0, {}, "die Regeln brauchen \"datum\" und \"betrag\""};
    return std::nullopt;
  }
  return layout;
}

}  // namespace bankimport
