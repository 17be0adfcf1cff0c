// Statement entries imported into an account on disk: each booked entry
// not imported before becomes one booking, inserted in date order, and the
// account file, its entry in KONTO.LST and the import memory are replaced
// together under the lock every program takes, or none of them is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/booking.h"
#include "bankimport/statement.h"

namespace bankimport {

// The currency of every account.
inline constexpr std::string_view kAccountCurrency = "EUR";

struct StatementSource {
  std::string name;  // the file's name as the user gave it (UTF-8), for messages
  std::vector<Statement> statements;
};

// A closing balance stated by the bank and the account's balance on that
// day after the import.
struct BalanceCheck {
  std::string date;
  std::int64_t bankCents = 0;
  std::int64_t accountCents = 0;
};

struct SourceCounts {
  int read = 0;      // entries in the file
  int imported = 0;  // new bookings
  int present = 0;   // imported before (or earlier in this run)
  int refused = 0;   // not booked by the bank yet
  std::vector<BalanceCheck> checks;
};

struct ImportOutcome {
  std::vector<SourceCounts> sources;
  std::vector<account::Booking> added;  // in date order
  std::optional<std::string> error;     // set: nothing was changed (UTF-8)
  bool written = false;
};

// Why the statement cannot go into the account, or nothing: an entry in
// another currency, or a statement of another account (the statement's
// IBAN or bank code and account number against the account's master data,
// where both are known). dataPath and number are in code page 437.
std::optional<std::string> statementMismatch(const StatementSource& source, std::string_view dataPath,
                                             std::string_view number);

// Plans the import of the sources into the account and, unless dryRun,
// writes it. The account must have a file or an entry in KONTO.LST.
ImportOutcome importStatements(std::string_view dataPath, std::string_view number,
                               const std::vector<StatementSource>& sources, bool dryRun);

// The key under which an entry is remembered: the bank's reference with
// date, amount and sign where there is one, else date, amount, sign,
// counterparty and purpose; then the how-manieth equal entry of its
// statement it is, so that two equal entries of one statement both count.
std::string entryKey(const StatementEntry& entry, int occurrence);

}  // namespace bankimport
