/*
 * Turns MT940 text into statements in two passes: fieldsOf cuts the text into tagged fields with
 * their line numbers, then Mt940Reader takes them in order and fills the newest statement in
 * result_. A :20: opens a statement, a "-" field closes it, and any other field outside one is an
 * error. Order matters within a statement: the opening balance gives the currency that later :61:
 * entries copy, and an :86: describes the :61: before it. The first error ends the reading.
 */
#include "bankimport/mt940_reader.h"

#include <string>
#include <vector>

#include "bankimport/bank_values.h"

namespace bankimport {

namespace {

// One field: its tag ("61", "86", "60F"), its text with the continuation
// lines joined, and the line it starts on.
struct Field {
  std::string tag;
  std::string text;
  // The same text line by line, since :61: needs its first line apart from the supplementary ones.
  std::vector<std::string> lines;
  long line = 0;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The tag of a line that starts a field (":61:..."), or an empty text.
std::string tagOf(std::string_view line) {
  if (line.size() < 4 || line[0] != ':') return {};
  const std::size_t close = line.find(':', 1);
  // A closing colon at 3 to 5 leaves tags of two to four characters: ":61:" has it at 3, ":60F:"
  // at 4. A text line such as ":Hinweis:" has it at 8 and stays a continuation line.
  if (close == std::string_view::npos || close < 3 || close > 5) return {};
  const std::string_view tag = line.substr(1, close - 1);
  if (!isDigit(tag[0]) || !isDigit(tag[1])) return tag == "NS" ? std::string(tag) : std::string();
  return std::string(tag);
}

std::vector<Field> fieldsOf(std::string_view content) {
  std::vector<Field> fields;
  long number = 0;
  for (std::size_t at = 0; at < content.size();) {
    std::size_t end = content.find('\n', at);
    if (end == std::string_view::npos) end = content.size();
    std::string_view line = content.substr(at, end - at);
    at = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string tag = tagOf(line);
    if (!tag.empty()) {
      const std::string_view rest = line.substr(tag.size() + 2);
      fields.push_back({tag, std::string(rest), {std::string(rest)}, number});
    } else if (line == "-" || line.starts_with("-}") || line.starts_with("{")) {
      // Untagged lines after an end mark are dropped until the next tag, instead of growing the
      // field before it.
      fields.push_back({"-", {}, {}, number});
    } else if (!fields.empty() && fields.back().tag != "-") {
      // Joined without a blank or a break, so a word or a "?21" split across two lines is whole
      // again.
      fields.back().text += line;
      fields.back().lines.emplace_back(line);
    }
  }
  return fields;
}

class Mt940Reader {
 public:
  ReadResult read(std::string_view content) {
    for (const Field& f : fieldsOf(content)) {
      if (result_.error) break;
      field(f);
    }
    if (!result_.error && result_.statements.empty()) fail(0, "keine Kontoauszüge im Format MT940 gefunden");
    return std::move(result_);
  }

 private:
  void fail(long line, std::string text) {
    if (!result_.error) result_.error = ReadError{line, {}, std::move(text)};
  }

  Statement* statement(const Field& f) {
    // closed_ starts false, so the empty check covers text before the first :20:. The pointer
    // returned holds only until the next :20: grows the vector.
    if (result_.statements.empty() || closed_) {
      fail(f.line, "Feld :" + f.tag + ": außerhalb eines Kontoauszugs (ohne :20:)");
      return nullptr;
    }
    return &result_.statements.back();
  }

  void field(const Field& f) {
    if (f.tag == "-") {
      closed_ = true;
      return;
    }
    if (f.tag == "20") {
      result_.statements.emplace_back();
      closed_ = false;
      return;
    }
    Statement* s = statement(f);
    if (s == nullptr) return;
    if (f.tag == "25") return account(*s, f.text);
    if (f.tag == "60F" || f.tag == "60M") {
      s->opening = balance(f);
      if (s->opening) s->currency = s->opening->currency;
      return;
    }
    if (f.tag == "62F") {
      s->closing = balance(f);
      return;
    }
    if (f.tag == "61") return entry(*s, f);
    if (f.tag == "86") {
      // purposeDone_ lets only the first :86: after a :61: through; the next :61: clears it again.
      if (s->entries.empty() || purposeDone_) return;  // a note on the statement itself
      details(s->entries.back(), f.text);
      purposeDone_ = true;
    }
  }

