/*
 * Reads a camt XML document piece by piece: CamtInput::read hands chunks to expat, whose callbacks
 * drive one CamtReader. The reader keeps the path of open elements and takes each element's text
 * at its end tag, giving it to the innermost open part: transaction, entry, balance or statement.
 * A closing Ntry goes to the sink at once as one or more StatementEntry values, and the statement
 * itself follows at its own end tag, after its entries. The first fault is kept and stops the
 * parser, but entries told to the sink before it are not taken back.
 */
#include "bankimport/camt_reader.h"

#include <expat.h>

#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "bankimport/bank_values.h"

namespace bankimport {

namespace {

// Compared as a prefix, so the last digit of the message number and the version after it are left
// open.
constexpr std::string_view kNamespaceStart = "urn:iso:std:iso:20022:tech:xsd:camt.05";
// start() refuses an element when this many are already open, so path_ and nameStarts_ stay small
// whatever the input.
constexpr std::size_t kMaxDepth = 64;
// In bytes, blanks included, for the text since the last start or end tag.
constexpr std::size_t kMaxText = 16 * 1024;

// What a transaction of a batch entry tells.
struct Transaction {
  std::optional<std::int64_t> cents;
  std::string currency;
  std::optional<bool> debit;
  std::string debtor, creditor, purpose, additional, reference, domainCode, proprietaryCode;

  // The slot is used again for later entries, so a field left out here would carry its value over
  // into another transaction.
  void clear() {
    cents.reset();
    debit.reset();
    for (std::string* t :
         {&currency, &debtor, &creditor, &purpose, &additional, &reference, &domainCode, &proprietaryCode}) {
      t->clear();
    }
  }
};

struct Entry {
  long line = 0;
  std::optional<std::int64_t> cents;
  std::string currency, indicator, status, bookingDate, valueDate, reference, domainCode, proprietaryCode, additional;

  // The span is good until the next addTransaction(), which may move the vector's memory.
  std::span<Transaction> transactions() { return {kept_.data(), count_}; }
  std::span<const Transaction> transactions() const { return {kept_.data(), count_}; }
  // Takes a slot left over from an earlier entry when there is one, else grows the vector. The
  // reference is good until the next call.
  Transaction& addTransaction() {
    if (count_ == kept_.size()) kept_.emplace_back();
    Transaction& t = kept_[count_++];
    t.clear();
    return t;
  }

  // Empty again, keeping what the texts took, so that the next entry needs
  // no memory.
  void clear() {
    line = 0;
    cents.reset();
    for (std::string* t : {&currency, &indicator, &status, &bookingDate, &valueDate, &reference, &domainCode,
                           &proprietaryCode, &additional}) {
      t->clear();
    }
    count_ = 0;
  }

 private:
  std::vector<Transaction> kept_;  // the first count_ are this entry's
  std::size_t count_ = 0;
};

// Line breaks as XML counts them ("\r\n", "\r" and "\n" one each) in a
// document given piece after piece, counted up to an offset of the whole.
class LineCounter {
 public:
  std::size_t counted() const { return counted_; }

  // Counts on to end in the piece that starts at pieceStart (counted()
  // lies in it).
  void countTo(std::string_view piece, std::size_t pieceStart, std::size_t end) {
    const char* p = piece.data() + (counted_ - pieceStart);
    const char* e = piece.data() + (end - pieceStart);
    // A "\r" ended the range before. If "\n" comes first now, the pair is one break and the "\n"
    // loop below counts it; otherwise the "\r" was a break of its own and is counted here. An
    // empty range leaves the question open.
    if (crPending_ && p != e) {
      if (*p != '\n') ++breaks_;
      crPending_ = false;
    }
    // Line ends are far apart: found with memchr.
    for (const char* n = p; (n = find(n, e, '\n')) != e; ++n) ++breaks_;
    for (const char* cr = p; (cr = find(cr, e, '\r')) != e; ++cr) {
      // Whether a "\n" follows can't be seen yet. For "a\r" and then "\nb" the first call counts 0
      // breaks and the second 1, as for "a\r\nb" in one piece.
      if (cr + 1 == e) {
        crPending_ = true;
      } else if (cr[1] != '\n') {
        ++breaks_;
      }
    }
    counted_ = end;
  }

