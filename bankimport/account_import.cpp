#include "bankimport/account_import.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>
#include <span>

#include "account/account.h"
#include "account/account_file.h"
#include "account/account_files.h"
#include "account/account_list.h"
#include "account/date_key.h"
#include "bankimport/bank_values.h"
#include "bankimport/booking_mapping.h"
#include "bankimport/import_memory.h"
#include "files/dos_error.h"
#include "files/file_services.h"
#include "files/record_file.h"
#include "files/safe_write.h"
#include "platform/cp437.h"
#include "settings/master_data.h"

namespace bankimport {

namespace {

using Content = std::optional<std::vector<std::uint8_t>>;

// A line of the import memory for every booking an account can hold, with
// room to spare.
constexpr std::size_t kMaxMemoryBytes = account::Account::kMaxLoadedBookings * 128;

// FNV-1a, 64 bits, as 16 hex digits: keys of a fixed length whatever the
// texts hold.
std::string hashText(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  char out[17];
  std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(hash));
  return out;
}

std::string identityOf(const StatementEntry& e) {
  std::string id = e.bookingDate + '\x1f' + std::to_string(e.amountCents) + (e.debit ? "D" : "C");
  if (!e.reference.empty()) return "R\x1f" + id + '\x1f' + e.reference;
  return "T\x1f" + id + '\x1f' + e.counterparty + '\x1f' + e.purpose;
}

std::string digitsWithoutLeadingZeros(std::string_view text) {
  std::string digits;
  for (const char c : text) {
    if (c < '0' || c > '9') return {};
    if (!digits.empty() || c != '0') digits += c;
  }
  return digits.empty() && !text.empty() ? "0" : digits;
}

// The German bank code and account number of a statement, where it names them.
std::pair<std::string, std::string> bankAccountOf(const Statement& s) {
  std::string iban;
  for (const char c : s.iban) {
    if (c != ' ') iban += c;
  }
  if (iban.size() == 22 && iban.starts_with("DE")) return {iban.substr(4, 8), iban.substr(12)};
  if (!iban.empty() && !(iban.size() > 2 && std::isalpha(static_cast<unsigned char>(iban[0])) &&
                         std::isalpha(static_cast<unsigned char>(iban[1])))) {
    return {s.bankCode, iban};  // a CSV column with the plain account number
  }
  return {s.bankCode, s.accountNumber};
}

std::string lineText(const StatementSource& source, long line) {
  return source.name + (line > 0 ? ", Zeile " + std::to_string(line) : std::string());
}

// The balance in cents of the bookings up to the end of the day.
std::int64_t balanceOn(const account::Account& account, std::string_view date) {
  const double until = account::dateKey(date);
  std::int64_t cents = 0;
  for (const account::Booking& b : account.bookings()) {
    if (account::dateKey(b.date) <= until) cents += b.isDebit() ? -centsOf(b.amount) : centsOf(b.amount);
  }
  return cents;
}

struct Candidate {
  std::size_t source;
  const StatementEntry* entry;
  account::Booking booking;
  std::string key;
};

class ImportRun {
 public:
  ImportRun(std::string_view number, const std::vector<StatementSource>& sources, bool dryRun)
      : number_(number), sources_(sources), dryRun_(dryRun) {
    outcome_.sources.resize(sources.size());
  }

  // Plans the import from the old contents of the import memory, the
  // account file and KONTO.LST; true when there is something to write.
  bool plan(const std::vector<Content>& old) {
    account_.number = number_;
    if (!load(old[1], old[2])) return false;
    const std::vector<account::Booking> before(account_.bookings().begin(), account_.bookings().end());
    std::vector<ImportClaim> claims = validClaims(old[0] ? textOf(*old[0]) : std::string_view(), before);
    std::set<std::string> known;
    for (const ImportClaim& c : claims) known.insert(c.key);

    std::vector<Candidate> candidates = select(known);
    if (outcome_.error) return false;
    const std::uint64_t fileSize = old[1] ? old[1]->size() : 0;
    if (account::checkAccountAppend(fileSize, candidates.size()) != account::AppendCheck::Fits) {
      fail("FEHLER: Kapazitätsgrenze erreicht: das Konto hätte " +
           std::to_string(account_.count() + static_cast<long>(candidates.size())) + " Buchungen, höchstens " +
           std::to_string(account::Account::kMaxLoadedBookings) + " sind möglich..");
      return false;
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
      return account::dateKey(a.booking.date) < account::dateKey(b.booking.date);
    });
    for (const Candidate& c : candidates) {
      if (!account_.insertBooking(c.booking)) {
        fail("FEHLER: Saldogrenze erreicht mit der Buchung vom " + c.booking.date + " (" +
             lineText(sources_[c.source], c.entry->line) + ")..");
        return false;
      }
      outcome_.added.push_back(c.booking);
      claims.push_back({c.key, c.booking});
    }
    check();
    memory_ = memoryText(claims);
    return !dryRun_ && !candidates.empty();
  }

