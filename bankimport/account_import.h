// Statement entries imported into an account on disk: each booked entry
// not imported before becomes one booking, inserted in date order, and the
// account file, its entry in KONTO.LST and the import memory are replaced
// together under the lock every program takes, or none of them is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/account.h"
#include "account/booking.h"
#include "bankimport/import_memory.h"
#include "bankimport/import_sources.h"
#include "bankimport/statement.h"

namespace bankimport {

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

// What an import would do to an account: the counts of each source, the
// bookings it adds in date order with the file and line each comes from,
// and the lines of the import memory (those of memory still backed by the
// account's bookings, then the new ones); or why it cannot be done
// (capacity), with nothing added.
struct ImportPlan {
  std::vector<SourceCounts> sources;
  std::vector<account::Booking> added;
  std::vector<std::string> origins;  // UTF-8, beside added
  std::vector<ImportClaim> claims;
  std::optional<std::string> error;  // UTF-8
};

ImportPlan planImport(const account::Account& account, std::string_view memory, const ImportSources& sources);

// Inserts the plan's bookings into the account it was made for, all or
// none: why not (UTF-8) when one would take the balance beyond the limit.
std::optional<std::string> applyPlan(account::Account& account, const ImportPlan& plan);

// The closing balances of the source beside the account's balance on their days.
std::vector<BalanceCheck> balanceChecks(const account::Account& account, const ImportSources::Source& source);

// For an import into the account in memory: the content of its import
// memory (empty when there is none; nothing when it cannot be read, code
// kept), and the new claims added to it (false, code kept, when it cannot
// be written). Its lines count once the account is saved with their bookings.
std::optional<std::string> readImportMemory(std::string_view dataPath, std::string_view number);
bool rememberImported(std::string_view dataPath, std::string_view number, const std::vector<ImportClaim>& claims);

// Plans the import of the sources into the account on disk and, unless
// dryRun, writes it. The account must have a file or an entry in KONTO.LST.
ImportOutcome importStatements(std::string_view dataPath, std::string_view number, const ImportSources& sources,
                               bool dryRun);

}  // namespace bankimport