  // The line of the byte at counted(), which is not a "\n".
  long line() const { return 1 + breaks_ + (crPending_ ? 1 : 0); }

 private:
  static const char* find(const char* from, const char* end, char c) {
    const void* at = std::memchr(from, c, static_cast<std::size_t>(end - from));
    return at == nullptr ? end : static_cast<const char*>(at);
  }

  std::size_t counted_ = 0;
  long breaks_ = 0;
  bool crPending_ = false;  // the last byte counted is a "\r" not counted yet
};

struct Balance {
  std::string code, currency, indicator, date;
  std::optional<std::int64_t> cents;
};

// Names are read as written, with their prefixes: expat's name space
// processing costs a tenth of the reading, and only the root's name space
// matters.
std::string_view localName(std::string_view name) {
  // "ns2:Ntry" gives "Ntry"; a name without a prefix comes back whole.
  const std::size_t at = name.rfind(':');
  return at == std::string_view::npos ? name : name.substr(at + 1);
}

bool declaresNamespace(std::string_view attribute) { return attribute == "xmlns" || attribute.starts_with("xmlns:"); }

// The name space of an element from the declarations among its attributes.
std::string_view namespaceOf(std::string_view name, const XML_Char** attributes) {
  const std::size_t colon = name.rfind(':');
  const std::string_view prefix = colon == std::string_view::npos ? std::string_view() : name.substr(0, colon);
  for (const XML_Char** a = attributes; a[0] != nullptr; a += 2) {
    const std::string_view attribute(a[0]);
    if (prefix.empty() ? attribute == "xmlns" : attribute.starts_with("xmlns:") && attribute.substr(6) == prefix) {
      return a[1];
    }
  }
  return {};
}

// Joins the texts of repeated elements, such as several Ustrd lines, with one blank between them.
void appendWord(std::string& to, std::string_view text) {
  if (text.empty()) return;
  if (!to.empty()) to += ' ';
  to += text;
}

// A part of the bank transaction code (of an entry or a transaction): the
// domain one as "DOMAIN-FAMILY-SUBFAMILY", or the proprietary one. False
// when rel is none of them.
bool takeCode(std::string_view rel, std::string_view text, std::string& domain, std::string& proprietary) {
  // The three parts are joined in the order they arrive, so "PMNT", "RCDT" and "ESCT" give
  // "PMNT-RCDT-ESCT".
  if (rel == "BkTxCd/Domn/Cd" || rel == "BkTxCd/Domn/Fmly/Cd" || rel == "BkTxCd/Domn/Fmly/SubFmlyCd") {
    if (!domain.empty()) domain += '-';
    domain += text;
    return true;
  }
  if (rel == "BkTxCd/Prtry/Cd") {
    proprietary = text;
    return true;
  }
  return false;
}

// Turns expat's events into statements. A depth is the number of open elements including the
// element itself, so 0 can stand for "not inside one" in statementDepth_, entryDepth_,
// transactionDepth_ and balanceDepth_. The parser and the sink are not owned and must outlive the
// reader.
class CamtReader {
 public:
  CamtReader(XML_Parser parser, StatementSink& sink) : parser_(parser), sink_(sink) {}