  // ":25:" is the bank code and account ("10020030/1234567890") or an IBAN,
  // perhaps with the currency after it.
  static void account(Statement& s, std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    const std::size_t slash = text.find('/');
    if (slash != std::string::npos) {
      s.bankCode = text.substr(0, slash);
      s.accountNumber = text.substr(slash + 1);
      while (!s.accountNumber.empty() && isLetter(s.accountNumber.back())) s.accountNumber.pop_back();
    } else if (text.size() > 4 && isLetter(text[0]) && isLetter(text[1])) {
      // A German IBAN has 22 characters, so with "EUR" behind it there are 25 and the last three
      // go; at 22 or fewer nothing is cut.
      if (text.size() > 3 && isLetter(text[text.size() - 1]) && isLetter(text[text.size() - 2]) &&
          isLetter(text[text.size() - 3]) && text.size() > 22) {
        text.resize(text.size() - 3);
      }
      s.iban = text;
    } else {
      s.accountNumber = text;
    }
  }

  // "C251231EUR1234,56"
  std::optional<StatedBalance> balance(const Field& f) {
    const std::string& t = f.text;
    // By position: the sign at 0, the date at 1 to 6, the currency at 7 to 9, the amount from 10.
    // The size checks come before each substr, which would throw past the end.
    const auto date = t.size() >= 10 ? parseBankDate(t.substr(1, 6), DateForm::Compact) : std::nullopt;
    const auto cents = t.size() > 10 ? parseAmountCents(t.substr(10), ',') : std::nullopt;
    if (t.size() < 11 || (t[0] != 'C' && t[0] != 'D') || !date || !cents || *cents < 0) {
      fail(f.line, "Feld :" + f.tag + ": ungültig: " + t);
      return std::nullopt;
    }
    return StatedBalance{t[0] == 'D' ? -*cents : *cents, *date, t.substr(7, 3)};
  }

  // "2512011201DR12,50NMSCNONREF//BANKREF" and the supplementary details
  // on the next line.
  void entry(Statement& s, const Field& f) {
    const std::string& t = f.lines.front();
    const auto bad = [&] { fail(f.line, "Feld :61: ungültig: " + t); };
    if (t.size() < 6) return bad();
    const auto valueDate = parseBankDate(t.substr(0, 6), DateForm::Compact);
    if (!valueDate) return bad();
    std::size_t at = 6;
    std::string bookingDate = *valueDate;
    if (t.size() >= at + 4 && isDigit(t[at]) && isDigit(t[at + 1]) && isDigit(t[at + 2]) && isDigit(t[at + 3])) {
      const int month = std::stoi(t.substr(at, 2));
      const int valueMonth = std::stoi(valueDate->substr(3, 2));
      int year = std::stoi(valueDate->substr(6, 4));
      // The booking date is only month and day, so its year comes from the value date, corrected
      // across New Year: "1231" with a value date in January 2026 is 31.12.2025, and "0101" with
      // one in December 2025 is 01.01.2026.
      if (month == 12 && valueMonth == 1) --year;
      if (month == 1 && valueMonth == 12) ++year;
      const auto date = parseBankDate(t.substr(at + 2, 2) + "." + t.substr(at, 2) + "." + std::to_string(year),
                                      DateForm::DayMonthYear);
      if (!date) return bad();
      bookingDate = *date;
      at += 4;
    }
    bool reversal = false;
    if (at < t.size() && t[at] == 'R') {
      reversal = true;
      ++at;
    }
    if (at >= t.size() || (t[at] != 'C' && t[at] != 'D')) return bad();
    const bool credit = t[at] == 'C';
    ++at;
    // In "DR12,50" the R stands behind the mark and is skipped here; the R of a reversal stands
    // before the mark and is already consumed.
    if (at < t.size() && isLetter(t[at])) ++at;  // the funds code
    const std::size_t amountEnd = t.find_first_not_of("0123456789,", at);
    if (amountEnd == std::string::npos || amountEnd == at) return bad();
    // Only digits and commas get this far, so the amount carries no sign; the direction is kept in
    // debit alone.
    const auto cents = parseAmountCents(t.substr(at, amountEnd - at), ',');
    if (!cents) return bad();
    at = amountEnd;
    if (t.size() < at + 4) return bad();
    const std::string type = t.substr(at, 4);
    at += 4;
    std::string reference;
    // Only what follows "//" on the first line is kept: BANKREF in the example above, not the
    // NONREF before it.
    if (const std::size_t slashes = t.find("//", at); slashes != std::string::npos) reference = t.substr(slashes + 2);
    while (!reference.empty() && reference.back() == ' ') reference.pop_back();
    if (reference == "NONREF") reference.clear();

    StatementEntry e;
    e.bookingDate = bookingDate;
    e.valueDate = *valueDate;
    e.amountCents = *cents;
    // A reversal turns the direction round: "RC" takes a credit back and is a debit, "RD" is a
    // credit.
    e.debit = reversal ? credit : !credit;
    e.transactionCode = type;
    e.reference = reference;
    e.currency = s.currency;
    e.line = f.line;
    // The supplementary lines serve as the purpose until an :86: follows, as details overwrites
    // it.
    for (std::size_t i = 1; i < f.lines.size(); ++i) appendWords(e.purpose, f.lines[i]);
    s.entries.push_back(std::move(e));
    purposeDone_ = false;
  }