  const account::Account& account() const { return account_; }
  std::span<const std::uint8_t> memory() const {
    return {reinterpret_cast<const std::uint8_t*>(memory_.data()), memory_.size()};
  }
  ImportOutcome& outcome() { return outcome_; }

 private:
  static std::string_view textOf(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
  }

  void fail(std::string text) {
    if (!outcome_.error) outcome_.error = std::move(text);
  }

  bool load(const Content& file, const Content& list) {
    if (!file) {
      bool listed = false;
      if (list) {
        files::forEachRecord(*list, account::AccountListEntry::kSize, [&](std::span<const std::uint8_t> r) {
          account::AccountListEntry entry;
          entry.read(r.first<account::AccountListEntry::kSize>());
          listed = listed || entry.accountNumber == number_;
          return true;
        });
      }
      if (!listed) fail("FEHLER: Konto " + cp437::toUtf8(number_) + " nicht gefunden (keine Kontodatei)..");
      return listed;
    }
    if (file->size() % account::Booking::kSize != 0) {
      fail("FEHLER: Die Kontodatei ist beschädigt (keine ganze Zahl von Buchungen)..");
      return false;
    }
    const files::ReadEnd end =
        files::forEachRecord(*file, account::Booking::kSize, [&](std::span<const std::uint8_t> r) {
          account::Booking b;
          b.read(r.first<account::Booking::kSize>());
          return account_.appendBooking(b);
        });
    if (end != files::ReadEnd::Complete) {
      fail("FEHLER: Die Kontodatei hat mehr Buchungen, als TALOBUCH laden kann..");
      return false;
    }
    return true;
  }

  // The booked entries not imported before, each with its key.
  std::vector<Candidate> select(std::set<std::string>& known) {
    std::vector<Candidate> candidates;
    for (std::size_t s = 0; s < sources_.size(); ++s) {
      SourceCounts& counts = outcome_.sources[s];
      for (const Statement& statement : sources_[s].statements) {
        std::map<std::string, int> occurrences;
        for (const StatementEntry& e : statement.entries) {
          ++counts.read;
          if (!e.booked) {
            ++counts.refused;
            continue;
          }
          const std::string key = entryKey(e, ++occurrences[identityOf(e)]);
          if (!known.insert(key).second) {
            ++counts.present;
            continue;
          }
          ++counts.imported;
          candidates.push_back({s, &e, bookingOf(e), key});
        }
      }
    }
    return candidates;
  }

  void check() {
    for (std::size_t s = 0; s < sources_.size(); ++s) {
      for (const Statement& statement : sources_[s].statements) {
        if (!statement.closing || statement.closing->date.empty()) continue;
        outcome_.sources[s].checks.push_back(
            {statement.closing->date, statement.closing->cents, balanceOn(account_, statement.closing->date)});
      }
    }
  }

  std::string number_;
  const std::vector<StatementSource>& sources_;
  bool dryRun_;
  ImportOutcome outcome_;
  account::Account account_;
  std::string memory_;
};

}  // namespace

std::string entryKey(const StatementEntry& entry, int occurrence) {
  return hashText(identityOf(entry)) + "#" + std::to_string(occurrence);
}

