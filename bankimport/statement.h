// A bank statement as the readers deliver it, whatever its format: the
// account it belongs to, its entries and the balances the bank states.
// Texts are UTF-8; dates are DD.MM.YYYY.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bankimport {

struct StatementEntry {
  std::string bookingDate;
  std::string valueDate;         // empty when the bank gives none
  std::int64_t amountCents = 0;  // never negative
  bool debit = false;
  std::string counterparty;
  std::string purpose;
  std::string bookingText;      // the bank's words for the kind ("Lastschrift")
  std::string transactionCode;  // "PMNT-CCRD-POSD" (ISO family codes) or a German code such as "106"
  std::string reference;        // the bank's own reference; empty when there is none
  std::string currency;         // "EUR"
  bool booked = true;           // false for an entry the bank only announces
  long line = 0;                // where the entry starts in its file

  bool operator==(const StatementEntry&) const = default;
};

// A balance of the account, signed.
struct StatedBalance {
  std::int64_t cents = 0;
  std::string date;
  std::string currency;

  bool operator==(const StatedBalance&) const = default;
};

struct Statement {
  std::string iban;           // empty when the statement names the account otherwise
  std::string bankCode;       // German bank code, when known
  std::string accountNumber;  // the account number at the bank, when known
  std::string currency;       // the account's currency, when stated
  std::vector<StatementEntry> entries;
  std::optional<StatedBalance> opening;
  std::optional<StatedBalance> closing;

  bool operator==(const Statement&) const = default;
};

// Why a file could not be read: a German text with the line (0 when not
// known) and, for XML, the element.
struct ReadError {
  long line = 0;
  std::string element;
  std::string text;

  bool operator==(const ReadError&) const = default;
};

struct ReadResult {
  std::vector<Statement> statements;
  std::optional<ReadError> error;  // set: nothing of the file counts

  bool operator==(const ReadResult&) const = default;
};

// Hears a file's statements while a reader reads it: each entry as soon as
// it is read, then the statement it belongs to (its account and balances;
// its entries are left empty). After a read error nothing it heard counts.
class StatementSink {
 public:
  virtual void entry(const StatementEntry& entry) = 0;
  virtual void statementEnd(const Statement& statement) = 0;

 protected:
  StatementSink() = default;
  StatementSink(const StatementSink&) = default;
  StatementSink& operator=(const StatementSink&) = default;
  ~StatementSink() = default;
};

// A sink that keeps everything it hears.
class StatementCollector final : public StatementSink {
 public:
  void entry(const StatementEntry& entry) override { entries_.push_back(entry); }
  void statementEnd(const Statement& statement) override;
  // The statements heard; none when error is set.
  ReadResult result(std::optional<ReadError> error);

 private:
  std::vector<Statement> statements_;
  std::vector<StatementEntry> entries_;
};

// The statements of a result told to a sink one after the other.
void replay(const ReadResult& result, StatementSink& sink);

}  // namespace bankimport
