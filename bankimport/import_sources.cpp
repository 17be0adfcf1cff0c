/*
 * Gathers the entries of several statement sources into one list of new bookings, passing over
 * those an earlier statement already brought. startSource must come first, then the entries of a
 * statement, then its statementEnd; entry and statementEnd work on the last source. An entry is
 * known by a hash of its content plus its occurrence within the statement, so overlapping
 * statements merge while equal entries in one statement stay separate. Currency and account
 * conflicts are kept as messages for mismatch().
 */
#include "bankimport/import_sources.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "account/account.h"
#include "bankimport/booking_mapping.h"
#include "platform/cp437.h"
#include "settings/master_data.h"

namespace bankimport {

namespace {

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

// A bank reference, where there is one, stands in for counterparty and purpose, and the leading R
// or T keeps the two kinds apart. The \x1f separators stop texts from running together, as "ab",
// "c" and "a", "bc" would. Changing the fields or their order changes the identities, so keys
// written earlier would no longer match.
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

// Makes numbers of different padding comparable: "0000012345" gives "12345" and "000" gives "0".
// Empty text or any other character gives an empty result, which accountMismatch takes as unknown.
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
  // A German IBAN has two letters, two check digits, eight digits of bank code and ten of account
  // number. Other IBANs fall through to the statement's own fields.
  if (iban.size() == 22 && iban.starts_with("DE")) return {iban.substr(4, 8), iban.substr(12)};
  if (!iban.empty() && !(iban.size() > 2 && std::isalpha(static_cast<unsigned char>(iban[0])) &&
                         std::isalpha(static_cast<unsigned char>(iban[1])))) {
    return {s.bankCode, iban};  // a CSV column with the plain account number
  }
  return {s.bankCode, s.accountNumber};
}

}  // namespace

std::string EntryKey::text() const {
  constexpr std::string_view kHex = "0123456789abcdef";
  std::string key(16, '0');
  std::uint64_t rest = identity;
  // Filled from the right, lowest four bits first, so small identities keep their leading zeros:
  // 0xAF with occurrence 2 gives "00000000000000af#2".
  for (auto digit = key.rbegin(); digit != key.rend(); ++digit, rest >>= 4) *digit = kHex[rest & 15];
  key += '#';
  key += std::to_string(occurrence);
  return key;
}

std::optional<EntryKey> entryKeyOf(std::string_view text) {
  if (text.size() < 18 || text[16] != '#') return std::nullopt;
  EntryKey key;
  const auto hex = std::from_chars(text.data(), text.data() + 16, key.identity, 16);
  const auto number = std::from_chars(text.data() + 17, text.data() + text.size(), key.occurrence);
  // Writing the key out again admits just one spelling: upper-case hex digits, leading zeros in
  // the occurrence or a number too large for it are refused.
  if (hex.ptr != text.data() + 16 || number.ptr != text.data() + text.size() || key.text() != text) return std::nullopt;
  return key;
}

// Grows before more than three quarters are used: 1024 slots take 768 identities, and the next one
// doubles the table. Growth moves the slots, so a returned reference holds only until the next
// call. The caller must give a new slot a nonzero statement, or it still counts as free.
ImportSources::Seen& ImportSources::SeenTable::operator[](std::uint64_t identity) {
  if (4 * (used_ + 1) > 3 * slots_.size()) {
    std::vector<Slot> old(std::max<std::size_t>(1024, 2 * slots_.size()));
    old.swap(slots_);
    for (const Slot& s : old) {
      if (s.seen.statement != 0) slotOf(s.identity) = s;
    }
  }
  Slot& slot = slotOf(identity);
  if (slot.seen.statement == 0) {
    slot.identity = identity;
    ++used_;
  }
  return slot.seen;
}

// The slot holding the identity, or the free one where it goes.
ImportSources::SeenTable::Slot& ImportSources::SeenTable::slotOf(std::uint64_t identity) {
  const std::size_t mask = slots_.size() - 1;  // the size is a power of two
  // Linear probing from a multiplicative hash; it ends because the growth rule leaves free slots.
  for (std::size_t at = (identity * 0x9E3779B97F4A7C15ull) >> 20;; ++at) {
    Slot& slot = slots_[at & mask];
    if (slot.seen.statement == 0 || slot.identity == identity) return slot;
  }
}

ImportSources::ImportSources(std::string_view dataPath, std::string_view number)
    : dataPath_(dataPath), number_(number) {}