  void start(const XML_Char* name, const XML_Char** attributes) {
    // expat may still deliver events after XML_StopParser, so each handler checks for itself.
    if (failed()) return;
    const std::string_view local = localName(name);
    if (depth() == 0) {
      if (local != "Document" || !namespaceOf(name, attributes).starts_with(kNamespaceStart)) {
        return fail("kein Kontoauszug im Format camt.052, camt.053 oder camt.054", std::string(local));
      }
    }
    if (depth() >= kMaxDepth) return fail("zu tief verschachtelt", std::string(local));
    // Text before a child element is dropped: what end() sees is the text since the last tag,
    // which for a leaf is all of it.
    text_.clear();
    path_ += '/';
    // Marks the first letter after the slash. From here on depth() counts this element too.
    nameStarts_.push_back(path_.size());
    path_ += local;
    for (const XML_Char** a = attributes; a[0] != nullptr; a += 2) {
      // A declaration like xmlns:Ccy="..." also has the local name "Ccy" but states no currency.
      if (localName(a[0]) != "Ccy" || declaresNamespace(a[0])) continue;
      // Only elements with a Ccy get a slot, so the depth tells whose it is; end() pops the slot
      // when that element closes.
      if (currencies_.empty() || currencies_.back().depth != depth()) currencies_.push_back({depth(), {}});
      currencies_.back().code = a[1];
    }
    const std::string_view here = local;
    // Document is at depth 1 and the message element at 2, so statements are at 3. The name of the
    // message element is not checked.
    if (depth() == 3 && (here == "Stmt" || here == "Rpt" || here == "Ntfctn")) {
      statementDepth_ = depth();
      statement_ = Statement{};
    } else if (inStatement() && here == "Ntry" && depth() == statementDepth_ + 1) {
      entryDepth_ = depth();
      entry_.clear();
      entry_.line = eventLine();
    } else if (inEntry() && here == "TxDtls") {
      transactionDepth_ = depth();
      entry_.addTransaction();
    } else if (inStatement() && !inEntry() && here == "Bal" && depth() == statementDepth_ + 1) {
      balanceDepth_ = depth();
      balance_ = Balance{};
    }
  }

  void end() {
    if (failed()) return;
    const std::string_view text = trimmedText();
    const bool stated = !currencies_.empty() && currencies_.back().depth == depth();
    const std::string_view currency = stated ? std::string_view(currencies_.back().code) : std::string_view();
    // The innermost open part gets the text, with the path counted from it. When the part itself
    // closes, that path is empty and matches none of the names.
    if (transactionDepth_ != 0) {
      onTransaction(relativePath(transactionDepth_), text, currency);
    } else if (entryDepth_ != 0) {
      onEntry(relativePath(entryDepth_), text, currency);
    } else if (balanceDepth_ != 0) {
      onBalance(relativePath(balanceDepth_), text, currency);
    } else if (statementDepth_ != 0) {
      onStatement(relativePath(statementDepth_), text);
    }
    // A handler may have refused the value; a half-read entry must not reach the sink.
    if (failed()) return;
    const std::size_t here = depth();
    // The parts close from the inside out. finishEntry() runs before entry_ can be cleared by the
    // next Ntry, and statementEnd comes after the statement's entries and balances.
    if (here == transactionDepth_) transactionDepth_ = 0;
    if (here == entryDepth_) {
      finishEntry();
      entryDepth_ = 0;
    }
    if (here == balanceDepth_) {
      finishBalance();
      balanceDepth_ = 0;
    }
    if (here == statementDepth_) {
      sink_.statementEnd(statement_);
      statementDepth_ = 0;
    }
    // Cuts the slash as well: in "/A/Bc" the name Bc starts at 3, and resize(2) leaves "/A".
    path_.resize(nameStarts_.back() - 1);
    nameStarts_.pop_back();
    // Popped only now because the view currency points into this slot.
    if (stated) currencies_.pop_back();
    text_.clear();
  }

  // expat may deliver one text in several calls, for instance at line breaks, entities or chunk
  // ends, so the pieces are gathered until the end tag.
  void characters(const XML_Char* s, int length) {
    if (failed()) return;
    if (text_.size() + static_cast<std::size_t>(length) > kMaxText) {
      return fail("Text zu lang", std::string(currentName()));
    }
    text_.append(s, static_cast<std::size_t>(length));
  }

  // Keeps the first fault; later ones are ignored. The line is where expat stands at the call.
  // Stopping without resume makes XML_Parse return an error, which read() tells from a real XML
  // fault by failed().
  void fail(std::string text, std::string element) {
    if (failed()) return;
    error_ = ReadError{line(), std::move(element), std::move(text)};
    XML_StopParser(parser_, XML_FALSE);
  }

  bool failed() const { return error_.has_value(); }
  bool sawRoot() const { return rootSeen_; }
  const std::optional<ReadError>& error() const { return error_; }
  void setRootSeen() { rootSeen_ = true; }

