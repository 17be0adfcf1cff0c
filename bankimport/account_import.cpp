#include "bankimport/account_import.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <span>
#include <unordered_map>
#include <unordered_set>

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

// FNV-1a, 64 bits, of texts one after another.
struct TextHash {
  std::uint64_t value = 14695981039346656037ull;
  void add(std::string_view text) {
    for (const char c : text) {
      value ^= static_cast<unsigned char>(c);
      value *= 1099511628211ull;
    }
  }
};

// The hash of what tells an entry from others: its date, amount and side,
// with the bank's reference or else the counterparty and the purpose.
std::uint64_t identityOf(const StatementEntry& e) {
  std::array<char, 24> amount;
  const auto end = std::to_chars(amount.data(), amount.data() + amount.size(), e.amountCents).ptr;
  TextHash hash;
  hash.add(e.reference.empty() ? "T\x1f" : "R\x1f");
  hash.add(e.bookingDate);
  hash.add("\x1f");
  hash.add(std::string_view(amount.data(), static_cast<std::size_t>(end - amount.data())));
  hash.add(e.debit ? "D\x1f" : "C\x1f");
  if (!e.reference.empty()) {
    hash.add(e.reference);
  } else {
    hash.add(e.counterparty);
    hash.add("\x1f");
    hash.add(e.purpose);
  }
  return hash.value;
}

// The hash as 16 hex digits and the occurrence: keys of a fixed length
// whatever the texts hold.
std::string keyOf(std::uint64_t identity, int occurrence) {
  constexpr std::string_view kHex = "0123456789abcdef";
  std::string key(16, '0');
  for (auto digit = key.rbegin(); digit != key.rend(); ++digit, identity >>= 4) *digit = kHex[identity & 15];
  key += '#';
  key += std::to_string(occurrence);
  return key;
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

// The account in a file's bytes; false with the reason when they are none.
bool loadAccount(account::Account& account, const std::optional<std::vector<std::uint8_t>>& file,
                 const std::optional<std::vector<std::uint8_t>>& list, std::optional<std::string>& error) {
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
  if (file->size() % account::Booking::kSize != 0) {
    error = "FEHLER: Die Kontodatei ist beschädigt (keine ganze Zahl von Buchungen)..";
    return false;
  }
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

std::string_view textOf(const std::vector<std::uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

ImportPlan planImport(const account::Account& account, std::string_view memory,
                      const std::vector<StatementSource>& sources) {
  ImportPlan plan;
  plan.sources.resize(sources.size());
  const std::vector<account::Booking> bookings(account.bookings().begin(), account.bookings().end());
  plan.claims = validClaims(memory, bookings);
  std::unordered_set<std::string> known;
  known.reserve(plan.claims.size());
  for (const ImportClaim& c : plan.claims) known.insert(c.key);

  // The booked entries not imported before, each with its key.
  std::vector<Candidate> candidates;
  for (std::size_t s = 0; s < sources.size(); ++s) {
    SourceCounts& counts = plan.sources[s];
    for (const Statement& statement : sources[s].statements) {
      std::unordered_map<std::uint64_t, int> occurrences;
      occurrences.reserve(statement.entries.size());
      for (const StatementEntry& e : statement.entries) {
        ++counts.read;
        if (!e.booked) {
          ++counts.refused;
          continue;
        }
        const std::uint64_t identity = identityOf(e);
        std::string key = keyOf(identity, ++occurrences[identity]);
        if (!known.insert(key).second) {
          ++counts.present;
          continue;
        }
        ++counts.imported;
        candidates.push_back({s, &e, bookingOf(e), std::move(key)});
      }
    }
  }
  const std::size_t count = static_cast<std::size_t>(account.count());
  if (account::checkAccountAppend(count * account::Booking::kSize, candidates.size()) != account::AppendCheck::Fits) {
    plan.error = "FEHLER: Kapazitätsgrenze erreicht: das Konto hätte " + std::to_string(count + candidates.size()) +
                 " Buchungen, höchstens " + std::to_string(account::Account::kMaxLoadedBookings) + " sind möglich..";
    return plan;
  }
  std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    return account::dateKey(a.booking.date) < account::dateKey(b.booking.date);
  });
  for (const Candidate& c : candidates) {
    plan.added.push_back(c.booking);
    plan.origins.push_back(lineText(sources[c.source], c.entry->line));
    plan.claims.push_back({c.key, c.booking});
  }
  return plan;
}

std::optional<std::string> applyPlan(account::Account& account, const ImportPlan& plan) {
  const auto refused = account.insertBookings(plan.added);
  if (!refused) return std::nullopt;
  return "FEHLER: Saldogrenze erreicht mit der Buchung vom " + plan.added[*refused].date + " (" +
         plan.origins[*refused] + ")..";
}

std::vector<BalanceCheck> balanceChecks(const account::Account& account, const StatementSource& source) {
  std::vector<BalanceCheck> checks;
  for (const Statement& statement : source.statements) {
    if (!statement.closing || statement.closing->date.empty()) continue;
    checks.push_back({statement.closing->date, statement.closing->cents, balanceOn(account, statement.closing->date)});
  }
  return checks;
}

std::string entryKey(const StatementEntry& entry, int occurrence) { return keyOf(identityOf(entry), occurrence); }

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

std::optional<std::string> readImportMemory(std::string_view dataPath, std::string_view number) {
  const auto path = account::importMemoryFileName(dataPath, number);
  if (!path) return std::nullopt;
  const auto lock = account::lockDataDirectory(dataPath);
  if (!lock) return std::nullopt;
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
           std::vector<std::uint8_t> content = old.value_or(std::vector<std::uint8_t>());
           content.insert(content.end(), lines.begin(), lines.end());
           return std::optional(std::move(content));
         }) == files::RewriteResult::Written;
}

ImportOutcome importStatements(std::string_view dataPath, std::string_view number,
                               const std::vector<StatementSource>& sources, bool dryRun) {
  ImportOutcome outcome;
  const auto memory = account::importMemoryFileName(dataPath, number);
  const auto accountFile = account::accountFileName(dataPath, number, false);
  if (!memory || !accountFile) {
    outcome.error = cp437::toUtf8(account::kBadAccountNumberText);
    return outcome;
  }
  const std::string list = std::string(dataPath) + std::string(account::kAccountListName);
  const auto failed = [&](std::string_view name) {
    outcome.error =
        "FEHLER: " + std::string(name) + ": " + cp437::toUtf8(files::dosErrorReason()) + " (nichts geändert)..";
    return outcome;
  };
  // One hold of the lock from the first look at the files to the last write.
  const auto lock = account::lockDataDirectory(dataPath);
  if (!lock) return failed(dataPath);
  const std::vector<std::pair<std::string, std::size_t>> places = {
      {*memory, kMaxMemoryBytes},
      {*accountFile, files::maxFileBytes(account::Booking::kSize, account::Account::kMaxLoadedBookings)},
      {list, files::maxFileBytes(account::AccountListEntry::kSize, account::kMaxListRecords)}};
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
  outcome.error = plan.error ? plan.error : applyPlan(account, plan);
  if (outcome.error) return outcome;
  outcome.added = plan.added;
  for (std::size_t i = 0; i < sources.size(); ++i) outcome.sources[i].checks = balanceChecks(account, sources[i]);
  if (dryRun || plan.added.empty()) return outcome;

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
