#include "bankimport/csv_reader.h"

#include <array>
#include <string>
#include <vector>

#include "bankimport/bank_text.h"
#include "bankimport/bank_values.h"

namespace bankimport {

namespace {

// A row of cells; its texts are kept from row to row for their memory.
class Row {
 public:
  long line = 0;

  std::size_t size() const { return size_; }
  const std::string& operator[](std::size_t i) const { return cells_[i]; }
  void clear() { size_ = 0; }
  // A new empty cell at the end.
  std::string& add() {
    if (size_ == cells_.size()) cells_.emplace_back();
    std::string& cell = cells_[size_++];
    cell.clear();
    return cell;
  }

 private:
  std::vector<std::string> cells_;
  std::size_t size_ = 0;
};

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

void trim(std::string& text) {
  const std::string_view kept = trimmed(text);
  if (kept.size() == text.size()) return;
  text.erase(0, static_cast<std::size_t>(kept.data() - text.data()));
  text.resize(kept.size());
}

// The first line of the text (without its end).
std::string_view firstLine(std::string_view text) { return text.substr(0, text.find('\n')); }

char separatorOf(std::string_view line) {
  std::array<std::pair<char, int>, 3> counts = {{{';', 0}, {',', 0}, {'\t', 0}}};
  bool quoted = false;
  for (const char c : line) {
    if (c == '"') quoted = !quoted;
    for (auto& [sep, n] : counts) n += !quoted && c == sep;
  }
  auto best = counts[0];
  for (const auto& c : counts) {
    if (c.second > best.second) best = c;
  }
  return best.first;
}

// The rows of a text one after the other: cells split at the separator
// outside quotes, a quote in a quoted cell doubled, line ends inside quotes
// kept.
class RowReader {
 public:
  RowReader(std::string_view text, char separator) : text_(text), separator_(separator) {}

  // The next row; false at the end of the text, with error set when a
  // quote is not closed there.
  bool next(Row& row, std::optional<ReadError>& error) {
    row.clear();
    row.line = line_;
    std::string* cell = &row.add();
    bool quoted = false, wasQuoted = false;
    const auto endCell = [&] {
      if (!wasQuoted) trim(*cell);
      wasQuoted = false;
    };
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (quoted) {
        if (c == '"' && at_ < text_.size() && text_[at_] == '"') {
          *cell += '"';
          ++at_;
        } else if (c == '"') {
          quoted = false;
        } else {
          if (c == '\n') ++line_;
          if (c != '\r') *cell += c;
        }
      } else if (c == '"' && trimmed(*cell).empty()) {
        cell->clear();
        quoted = wasQuoted = true;
      } else if (c == separator_) {
        endCell();
        cell = &row.add();
      } else if (c == '\n') {
        endCell();
        ++line_;
        return true;
      } else if (c != '\r') {
        *cell += c;
      }
    }
    if (quoted) {
      error = ReadError{row.line, {}, "Anführungszeichen nicht geschlossen"};
      return false;
    }
    if (cell->empty() && row.size() == 1) return false;
    endCell();
    return true;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  char separator_;
  long line_ = 1;
};

bool isEmptyRow(const Row& row) {
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (!trimmed(row[i]).empty()) return false;
  }
  return true;
}

// A header name as compared: lower case, umlauts spelt out, only letters
// and digits ("Empfänger/Auftraggeber" gives "empfaengerauftraggeber").
std::string nameKey(std::string_view utf8) {
  std::string key;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c >= 'A' && c <= 'Z') {
      key += static_cast<char>(c - 'A' + 'a');
    } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      key += static_cast<char>(c);
    } else if (c == 0xC3 && i + 1 < utf8.size()) {
      const auto d = static_cast<unsigned char>(utf8[++i]);
      if (d == 0xA4 || d == 0x84) key += "ae";
      if (d == 0xB6 || d == 0x96) key += "oe";
      if (d == 0xBC || d == 0x9C) key += "ue";
      if (d == 0x9F) key += "ss";
    }
  }
  return key;
}

struct KnownColumn {
  CsvColumn CsvLayout::*column;
  std::vector<std::string_view> names;  // an entry ending in "*" matches the start
};