  // The piece of the document expat reads now, which starts at pieceStart.
  void reading(std::string_view piece, std::size_t pieceStart) {
    // Only a view is kept, so the piece must stay in memory while expat parses it.
    piece_ = piece;
    pieceStart_ = pieceStart;
  }
  // The piece is read: its line breaks are counted.
  void pieceRead() { lines_.countTo(piece_, pieceStart_, pieceStart_ + piece_.size()); }

 private:
  long line() const { return static_cast<long>(XML_GetCurrentLineNumber(parser_)); }
  // The line of the element that starts now: counted on in the piece,
  // or asked of expat when the element began in an earlier piece.
  long eventLine() {
    // An offset before counted() belongs to a tag that began in an earlier piece, whose bytes are
    // gone and whose breaks are already counted, so LineCounter can't go back to it.
    const XML_Index at = XML_GetCurrentByteIndex(parser_);
    if (at < 0 || static_cast<std::size_t>(at) < lines_.counted()) return line();
    lines_.countTo(piece_, pieceStart_, static_cast<std::size_t>(at));
    return lines_.line();
  }
  bool inStatement() const { return statementDepth_ != 0; }
  bool inEntry() const { return entryDepth_ != 0; }
  Statement& statement() { return statement_; }

  std::size_t depth() const { return nameStarts_.size(); }
  std::string_view currentName() const {
    return nameStarts_.empty() ? std::string_view() : std::string_view(path_).substr(nameStarts_.back());
  }

  std::string_view trimmedText() const {
    const std::size_t first = text_.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const std::size_t last = text_.find_last_not_of(" \t\r\n");
    return std::string_view(text_).substr(first, last - first + 1);
  }

  // The names below the element at depth, joined by "/".
  std::string_view relativePath(std::size_t depth) const {
    // nameStarts_[depth] is the name one level below. With an Ntry at depth 4 and BookgDt and Dt
    // open below it, relativePath(4) is "BookgDt/Dt". While the element itself is the innermost,
    // the result is empty.
    if (depth >= nameStarts_.size()) return {};
    return std::string_view(path_).substr(nameStarts_[depth]);
  }

  // Amounts carry no sign, the direction being in CdtDbtInd, so a negative one is refused, and so
  // is any comma. After a refusal the returned value goes no further, as end() checks failed().
  std::optional<std::int64_t> amount(std::string_view text) {
    const auto cents = parseAmountCents(text, '.');
    if (!cents || *cents < 0 || text.find(',') != std::string_view::npos) {
      fail("Betrag ungültig: " + std::string(text), std::string(currentName()));
    }
    return cents;
  }

  // The DtTm elements come here too, with their time still attached.
  std::string date(std::string_view text) {
    const auto stored = parseBankDate(text, DateForm::YearMonthDay);
    if (!stored) {
      fail("Datum ungültig: " + std::string(text), std::string(currentName()));
      return {};
    }
    return *stored;
  }

  void onStatement(std::string_view rel, std::string_view text) {
    if (rel == "Acct/Id/IBAN") statement().iban = text;
    if (rel == "Acct/Id/Othr/Id") statement().accountNumber = text;
    if (rel == "Acct/Ccy") statement().currency = text;
  }

  void onBalance(std::string_view rel, std::string_view text, std::string_view currency) {
    if (rel == "Tp/CdOrPrtry/Cd") balance_.code = text;
    if (rel == "Amt") {
      balance_.cents = amount(text);
      balance_.currency = currency;
    }
    if (rel == "CdtDbtInd") balance_.indicator = text;
    if (rel == "Dt/Dt" || rel == "Dt/DtTm") balance_.date = date(text);
  }

  // PRCD, the previous closing balance, serves as the opening one like OPBD. Other kinds are
  // dropped before the amount is checked, so one without an amount is no fault. A debit balance is
  // stored negative: 100.00 with DBIT gives -10000.
  void finishBalance() {
    const bool opening = balance_.code == "OPBD" || balance_.code == "PRCD";
    if (!opening && balance_.code != "CLBD") return;
    if (!balance_.cents) return fail("Saldo ohne Betrag", "Bal");
    const std::int64_t cents = balance_.indicator == "DBIT" ? -*balance_.cents : *balance_.cents;
    (opening ? statement().opening : statement().closing) = StatedBalance{cents, balance_.date, balance_.currency};
  }

