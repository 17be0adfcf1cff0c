#include "bankimport/csv_reader.h"

#include <algorithm>
#include <array>
#include <optional>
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

// Rows of cells from a text given piece after piece: cells split at the
// separator outside quotes, a quote in a quoted cell doubled, line ends
// inside quotes kept. Each row goes to onRow as soon as it is complete;
// onRow returns false to stop.
class RowParser {
 public:
  explicit RowParser(char separator) : separator_(separator) {
    for (const char c : {'"', '\n', '\r'}) quotedStop_[static_cast<unsigned char>(c)] = true;
    stop_ = quotedStop_;
    stop_[static_cast<unsigned char>(separator)] = true;
    startRow();
  }

  // False once onRow has asked to stop.
  template <typename OnRow>
  bool feed(std::string_view text, OnRow&& onRow) {
    for (std::size_t i = 0; i < text.size();) {
      if (quoteSeen_) {  // the quote before ended the quoted part, or was doubled
        quoteSeen_ = false;
        if (text[i] == '"') {
          cell_->push_back('"');
          ++i;
          continue;
        }
        quoted_ = false;
      }
      // The characters before the next one that means something here go
      // into the cell as they are.
      const std::array<bool, 256>& stop = quoted_ ? quotedStop_ : stop_;
      std::size_t at = i;
      while (at < text.size() && !stop[static_cast<unsigned char>(text[at])]) ++at;
      cell_->append(text.data() + i, at - i);
      if (at == text.size()) break;
      const char c = text[at];
      i = at + 1;
      if (quoted_) {
        if (c == '"') {
          quoteSeen_ = true;
        } else if (c == '\n') {
          ++line_;
          cell_->push_back(c);
        }
      } else if (c == '"' && trimmed(*cell_).empty()) {
        cell_->clear();
        quoted_ = wasQuoted_ = true;
      } else if (c == separator_) {
        endCell();
        cell_ = &row_.add();
      } else if (c == '\n') {
        endCell();
        ++line_;
        if (!onRow(row_)) return false;
        startRow();
      } else if (c == '"') {
        cell_->push_back(c);
      }
    }
    return true;
  }

  // The end of the text: its last row when it has no line end; the error
  // of a quote not closed.
  template <typename OnRow>
  std::optional<ReadError> finish(OnRow&& onRow) {
    if (quoteSeen_) quoted_ = quoteSeen_ = false;
    if (quoted_) return ReadError{row_.line, {}, "Anführungszeichen nicht geschlossen"};
    if (cell_->empty() && row_.size() == 1) return std::nullopt;
    endCell();
    onRow(row_);
    return std::nullopt;
  }

 private:
  void startRow() {
    row_.clear();
    row_.line = line_;
    cell_ = &row_.add();
  }
  void endCell() {
    if (!wasQuoted_) trim(*cell_);
    wasQuoted_ = false;
  }

  char separator_;
  std::array<bool, 256> quotedStop_{}, stop_{};  // the characters that end a run, in quotes and outside
  Row row_;
  std::string* cell_ = nullptr;  // the last of row_, read now
  bool quoted_ = false, wasQuoted_ = false, quoteSeen_ = false;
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

// The decimal mark an amount shows: "," or "." when it ends in one and one
// or two digits; nothing otherwise.
std::optional<char> decimalMarkShown(std::string_view amount) {
  const std::string_view a = trimmed(amount);
  for (const char mark : {',', '.'}) {
    const std::size_t at = a.rfind(mark);
    if (at != std::string_view::npos && a.size() - at - 1 >= 1 && a.size() - at - 1 <= 2 &&
        a.find_first_not_of("0123456789", at + 1) == std::string_view::npos) {
      return mark;
    }
  }
  return std::nullopt;
}

std::optional<std::string> dateOf(std::string_view text, const std::optional<DateForm>& form) {
  if (form) return parseBankDate(text, *form);
  const std::string_view t = trimmed(text);
  return parseBankDate(t, t.size() >= 10 && t[4] == '-' ? DateForm::YearMonthDay : DateForm::DayMonthYear);
}

bool contains(std::string_view text, std::string_view part) { return nameKey(text).find(part) != std::string::npos; }

// The text of a CSV file in UTF-8, piece after piece from its start, as
// often as it is needed.
class CsvText {
 public:
  CsvText(CsvSource& source, CsvLayout::Encoding encoding) : source_(source), encoding_(encoding) {}

