/*
 * Brings statement entries into an account as bookings and keeps the account file, KONTO.LST and
 * the import memory in step. importStatements reads all three under one lock and loads the
 * account. planImport then separates known entries from new ones, and applyPlan inserts the new
 * bookings into the loaded copy. The disk is touched only after both succeeded, and the old
 * contents read at the start are put back when a later write fails. planImport leaves the account
 * alone, so an account already in memory can go through readImportMemory, planImport, applyPlan
 * and rememberImported instead.
 */
#include "bankimport/account_import.h"

#include <algorithm>
#include <deque>
#include <span>
#include <unordered_set>

#include "account/account.h"
#include "account/account_file.h"
#include "account/account_files.h"
#include "account/account_list.h"
#include "account/date_key.h"
#include "bankimport/import_memory.h"
#include "files/dos_error.h"
#include "files/file_services.h"
#include "files/record_file.h"
#include "files/safe_write.h"
#include "platform/cp437.h"

namespace bankimport {

namespace {

using Content = std::optional<std::vector<std::uint8_t>>;

// A line of the import memory for every booking an account can hold, with
// room to spare.
constexpr std::size_t kMaxMemoryBytes = account::Account::kMaxLoadedBookings * 128;

// The balance in cents of the bookings up to the end of the day.
std::int64_t balanceOn(const account::Account& account, std::string_view date) {
  // Bookings of the day itself count. The loop does not stop at the first later date, so the
  // result does not depend on the order of the bookings. The sign comes from isDebit: a credit of
  // 100,00 and a debit of 30,00 give 7000.
  const double until = account::dateKey(date);
  std::int64_t cents = 0;
  for (const account::Booking& b : account.bookings()) {
    if (account::dateKey(b.date) <= until) cents += b.isDebit() ? -centsOf(b.amount) : centsOf(b.amount);
  }
  return cents;
}

// The account in a file's bytes; false with the reason when they are none.
bool loadAccount(account::Account& account, const std::optional<std::vector<std::uint8_t>>& file,
                 const std::optional<std::vector<std::uint8_t>>& list, std::optional<std::string>& error) {
  // A missing file is no error when KONTO.LST has an entry with this number: the account then
  // loads without bookings, and the import creates its file.
  if (!file) {
    bool listed = false;
    if (list) {
      files::forEachRecord(*list, account::AccountListEntry::kSize, [&](std::span<const std::uint8_t> r) {
        account::AccountListEntry entry;
        entry.read(r.first<account::AccountListEntry::kSize>());
        listed = listed || entry.accountNumber == account.number;
        return true;
      });
    }
    if (!listed) error = "FEHLER: Konto " + cp437::toUtf8(account.number) + " nicht gefunden (keine Kontodatei)..";
    return listed;
  }
  // Checked before any booking is read, so a file with a torn record is never taken over and
  // rewritten.
  if (file->size() % account::Booking::kSize != 0) {
    error = "FEHLER: Die Kontodatei ist beschädigt (keine ganze Zahl von Buchungen)..";
    return false;
  }
  // The answer of appendBooking goes back to forEachRecord: a refused booking ends the walk, and
  // the end is then not Complete.
  const files::ReadEnd end = files::forEachRecord(*file, account::Booking::kSize, [&](std::span<const std::uint8_t> r) {
    account::Booking b;
    b.read(r.first<account::Booking::kSize>());
    return account.appendBooking(b);
  });
  if (end != files::ReadEnd::Complete) {
    error = "FEHLER: Die Kontodatei hat mehr Buchungen, als TALOBUCH laden kann..";
    return false;
  }
  return true;
}

// The view points into the vector, which must outlive it and stay unchanged.
std::string_view textOf(const std::vector<std::uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

ImportPlan planImport(const account::Account& account, std::string_view memory, const ImportSources& sources) {
  ImportPlan plan;
  const std::vector<account::Booking> bookings(account.bookings().begin(), account.bookings().end());
  // Only claims that validClaims accepts for these bookings make an entry known. An entry whose
  // booking was removed from the account can therefore be imported again.
  plan.claims = validClaims(memory, bookings);
  std::unordered_set<EntryKey, EntryKeyHash> known;
  known.reserve(plan.claims.size());
  for (const ImportClaim& c : plan.claims) {
    if (const auto key = entryKeyOf(c.key)) known.insert(*key);
  }
  // Built in the order of sources.sources(), because the source index in firsts also selects the
  // counts here. Entries repeated within this run start out as present.
  for (const ImportSources::Source& s : sources.sources())
    plan.sources.push_back({s.read, 0, s.repeated, s.refused, {}});

  // The booked entries not imported before.
  const std::deque<ImportSources::First>& firsts = sources.firsts();
  // Positions in firsts, which are also used as positions in mapped.
  std::vector<std::size_t> candidates;
  for (std::size_t i = 0; i < firsts.size(); ++i) {
    SourceCounts& counts = plan.sources[firsts[i].source];
    if (known.contains(firsts[i].key())) {
      ++counts.present;
    } else {
      ++counts.imported;
      candidates.push_back(i);
    }
  }
  const std::size_t count = static_cast<std::size_t>(account.count());
  // Tested before anything is added. On this way out the counts and the old claims stay in the
  // plan, while added and origins are empty.
  if (account::checkAccountAppend(count * account::Booking::kSize, candidates.size()) != account::AppendCheck::Fits) {
    plan.error = "FEHLER: Kapazitätsgrenze erreicht: das Konto hätte " + std::to_string(count + candidates.size()) +
                 " Buchungen, höchstens " + std::to_string(account::Account::kMaxLoadedBookings) + " sind möglich..";
    return plan;
  }
  // Here every key that comes first has its booking: known keys are claims,
  // each backed by one of the account's bookings, so the firsts are at most
  // what fits into an account.
  const std::vector<ImportSources::Mapped>& mapped = sources.mapped();
  std::vector<std::pair<double, std::size_t>> byDate;  // in the order read where the dates are equal
  byDate.reserve(candidates.size());
  for (const std::size_t i : candidates) byDate.emplace_back(account::dateKey(mapped[i].booking.date), i);
  // The pairs compare the position second, which makes the order definite although std::sort is
  // not stable: entries of the 5th, 3rd and 5th at positions 0, 1, 2 come out as 1, 0, 2.
  std::sort(byDate.begin(), byDate.end());
  for (const auto& [date, i] : byDate) {
    // added and origins grow together, so one index serves both; applyPlan relies on that for its
    // message.
    plan.added.push_back(mapped[i].booking);
    plan.origins.push_back(sources.place(firsts[i].source, mapped[i].line));
    plan.claims.push_back({firsts[i].key().text(), mapped[i].booking});
  }
  return plan;
}

std::optional<std::string> applyPlan(account::Account& account, const ImportPlan& plan) {
  // The value returned on refusal is the index in plan.added of the booking that would break the
  // limit.
  const auto refused = account.insertBookings(plan.added);
  if (!refused) return std::nullopt;
  return "FEHLER: Saldogrenze erreicht mit der Buchung vom " + plan.added[*refused].date + " (" +
         plan.origins[*refused] + ")..";
}

std::vector<BalanceCheck> balanceChecks(const account::Account& account, const ImportSources::Source& source) {
  std::vector<BalanceCheck> checks;
  // Reads the account as it stands, so the bookings must be inserted before the call if the check
  // is to include them.
  for (const StatedBalance& closing : source.closings) {
    checks.push_back({closing.date, closing.cents, balanceOn(account, closing.date)});
  }
  return checks;
}

std::optional<std::string> readImportMemory(std::string_view dataPath, std::string_view number) {
  const auto path = account::importMemoryFileName(dataPath, number);
  if (!path) return std::nullopt;
  const auto lock = account::lockDataDirectory(dataPath);
  if (!lock) return std::nullopt;
  // Keeps a file that cannot be read apart from one that does not exist: the first gives nothing,
  // the second an empty text.
  bool failed = false;
  const auto bytes = files::readFile(*lock, *path, kMaxMemoryBytes, failed);
  if (failed) return std::nullopt;
  return bytes ? std::string(textOf(*bytes)) : std::string();
}

bool rememberImported(std::string_view dataPath, std::string_view number, const std::vector<ImportClaim>& claims) {
  const auto path = account::importMemoryFileName(dataPath, number);
  if (!path) return false;
  const std::string lines = memoryText(claims);
  return files::rewriteFile(*path, kMaxMemoryBytes, [&](const std::optional<std::vector<std::uint8_t>>& old) {
           // The new lines go behind the old content, which stays as it is. importStatements
           // differs: it replaces the memory with plan.claims and so drops lines no longer backed
           // by a booking.
           std::vector<std::uint8_t> content = old.value_or(std::vector<std::uint8_t>());
           content.insert(content.end(), lines.begin(), lines.end());
           return std::optional(std::move(content));
         }) == files::RewriteResult::Written;
}

ImportOutcome importStatements(std::string_view dataPath, std::string_view number, const ImportSources& sources,
                               bool dryRun) {
  ImportOutcome outcome;
  const auto memory = account::importMemoryFileName(dataPath, number);
  const auto accountFile = account::accountFileName(dataPath, number, false);
  if (!memory || !accountFile) {
    outcome.error = cp437::toUtf8(account::kBadAccountNumberText);
    return outcome;
  }
  const std::string list = std::string(dataPath) + std::string(account::kAccountListName);
  // Takes the reason from the last DOS error, so it must be called before another file operation
  // can change that code.
  const auto failed = [&](std::string_view name) {
    outcome.error =
        "FEHLER: " + std::string(name) + ": " + cp437::toUtf8(files::dosErrorReason()) + " (nichts geändert)..";
    return outcome;
  };
  // One hold of the lock from the first look at the files to the last write.
  const auto lock = account::lockDataDirectory(dataPath);
  if (!lock) return failed(dataPath);
  // The order is fixed: memory, account file, list. old has the same indexes, and the writes below
  // follow it so that restore can count files from the front.
  const std::vector<std::pair<std::string, std::size_t>> places = {
      {*memory, kMaxMemoryBytes},
      {*accountFile, files::maxFileBytes(account::Booking::kSize, account::Account::kMaxLoadedBookings)},
      {list, files::maxFileBytes(account::AccountListEntry::kSize, account::kMaxListRecords)}};
  // Serves both as input for the plan and as the copy that restore writes back.
  std::vector<std::optional<std::vector<std::uint8_t>>> old;
  for (const auto& [path, maxBytes] : places) {
    bool unreadable = false;
    old.push_back(files::readFile(*lock, path, maxBytes, unreadable));
    if (unreadable) return failed(path.substr(dataPath.size()));
  }
  account::Account account;
  account.number = std::string(number);
  if (!loadAccount(account, old[1], old[2], outcome.error)) return outcome;
  const ImportPlan plan = planImport(account, old[0] ? textOf(*old[0]) : std::string_view(), sources);
  outcome.sources = plan.sources;
  // applyPlan runs only for a plan without an error. From here on the account in memory holds the
  // new bookings, which the checks below and the file bytes need.
  outcome.error = plan.error ? plan.error : applyPlan(account, plan);
  if (outcome.error) return outcome;
  outcome.added = plan.added;
  for (std::size_t i = 0; i < sources.sources().size(); ++i) {
    outcome.sources[i].checks = balanceChecks(account, sources.sources()[i]);
  }
  // A dry run returns the same counts, bookings and checks, with written still false. Without new
  // bookings no file is rewritten.
  if (dryRun || plan.added.empty()) return outcome;

  // The memory first: a line whose booking did not reach the account file
  // claims nothing. What was written is put back when a later file fails.
  const auto restore = [&](std::size_t upTo) {
    // upTo is the number of files already replaced: 1 for the memory, 2 for the memory and the
    // account file. A file that did not exist before is deleted, not left empty. The error code is
    // saved around this because failed reports it afterwards.
    const int code = files::lastDosError();
    for (std::size_t i = 0; i < upTo; ++i) {
      if (old[i]) {
        files::replaceFile(*lock, places[i].first, *old[i]);
      } else {
        files::deleteFile(places[i].first);
      }
    }
    files::setLastDosError(code);
  };
  const std::string text = memoryText(plan.claims);
  if (files::replaceFile(*lock, *memory, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())) !=
      files::ReplaceResult::Replaced) {
    return failed(memory->substr(dataPath.size()));
  }
  if (files::replaceFile(*lock, *accountFile, account::accountFileBytes(account)) != files::ReplaceResult::Replaced) {
    restore(1);
    return failed(accountFile->substr(dataPath.size()));
  }
  if (!account::updateAccountList(*lock, account, dataPath)) {
    restore(2);
    return failed(account::kAccountListName);
  }
  outcome.written = true;
  return outcome;
}

}  // namespace bankimport