  void onEntry(std::string_view rel, std::string_view text, std::string_view currency) {
    if (takeCode(rel, text, entry_.domainCode, entry_.proprietaryCode)) return;
    if (rel == "Amt") {
      entry_.cents = amount(text);
      entry_.currency = currency;
    } else if (rel == "CdtDbtInd") {
      entry_.indicator = text;
    } else if (rel == "Sts" || rel == "Sts/Cd") {
      // The status stands in Sts itself or in Sts/Cd, depending on the schema version. In the
      // second form Sts closes after Cd with an empty text, which must not wipe the code just
      // read.
      if (!text.empty()) entry_.status = text;
    } else if (rel == "BookgDt/Dt" || rel == "BookgDt/DtTm") {
      entry_.bookingDate = date(text);
    } else if (rel == "ValDt/Dt" || rel == "ValDt/DtTm") {
      entry_.valueDate = date(text);
    } else if (rel == "AcctSvcrRef") {
      entry_.reference = text;
    } else if (rel == "AddtlNtryInf") {
      appendWord(entry_.additional, text);
    }
  }

  void onTransaction(std::string_view rel, std::string_view text, std::string_view currency) {
    // There is one: transactionDepth_ is set only together with addTransaction().
    Transaction& t = entry_.transactions().back();
    if (rel == "Amt" || rel == "AmtDtls/TxAmt/Amt") {
      t.cents = amount(text);
      t.currency = currency;
    } else if (rel == "CdtDbtInd") {
      // Left unset when the element is missing, so that the transaction takes the entry's
      // direction.
      t.debit = text == "DBIT";
    } else if (rel == "RltdPties/Dbtr/Nm" || rel == "RltdPties/Dbtr/Pty/Nm") {
      t.debtor = text;
    } else if (rel == "RltdPties/Cdtr/Nm" || rel == "RltdPties/Cdtr/Pty/Nm") {
      t.creditor = text;
    } else if (rel == "RmtInf/Ustrd") {
      appendWord(t.purpose, text);
    } else if (rel == "AddtlTxInf") {
      appendWord(t.additional, text);
    } else if (rel == "Refs/AcctSvcrRef") {
      t.reference = text;
    } else {
      takeCode(rel, text, t.domainCode, t.proprietaryCode);
    }
  }

  // The transactions of a batch entry make bookings of their own when each
  // has its amount and together they make the entry's amount.
  bool splits(std::int64_t entryEffect) const {
    if (entry_.transactions().size() < 2) return false;
    std::int64_t sum = 0;
    for (const Transaction& t : entry_.transactions()) {
      if (!t.cents) return false;
      const bool debit = t.debit.value_or(entry_.indicator == "DBIT");
      sum += debit ? -*t.cents : *t.cents;
    }
    return sum == entryEffect;
  }