const std::vector<KnownColumn>& knownColumns() {
  static const std::vector<KnownColumn> known = {
      {&CsvLayout::date, {"buchungstag", "buchungsdatum", "buchung", "datum"}},
      {&CsvLayout::valueDate, {"valutadatum", "valuta", "wertstellung*", "wertstellungsdatum"}},
      {&CsvLayout::amount, {"betrag*", "umsatz*"}},
      {&CsvLayout::purpose, {"verwendungszweck", "buchungsdetails", "beschreibung"}},
      {&CsvLayout::counterparty,
       {"beguenstigterzahlungspflichtiger", "empfaengerauftraggeber", "auftraggeberempfaenger",
        "auftraggeberbeguenstigter", "zahlungspflichtigerempfaenger", "name", "gegenkonto*name"}},
      {&CsvLayout::payee, {"empfaenger", "zahlungsempfaenger", "beguenstigter"}},
      {&CsvLayout::payer, {"auftraggeber", "zahlungspflichtiger"}},
      {&CsvLayout::bookingText, {"buchungstext", "umsatzart", "vorgang", "buchungsart"}},
      {&CsvLayout::currency, {"waehrung"}},
      {&CsvLayout::status, {"info", "status"}},
      {&CsvLayout::ownAccount, {"auftragskonto"}},
  };
  return known;
}

bool nameMatches(const std::string& key, std::string_view pattern) {
  if (pattern.ends_with('*')) return key.starts_with(pattern.substr(0, pattern.size() - 1));
  return key == pattern;
}

// The layout the header row names; nothing when it names no date or amount.
std::optional<CsvLayout> layoutOfHeader(const Row& header) {
  CsvLayout layout;
  for (const KnownColumn& known : knownColumns()) {
    for (const std::string_view pattern : known.names) {
      if ((layout.*known.column).given()) break;
      for (std::size_t i = 0; i < header.size(); ++i) {
        if (nameMatches(nameKey(header[i]), pattern)) {
          layout.*known.column = {static_cast<int>(i + 1), {}};
          break;
        }
      }
    }
  }
  if (!layout.date.given() || !layout.amount.given()) return std::nullopt;
  return layout;
}

// The column numbers of names in the rules, found in the header row.
bool resolveNames(CsvLayout& layout, const Row* header, std::optional<ReadError>& error) {
  for (CsvColumn* c :
       {&layout.date, &layout.valueDate, &layout.amount, &layout.purpose, &layout.counterparty, &layout.bookingText,
        &layout.currency, &layout.status, &layout.ownAccount, &layout.debitCredit, &layout.payee, &layout.payer}) {
    if (c->name.empty()) continue;
    if (header != nullptr) {
      for (std::size_t i = 0; i < header->size(); ++i) {
        if (nameKey((*header)[i]) == nameKey(c->name)) c->number = static_cast<int>(i + 1);
      }
    }
    if (c->number == 0) {
      error = ReadError{header ? header->line : 0, {}, "Spalte \"" + c->name + "\" nicht in der Kopfzeile"};
      return false;
    }
  }
  return true;
}

std::string_view cellOf(const Row& row, const CsvColumn& column) {
  if (column.number <= 0 || static_cast<std::size_t>(column.number) > row.size()) return {};
  return row[static_cast<std::size_t>(column.number) - 1];
}

// The decimal mark of the amounts in the rows after the first ones: ","
// when an amount ends in a comma and one or two digits, "." when one ends
// so with a point, else ",". The first such amount tells.
char decimalMarkOf(RowReader rows, std::size_t first, const CsvColumn& amount) {
  Row row;
  std::optional<ReadError> ignored;
  for (std::size_t i = 0; rows.next(row, ignored); ++i) {
    if (i < first) continue;
    const std::string_view a = trimmed(cellOf(row, amount));
    for (const char mark : {',', '.'}) {
      const std::size_t at = a.rfind(mark);
      if (at != std::string_view::npos && a.size() - at - 1 >= 1 && a.size() - at - 1 <= 2 &&
          a.find_first_not_of("0123456789", at + 1) == std::string_view::npos) {
        return mark;
      }
    }
  }
  return ',';
}

std::optional<std::string> dateOf(std::string_view text, const std::optional<DateForm>& form) {
  if (form) return parseBankDate(text, *form);
  const std::string_view t = trimmed(text);
  return parseBankDate(t, t.size() >= 10 && t[4] == '-' ? DateForm::YearMonthDay : DateForm::DayMonthYear);
}

bool contains(std::string_view text, std::string_view part) { return nameKey(text).find(part) != std::string::npos; }

}  // namespace