  // A text of unknown encoding is UTF-8 when all its bytes are, else
  // Windows-1252; the bytes are read once to tell. A byte order mark is
  // not part of the text unless it is Windows-1252 by the rules.
  std::optional<ReadError> decide() {
    stripMark_ = encoding_ != CsvLayout::Encoding::Windows1252;
    if (encoding_ != CsvLayout::Encoding::Detect) return std::nullopt;
    Utf8Check check;
    auto error = eachPiece([&](std::string_view bytes) {
      check.add(bytes);
      return true;
    });
    encoding_ = check.valid() ? CsvLayout::Encoding::Utf8 : CsvLayout::Encoding::Windows1252;
    return error;
  }

  // Each piece of the text from offset (in its bytes) on to use until it
  // returns false; why the file cannot be read, or nothing.
  template <typename Use>
  std::optional<ReadError> from(std::size_t offset, Use&& use) {
    return eachPiece([&](std::string_view bytes) {
      std::string_view text = bytes;
      if (encoding_ == CsvLayout::Encoding::Windows1252) {
        converted_ = utf8OfWindows1252(bytes);
        text = converted_;
      }
      const std::size_t skip = std::min(offset, text.size());
      offset -= skip;
      return skip == text.size() || use(text.substr(skip));
    });
  }

 private:
  // The file's bytes piece after piece, without the mark, to use until it
  // returns false.
  template <typename Use>
  std::optional<ReadError> eachPiece(Use&& use) {
    if (auto error = source_.restart()) return error;
    for (bool first = true;; first = false) {
      std::string_view piece;
      if (auto error = source_.next(piece)) return error;
      if (piece.empty()) return std::nullopt;
      if (first && stripMark_ && piece.starts_with("\xEF\xBB\xBF")) piece.remove_prefix(3);
      if (!use(piece)) return std::nullopt;
    }
  }

  CsvSource& source_;
  CsvLayout::Encoding encoding_;
  bool stripMark_ = true;
  std::string converted_;
};

// The whole file in memory as one piece.
class BytesSource final : public CsvSource {
 public:
  explicit BytesSource(std::string_view bytes) : bytes_(bytes) {}
  std::optional<ReadError> restart() override {
    given_ = false;
    return std::nullopt;
  }
  std::optional<ReadError> next(std::string_view& piece) override {
    piece = given_ ? std::string_view() : bytes_;
    given_ = true;
    return std::nullopt;
  }

 private:
  std::string_view bytes_;
  bool given_ = false;
};

}  // namespace