  // The entry, or with index > 0 the index-th transaction of a split batch,
  // told to the sink.
  void tell(const Transaction* t, std::int64_t cents, bool debit, std::size_t index) {
    StatementEntry& e = out_;
    // out_ still holds the entry told before, and without a transaction nothing below sets the
    // counterparty. The other fields are assigned on every path.
    e.counterparty.clear();
    e.bookingDate = entry_.bookingDate;
    e.valueDate = entry_.valueDate;
    e.amountCents = cents;
    e.debit = debit;
    e.currency = entry_.currency;
    // Entries with another status, such as pending ones, are told as well, with booked false.
    e.booked = entry_.status == "BOOK";
    e.line = entry_.line;
    e.bookingText = entry_.additional;
    e.transactionCode = !entry_.domainCode.empty() ? entry_.domainCode : entry_.proprietaryCode;
    e.reference = entry_.reference;
    // No transaction, or a batch that doesn't split: no single counterparty can be named, so the
    // entry's own text is the purpose.
    if (t == nullptr) {
      e.purpose = entry_.additional;
      return sink_.entry(e);
    }
    // Outside a split the amount is the entry's, so its currency must stay the entry's too, even
    // if the transaction names a foreign one.
    if (index > 0 && !t->currency.empty()) e.currency = t->currency;
    // Money of a debit goes to the creditor; money of a credit comes from the debtor.
    e.counterparty = debit ? t->creditor : t->debtor;
    e.purpose = !t->purpose.empty() ? t->purpose : !t->additional.empty() ? t->additional : entry_.additional;
    // The order of preference is the transaction's domain code, the entry's domain code, the
    // entry's proprietary code, then the transaction's proprietary code.
    if (!t->domainCode.empty()) e.transactionCode = t->domainCode;
    if (e.transactionCode.empty()) e.transactionCode = t->proprietaryCode;
    if (!t->reference.empty()) {
      e.reference = t->reference;
    } else if (!e.reference.empty() && index > 0) {
      // Keeps the bookings of one batch apart: the third transaction of entry "ABC" gets "ABC/3".
      e.reference += '/';
      e.reference += std::to_string(index);
    }
    sink_.entry(e);
  }

  // Checks what each entry must have, then tells it whole or transaction by transaction. Only a
  // booked entry needs a booking date.
  void finishEntry() {
    if (!entry_.cents) return fail("Buchung ohne Betrag", "Ntry");
    if (entry_.indicator != "CRDT" && entry_.indicator != "DBIT")
      return fail("CdtDbtInd fehlt oder ist ungültig", "Ntry");
    const bool booked = entry_.status == "BOOK";
    if (booked && entry_.bookingDate.empty()) return fail("gebuchte Buchung ohne Buchungsdatum (BookgDt)", "Ntry");
    const bool debit = entry_.indicator == "DBIT";
    if (splits(debit ? -*entry_.cents : *entry_.cents)) {
      const std::span<const Transaction> transactions = entry_.transactions();
      for (std::size_t i = 0; i < transactions.size(); ++i) {
        const Transaction& t = transactions[i];
        // splits() has made sure that each transaction has its amount. Indexes start at 1, since 0
        // means "not split" to tell().
        tell(&t, *t.cents, t.debit.value_or(debit), i + 1);
      }
    } else {
      const std::span<const Transaction> transactions = entry_.transactions();
      // A single transaction adds its names and texts, but the amount and direction remain the
      // entry's.
      tell(transactions.size() == 1 ? &transactions.front() : nullptr, *entry_.cents, debit, 0);
    }
  }

  XML_Parser parser_;
  StatementSink& sink_;
  std::optional<ReadError> error_;
  Statement statement_;
  StatementEntry out_;  // the entry told to the sink, kept for its memory
  std::string_view piece_;
  std::size_t pieceStart_ = 0;
  LineCounter lines_;
  std::string path_;                     // "/" before each open element's name
  std::vector<std::size_t> nameStarts_;  // where each name begins in path_
  // The currencies (Ccy) the open elements state, with their depths.
  struct Currency {
    std::size_t depth = 0;
    std::string code;
  };
  std::vector<Currency> currencies_;
  std::string text_;
  std::size_t statementDepth_ = 0, entryDepth_ = 0, transactionDepth_ = 0, balanceDepth_ = 0;
  Entry entry_;
  Balance balance_;
  bool rootSeen_ = false;
};

void XMLCALL onStart(void* data, const XML_Char* name, const XML_Char** attributes) {
  auto* reader = static_cast<CamtReader*>(data);
  // Set before start(), so that a refused root still counts as seen.
  reader->setRootSeen();
  reader->start(name, attributes);
}
void XMLCALL onEnd(void* data, const XML_Char*) { static_cast<CamtReader*>(data)->end(); }
void XMLCALL onText(void* data, const XML_Char* s, int length) {
  static_cast<CamtReader*>(data)->characters(s, length);
}
// expat calls this at the start of the declaration, before the entities inside it are declared, so
// parsing ends before one could be used.
void XMLCALL onDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
  static_cast<CamtReader*>(data)->fail("Dokumenttyp-Deklaration (DOCTYPE) nicht erlaubt", "!DOCTYPE");
}
int XMLCALL onExternalEntity(XML_Parser, const XML_Char*, const XML_Char*, const XML_Char*, const XML_Char*) {
  // This makes XML_Parse fail at the reference instead of skipping it.
  return XML_STATUS_ERROR;
}

struct ParserFree {
  void operator()(XML_Parser p) const { XML_ParserFree(p); }
};

}  // namespace