// The mismatches start afresh for each source, so mismatch() has to be asked before the next one
// starts. The table of seen entries stays, which is how repeats are found across sources.
void ImportSources::startSource(std::string name) {
  sources_.push_back({std::move(name), 0, 0, 0, {}});
  currencyMismatch_.reset();
  entryMismatch_.reset();
  accountMismatch_.reset();
}

std::string ImportSources::place(std::size_t source, long line) const {
  return sources_[source].name + (line > 0 ? ", Zeile " + std::to_string(line) : std::string());
}

void ImportSources::entry(const StatementEntry& e) {
  Source& source = sources_.back();
  ++source.read;
  if (!e.booked) {
    ++source.refused;
    return;
  }
  if (e.currency != kAccountCurrency && !entryMismatch_) {
    entryMismatch_ = "FEHLER: " + place(sources_.size() - 1, e.line) + ": Buchung in " +
                     (e.currency.empty() ? "?" : e.currency) + ", das Konto ist in " + std::string(kAccountCurrency) +
                     "..";
  }
  const std::uint64_t identity = identityOf(e);
  Seen& seen = seen_[identity];
  // The first meeting in a statement restarts the count but keeps the highest count of earlier
  // ones. If one statement has an entry twice and the next has it three times, occurrences 1 and 2
  // are repeats and only the third is new. Statements count from 1 here, as 0 marks a free slot.
  if (seen.statement != statements_ + 1) seen = {statements_ + 1, 0, seen.most};
  const std::uint32_t occurrence = ++seen.count;
  if (occurrence <= seen.most) {
    ++source.repeated;
    return;
  }
  seen.most = occurrence;
  firsts_.push_back({identity, occurrence, static_cast<std::uint32_t>(sources_.size() - 1)});
  // Past the limit, new entries are still recorded in firsts_ but no longer mapped.
  if (mapped_.size() < account::Account::kMaxLoadedBookings) mapped_.push_back({bookingOf(e), e.line});
}

void ImportSources::statementEnd(const Statement& statement) {
  ++statements_;
  Source& source = sources_.back();
  if (!currencyMismatch_) {
    if (!statement.currency.empty() && statement.currency != kAccountCurrency) {
      currencyMismatch_ = "FEHLER: " + source.name + ": der Kontoauszug ist in " + statement.currency +
                          ", das Konto in " + std::string(kAccountCurrency) + "..";
    } else {
      // An entry's foreign currency counts only when the statement itself names no conflicting
      // one.
      currencyMismatch_ = entryMismatch_;
    }
  }
  entryMismatch_.reset();
  if (!accountMismatch_) accountMismatch_ = accountMismatch(statement);
  if (statement.closing && !statement.closing->date.empty()) source.closings.push_back(*statement.closing);
}

std::optional<std::string> ImportSources::mismatch() const {
  return currencyMismatch_ ? currencyMismatch_ : accountMismatch_;
}

std::optional<std::string> ImportSources::accountMismatch(const Statement& s) {
  // The master data is loaded once, at the first statement checked; if it is not found, no
  // statement is checked against the account.
  if (!masterLooked_) {
    settings::MasterData master;
    master.accountNumber = number_;
    masterFound_ = settings::loadMasterData(dataPath_, master) == settings::MasterDataLoad::Found;
    bankCode_ = master.bankCode;
    masterLooked_ = true;
  }
  if (!masterFound_) return std::nullopt;
  const std::string ownBank = digitsWithoutLeadingZeros(bankCode_);
  const std::string ownAccount = digitsWithoutLeadingZeros(number_);
  const auto [bank, accountNumber] = bankAccountOf(s);
  const std::string theirBank = digitsWithoutLeadingZeros(bank),
                    theirAccount = digitsWithoutLeadingZeros(accountNumber);
  // A number missing on either side is no conflict; only two known, different numbers are.
  const bool bankDiffers = !ownBank.empty() && !theirBank.empty() && ownBank != theirBank;
  const bool accountDiffers = !ownAccount.empty() && !theirAccount.empty() && ownAccount != theirAccount;
  if (!bankDiffers && !accountDiffers) return std::nullopt;
  std::string named = s.iban;
  if (named.empty()) named.append(bank).append("/").append(accountNumber);
  return "FEHLER: " + sources_.back().name + ": der Kontoauszug ist für das Konto " + named + ", nicht für " +
         cp437::toUtf8(number_) + (ownBank.empty() ? "" : " (BLZ " + cp437::toUtf8(bankCode_) + ")") + "..";
}

}  // namespace bankimport