std::optional<std::string> statementMismatch(const StatementSource& source, std::string_view dataPath,
                                             std::string_view number) {
  for (const Statement& s : source.statements) {
    if (!s.currency.empty() && s.currency != kAccountCurrency) {
      return "FEHLER: " + source.name + ": der Kontoauszug ist in " + s.currency + ", das Konto in " +
             std::string(kAccountCurrency) + "..";
    }
    for (const StatementEntry& e : s.entries) {
      if (e.booked && e.currency != kAccountCurrency) {
        return "FEHLER: " + lineText(source, e.line) + ": Buchung in " + (e.currency.empty() ? "?" : e.currency) +
               ", das Konto ist in " + std::string(kAccountCurrency) + "..";
      }
    }
  }
  settings::MasterData master;
  master.accountNumber = std::string(number);
  if (settings::loadMasterData(dataPath, master) != settings::MasterDataLoad::Found) return std::nullopt;
  const std::string ownBank = digitsWithoutLeadingZeros(master.bankCode);
  const std::string ownAccount = digitsWithoutLeadingZeros(number);
  for (const Statement& s : source.statements) {
    const auto [bank, accountNumber] = bankAccountOf(s);
    const std::string theirBank = digitsWithoutLeadingZeros(bank),
                      theirAccount = digitsWithoutLeadingZeros(accountNumber);
    const bool bankDiffers = !ownBank.empty() && !theirBank.empty() && ownBank != theirBank;
    const bool accountDiffers = !ownAccount.empty() && !theirAccount.empty() && ownAccount != theirAccount;
    if (bankDiffers || accountDiffers) {
      std::string named = s.iban;
      if (named.empty()) named.append(bank).append("/").append(accountNumber);
      return "FEHLER: " + source.name + ": der Kontoauszug ist für das Konto " + named + ", nicht für " +
             cp437::toUtf8(number) + (ownBank.empty() ? "" : " (BLZ " + cp437::toUtf8(master.bankCode) + ")") + "..";
    }
  }
  return std::nullopt;
}

ImportOutcome importStatements(std::string_view dataPath, std::string_view number,
                               const std::vector<StatementSource>& sources, bool dryRun) {
  ImportRun run(number, sources, dryRun);
  ImportOutcome& outcome = run.outcome();
  const auto memory = importMemoryFileName(dataPath, number);
  const auto accountFile = account::accountFileName(dataPath, number, false);
  if (!memory || !accountFile) {
    outcome.error = cp437::toUtf8(account::kBadAccountNumberText);
    return std::move(outcome);
  }
  const std::string list = std::string(dataPath) + std::string(account::kAccountListName);
  const auto failed = [&](std::string_view name) {
    outcome.error =
        "FEHLER: " + std::string(name) + ": " + cp437::toUtf8(files::dosErrorText()) + " (nichts geändert)..";
    return std::move(outcome);
  };
  // One hold of the lock from the first look at the files to the last write.
  const auto lock = account::lockDataDirectory(dataPath);
  if (!lock) return failed(dataPath);
  const std::vector<std::pair<std::string, std::size_t>> places = {
      {*memory, kMaxMemoryBytes},
      {*accountFile, files::maxFileBytes(account::Booking::kSize, account::Account::kMaxLoadedBookings)},
      {list, files::maxFileBytes(account::AccountListEntry::kSize, account::kMaxListRecords)}};
  std::vector<Content> old;
  for (const auto& [path, maxBytes] : places) {
    bool unreadable = false;
    old.push_back(files::readFile(*lock, path, maxBytes, unreadable));
    if (unreadable) return failed(path.substr(dataPath.size()));
  }
  if (!run.plan(old) || outcome.error) return std::move(outcome);

  // The memory first: a line whose booking did not reach the account file
  // claims nothing. What was written is put back when a later file fails.
  const auto restore = [&](std::size_t upTo) {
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
  if (files::replaceFile(*lock, *memory, run.memory()) != files::ReplaceResult::Replaced) {
    return failed(memory->substr(dataPath.size()));
  }
  if (files::replaceFile(*lock, *accountFile, account::accountFileBytes(run.account())) !=
      files::ReplaceResult::Replaced) {
    restore(1);
    return failed(accountFile->substr(dataPath.size()));
  }
  if (!account::updateAccountList(*lock, run.account(), dataPath)) {
    restore(2);
    return failed(account::kAccountListName);
  }
  outcome.written = true;
  return std::move(outcome);
}

}  // namespace bankimport