// A quick look at the first 4096 bytes that parses nothing; start() makes the real check on the
// root element.
bool looksLikeCamt(std::string_view content) {
  const std::string_view head = content.substr(0, 4096);
  return head.find('<') != std::string_view::npos && head.find(kNamespaceStart) != std::string_view::npos;
}

// The parser is declared first and so destroyed last, after the reader that points to it. The
// reader is missing only when the parser could not be made, and then error is set.
struct CamtInput::Parts {
  std::unique_ptr<XML_ParserStruct, ParserFree> parser;
  std::optional<CamtReader> reader;
  std::optional<ReadError> error;
  std::size_t at = 0;  // offset of the next piece in the document
};

CamtInput::CamtInput(StatementSink& sink) : parts_(std::make_unique<Parts>()) {
  parts_->parser.reset(XML_ParserCreate(nullptr));
  if (!parts_->parser) {
    parts_->error = ReadError{0, {}, "kein Speicher für den XML-Leser"};
    return;
  }
  XML_Parser parser = parts_->parser.get();
  CamtReader& reader = parts_->reader.emplace(parser, sink);
  // expat keeps this address. It stays valid because the reader lives in the heap-allocated Parts
  // and CamtInput can't be copied.
  XML_SetUserData(parser, &reader);
  XML_SetElementHandler(parser, onStart, onEnd);
  XML_SetCharacterDataHandler(parser, onText);
  XML_SetStartDoctypeDeclHandler(parser, onDoctype);
  XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
  XML_SetExternalEntityRefHandler(parser, onExternalEntity);
}

// Defined here because unique_ptr needs the complete Parts to delete it.
CamtInput::~CamtInput() = default;

bool CamtInput::read(std::string_view piece, bool last) {
  if (parts_->error) return false;
  CamtReader& reader = *parts_->reader;
  XML_Parser parser = parts_->parser.get();
  // XML_Parse takes its length as an int, so a large piece is cut up.
  constexpr std::size_t kChunk = 1 << 20;  // what expat takes at once
  // Runs at least once, so that an empty last piece still tells expat that the document ends. A
  // last piece of 2.5 MiB makes three chunks, of which only the third is final.
  do {
    const std::string_view chunk = piece.substr(0, kChunk);
    piece.remove_prefix(chunk.size());
    const bool final = last && piece.empty();
    // Before XML_Parse, because the callbacks count lines in this chunk.
    reader.reading(chunk, parts_->at);
    const bool parsed =
        XML_Parse(parser, chunk.data(), static_cast<int>(chunk.size()), final ? XML_TRUE : XML_FALSE) == XML_STATUS_OK;
    if (parsed && !reader.failed()) reader.pieceRead();
    parts_->at += chunk.size();
    // A refusal by the reader also makes XML_Parse fail; its own message is kept then.
    if (!parsed && !reader.failed()) {
      reader.fail(std::string("XML fehlerhaft: ") + XML_ErrorString(XML_GetErrorCode(parser)), {});
    }
    if (final && !reader.failed() && !reader.sawRoot()) reader.fail("kein XML-Dokument", {});
  } while (!piece.empty() && !reader.failed());
  // Copied out so that later calls return false at once.
  parts_->error = reader.error();
  return !parts_->error;
}

const std::optional<ReadError>& CamtInput::error() const { return parts_->error; }

std::optional<ReadError> readCamt(std::string_view content, StatementSink& sink) {
  CamtInput input(sink);
  input.read(content, true);
  return input.error();
}

ReadResult readCamt(std::string_view content) {
  StatementCollector collector;
  // The whole document is read while the argument is evaluated, so the collector is filled before
  // result() runs.
  return collector.result(readCamt(content, collector));
}

}  // namespace bankimport