std::optional<ReadError> readCsv(CsvSource& source, const CsvLayout* given, StatementSink& sink) {
  CsvText text(source, given ? given->encoding : CsvLayout::Encoding::Detect);
  if (auto error = text.decide()) return error;
  // The head of the text: the lines the rules skip and the fifty after
  // them among which the header is looked for.
  const std::size_t headLines = static_cast<std::size_t>(given ? given->skipLines : 0) + 50;
  std::string head;
  std::size_t lineEnds = 0;
  if (auto error = text.from(0, [&](std::string_view piece) {
        head += piece;
        lineEnds += static_cast<std::size_t>(std::count(piece.begin(), piece.end(), '\n'));
        return lineEnds < headLines;
      })) {
    return error;
  }
  // Lines skipped by the rules come before the separator is looked for.
  std::string_view rest = head;
  long skipped = 0;
  for (int i = 0; given && i < given->skipLines && !rest.empty(); ++i, ++skipped) {
    const std::size_t end = rest.find('\n');
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  char separator = given && given->separator ? given->separator : '\0';
  std::size_t dataStart = head.size() - rest.size();  // the header row, or the first data row without one
  CsvLayout layout;
  std::size_t first = 0;  // rows before the first data row
  if (given) {
    if (!separator) separator = separatorOf(firstLine(rest));
    layout = *given;
    std::optional<Row> header;
    if (given->header) {
      RowParser parser(separator);
      const auto take = [&](const Row& row) {
        header = row;
        return false;
      };
      if (auto error = text.from(dataStart, [&](std::string_view piece) { return parser.feed(piece, take); })) {
        return error;
      }
      if (!header) {
        if (auto error = parser.finish(take)) {
          error->line += skipped;
          return error;
        }
      }
      if (header) header->line += skipped;
    }
    std::optional<ReadError> error;
    if (!resolveNames(layout, header ? &*header : nullptr, error)) return error;
    first = given->header ? 1 : 0;
  } else {
    // The header: the first line that names a date and an amount, with
    // the separator that line uses.
    std::optional<CsvLayout> found;
    for (std::size_t at = 0, line = 0; at < rest.size() && line < 50 && !found; ++line) {
      const std::string_view candidate = firstLine(rest.substr(at));
      separator = separatorOf(candidate);
      RowParser parser(separator);
      const auto look = [&](const Row& row) {
        found = layoutOfHeader(row);
        return false;
      };
      parser.feed(candidate, look);
      parser.finish(look);
      if (found) {
        dataStart += at;
        skipped = static_cast<long>(line);
      } else {
        at += candidate.size() + 1;
      }
    }
    if (!found) return ReadError{1, {}, "keine Kopfzeile mit Buchungstag und Betrag gefunden"};
    layout = *found;
    first = 1;
  }
  head = std::string();

  // The rows from the header on, each to onRow until it returns false;
  // an unclosed quote at the end is an error with its line.
  const auto eachRow = [&](const auto& onRow) -> std::optional<ReadError> {
    RowParser parser(separator);
    bool stopped = false;
    if (auto error = text.from(dataStart, [&](std::string_view piece) {
          stopped = !parser.feed(piece, onRow);
          return !stopped;
        })) {
      return error;
    }
    if (stopped) return std::nullopt;
    auto error = parser.finish(onRow);
    if (error) error->line += skipped;
    return error;
  };
  std::size_t row = 0;
  char decimal = layout.decimalMark;
  if (!decimal) {
    // The first amount that shows a decimal mark tells; else ",".
    decimal = ',';
    eachRow([&](const Row& r) {
      if (row++ < first) return true;
      const auto shown = decimalMarkShown(cellOf(r, layout.amount));
      if (shown) decimal = *shown;
      return !shown;
    });
  }
  Statement statement;
  StatementEntry e;  // kept from row to row for its memory
  std::optional<ReadError> refused;
  row = 0;
  const auto onRow = [&](const Row& r) {
    if (row++ < first || isEmptyRow(r)) return true;
    const long line = r.line + skipped;
    const auto fail = [&](std::string why) {
      refused = ReadError{line, {}, std::move(why)};
      return false;
    };
    const std::string_view dateText = cellOf(r, layout.date), amountText = cellOf(r, layout.amount);
    const auto date = dateOf(dateText, layout.dateForm);
    if (!date) return fail("Buchungstag ungültig: \"" + std::string(dateText) + "\"");
    auto cents = parseAmountCents(amountText, decimal);
    if (!cents) return fail("Betrag ungültig: \"" + std::string(amountText) + "\"");
    e.bookingDate = *date;
    e.valueDate = dateOf(cellOf(r, layout.valueDate), layout.dateForm).value_or("");
    bool debit = layout.reversedSign ? *cents > 0 : *cents < 0;
    if (layout.debitCredit.given()) debit = trimmed(cellOf(r, layout.debitCredit)) == layout.debitMark;
    e.amountCents = *cents < 0 ? -*cents : *cents;
    e.debit = debit;
    e.purpose = cellOf(r, layout.purpose);
    e.counterparty = cellOf(r, layout.counterparty);
    if (e.counterparty.empty()) e.counterparty = cellOf(r, debit ? layout.payee : layout.payer);
    e.bookingText = cellOf(r, layout.bookingText);
    e.currency = trimmed(cellOf(r, layout.currency));
    if (e.currency.empty()) e.currency = "EUR";
    e.booked = !contains(cellOf(r, layout.status), "vorgemerkt") && !contains(cellOf(r, layout.status), "pending");
    e.line = line;
    const std::string_view own = trimmed(cellOf(r, layout.ownAccount));
    if (!own.empty()) {
      if (!statement.iban.empty() && statement.iban != own)
        return fail("Buchung eines anderen Kontos: " + std::string(own));
      statement.iban = own;
    }
    sink.entry(e);
    return true;
  };
  if (auto error = eachRow(onRow)) return error;
  if (refused) return refused;
  sink.statementEnd(statement);
  return std::nullopt;
}

std::optional<ReadError> readCsv(std::string_view bytes, const CsvLayout* given, StatementSink& sink) {
  BytesSource source(bytes);
  return readCsv(source, given, sink);
}

ReadResult readCsv(std::string_view bytes, const CsvLayout* given) {
  StatementCollector collector;
  return collector.result(readCsv(bytes, given, collector));
}

}  // namespace bankimport