  static void appendWords(std::string& to, std::string_view text) {
    if (text.empty()) return;
    if (!to.empty()) to += ' ';
    to += text;
  }

  // The :86: of an entry: structured ("106?00KARTENZAHLUNG?20...") or free text.
  static void details(StatementEntry& e, const std::string& text) {
    // Three digits and then a separator that is no digit, letter or blank; whichever character
    // that is becomes the mark that splits the rest.
    const bool structured = text.size() >= 4 && isDigit(text[0]) && isDigit(text[1]) && isDigit(text[2]) &&
                            !isDigit(text[3]) && !isLetter(text[3]) && text[3] != ' ';
    if (!structured) {
      e.purpose = text;
      return;
    }
    e.transactionCode = text.substr(0, 3);
    const char mark = text[3];
    std::string purpose, name;
    for (std::size_t at = 3; at < text.size();) {
      const std::size_t next = text.find(mark, at + 1);
      // Each round starts on a mark and takes the text up to the next: "?00KARTENZAHLUNG" gives
      // the part "00KARTENZAHLUNG", so key 0 and the value behind it. The digit check keeps stoi
      // from throwing.
      const std::string part = text.substr(at + 1, (next == std::string::npos ? text.size() : next) - at - 1);
      at = next == std::string::npos ? text.size() : next;
      if (part.size() < 2 || !isDigit(part[0]) || !isDigit(part[1])) continue;
      const int key = std::stoi(part.substr(0, 2));
      const std::string value = part.substr(2);
      if (key == 0) e.bookingText = value;
      // The pieces are joined as they stand: "?20MIETE MA?21ERZ" gives "MIETE MAERZ".
      if ((key >= 20 && key <= 29) || (key >= 60 && key <= 63)) purpose += value;
      if (key == 32 || key == 33) name += value;
    }
    e.purpose = purpose;
    e.counterparty = name;
  }

  ReadResult result_;
  bool closed_ = false;
  bool purposeDone_ = false;
};

}  // namespace

bool looksLikeMt940(std::string_view content) {
  // Only the first 8192 bytes are searched, so a large file of another format costs little; both
  // marks must lie within them.
  const std::string_view head = content.substr(0, 8192);
  return (head.starts_with(":20:") || head.find("\n:20:") != std::string_view::npos ||
          head.find("{4:") != std::string_view::npos) &&
         head.find(":25:") != std::string_view::npos;
}

// A new reader for each text, as read moves its result out and resets none of its flags.
ReadResult readMt940(std::string_view content) { return Mt940Reader().read(content); }

}  // namespace bankimport