std::optional<ReadError> readCsv(std::string_view bytes, const CsvLayout* given, StatementSink& sink) {
  std::string converted;
  std::string_view text;
  const CsvLayout::Encoding encoding = given ? given->encoding : CsvLayout::Encoding::Detect;
  if (encoding == CsvLayout::Encoding::Windows1252) {
    converted = utf8OfWindows1252(bytes);
    text = converted;
  } else if (encoding == CsvLayout::Encoding::Utf8) {
    text = bytes.starts_with("\xEF\xBB\xBF") ? bytes.substr(3) : bytes;
  } else {
    text = utf8ViewOf(bytes, converted);
  }
  // Lines skipped by the rules come before the separator is looked for.
  std::string_view rest = text;
  long skipped = 0;
  for (int i = 0; given && i < given->skipLines && !rest.empty(); ++i, ++skipped) {
    const std::size_t end = rest.find('\n');
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  char separator = given && given->separator ? given->separator : '\0';
  std::string_view data;  // from the header row, or the first data row without one
  CsvLayout layout;
  std::size_t first = 0;  // the first data row
  std::optional<ReadError> error;
  Row row;
  if (given) {
    if (!separator) separator = separatorOf(firstLine(rest));
    data = rest;
    layout = *given;
    const bool header = given->header && RowReader(data, separator).next(row, error);
    if (error) {
      error->line += skipped;
      return error;
    }
    if (header) row.line += skipped;
    if (!resolveNames(layout, header ? &row : nullptr, error)) return error;
    first = given->header ? 1 : 0;
  } else {
    // The header: the first line that names a date and an amount, with
    // the separator that line uses.
    std::optional<CsvLayout> found;
    for (std::size_t at = 0, line = 0; at < rest.size() && line < 50 && !found; ++line) {
      const std::string_view candidate = firstLine(rest.substr(at));
      separator = separatorOf(candidate);
      std::optional<ReadError> ignored;
      if (RowReader(candidate, separator).next(row, ignored)) found = layoutOfHeader(row);
      if (!found) at += candidate.size() + 1;
      if (found) {
        data = rest.substr(at);
        skipped = static_cast<long>(line);
      }
    }
    if (!found) return ReadError{1, {}, "keine Kopfzeile mit Buchungstag und Betrag gefunden"};
    layout = *found;
    first = 1;
  }
  const char decimal =
      layout.decimalMark ? layout.decimalMark : decimalMarkOf(RowReader(data, separator), first, layout.amount);
  Statement statement;
  StatementEntry e;  // kept from row to row for its memory
  RowReader rows(data, separator);
  for (std::size_t i = 0; rows.next(row, error); ++i) {
    if (i < first || isEmptyRow(row)) continue;
    const long line = row.line + skipped;
    const auto fail = [&](std::string why) { return ReadError{line, {}, std::move(why)}; };
    const std::string_view dateText = cellOf(row, layout.date), amountText = cellOf(row, layout.amount);
    const auto date = dateOf(dateText, layout.dateForm);
    if (!date) return fail("Buchungstag ungültig: \"" + std::string(dateText) + "\"");
    auto cents = parseAmountCents(amountText, decimal);
    if (!cents) return fail("Betrag ungültig: \"" + std::string(amountText) + "\"");
    e.bookingDate = *date;
    e.valueDate = dateOf(cellOf(row, layout.valueDate), layout.dateForm).value_or("");
    bool debit = layout.reversedSign ? *cents > 0 : *cents < 0;
    if (layout.debitCredit.given()) debit = trimmed(cellOf(row, layout.debitCredit)) == layout.debitMark;
    e.amountCents = *cents < 0 ? -*cents : *cents;
    e.debit = debit;
    e.purpose = cellOf(row, layout.purpose);
    e.counterparty = cellOf(row, layout.counterparty);
    if (e.counterparty.empty()) e.counterparty = cellOf(row, debit ? layout.payee : layout.payer);
    e.bookingText = cellOf(row, layout.bookingText);
    e.currency = trimmed(cellOf(row, layout.currency));
    if (e.currency.empty()) e.currency = "EUR";
    e.booked = !contains(cellOf(row, layout.status), "vorgemerkt") && !contains(cellOf(row, layout.status), "pending");
    e.line = line;
    const std::string_view own = trimmed(cellOf(row, layout.ownAccount));
    if (!own.empty()) {
      if (!statement.iban.empty() && statement.iban != own)
        return fail("Buchung eines anderen Kontos: " + std::string(own));
      statement.iban = own;
    }
    sink.entry(e);
  }
  if (error) {
    error->line += skipped;
    return error;
  }
  sink.statementEnd(statement);
  return std::nullopt;
}

ReadResult readCsv(std::string_view bytes, const CsvLayout* given) {
  StatementCollector collector;
  return collector.result(readCsv(bytes, given, collector));
}

}  // namespace bankimport
