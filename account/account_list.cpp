/*
 * Keeps the account list file, which holds a number, booking count, balance and sign for each
 * account, in step with the accounts. Changes go through files::rewriteFile: a callback gets the
 * old bytes and returns the complete new content, or an empty Content to leave the file alone.
 * Flags set inside the callbacks are read after the rewrite, to tell why nothing was written.
 * Functions that take a FileLock expect the caller to hold it, so that an account file and its
 * list entry can change under one lock.
 */
#include "account/account_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "account/account.h"
#include "files/dos_error.h"
#include "files/file_services.h"
#include "files/record_file.h"
#include "files/safe_write.h"
#include "records/real48.h"
#include "records/record_fields.h"

namespace account {

// The fields have no tags and are found by their order and width alone, so read and write must
// change together.
void AccountListEntry::read(std::span<const std::uint8_t, kSize> bytes) {
  records::RecordReader in(bytes);
  accountNumber = in.string(10);
  count = in.int16();
  balance = in.real48();
  sign = in.string(1);
}

void AccountListEntry::write(std::span<std::uint8_t, kSize> bytes) const {
  records::RecordWriter out(bytes);
  out.string(accountNumber, 10);
  out.int16(count);
  out.real48(balance);
  out.string(sign, 1);
}

// The balance is split into size and sign: -12.50 becomes 12.50 with "-", and 0 gets "+". The
// number is cut to the 10 characters of its field, so that it compares equal to the number read
// back from a record.
AccountListEntry accountListEntryOf(const Account& account) {
  return {account.number.substr(0, 10), account.count(), std::fabs(account.balance()),
          account.balance() < 0 ? "-" : "+"};
}

namespace {

using Content = std::optional<std::vector<std::uint8_t>>;

void appendBytes(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> bytes) {
  out.insert(out.end(), bytes.begin(), bytes.end());
}

// The entry after one booking of amount with sign.
void addBooking(AccountListEntry& entry, double amount, std::string_view sign) {
  entry.count = static_cast<std::int16_t>(entry.count + 1);
  // The stored balance has no sign of its own: equal signs add up, different signs leave the
  // difference.
  if (entry.sign == sign) {
    entry.balance = records::roundToReal48(entry.balance + amount);
  } else {
    // The sign turns when the amount outweighs the balance. A debit of 80 on "+" 50 gives "-" 30.
    // An amount equal to the balance turns only "-", so that a settled account ends with "+"
    // either way.
    const bool signChanges = entry.sign == "-" ? amount >= entry.balance : amount > entry.balance;
    if (signChanges) entry.sign = entry.sign == "-" ? "+" : "-";
    entry.balance = records::roundToReal48(std::fabs(amount - entry.balance));
  }
  // This also covers a zero that comes from rounding or from a zero amount on a "-" entry, and
  // matches accountListEntryOf.
  if (entry.balance == 0) entry.sign = "+";
}

constexpr std::size_t kMaxListBytes = files::maxFileBytes(AccountListEntry::kSize, kMaxListRecords);

std::string listPath(std::string_view dataPath) { return std::string(dataPath) + std::string(kAccountListName); }

}  // namespace

std::optional<files::FileLock> lockDataDirectory(std::string_view dataPath) {
  return files::FileLock::acquire(listPath(dataPath));
}

bool updateAccountList(const Account& account, std::string_view dataPath) {
  const auto lock = lockDataDirectory(dataPath);
  // Without the lock nothing is written and the result is false.
  return lock && updateAccountList(*lock, account, dataPath);
}

bool updateAccountList(const files::FileLock& held, const Account& account, std::string_view dataPath) {
  const AccountListEntry newEntry = accountListEntryOf(account);
  std::array<std::uint8_t, AccountListEntry::kSize> entryBytes{};
  newEntry.write(entryBytes);
  const auto result = files::rewriteFile(held, listPath(dataPath), kMaxListBytes, [&](const Content& old) {
    std::vector<std::uint8_t> content;
    bool found = false;
    if (old) {
      files::forEachRecord(*old, AccountListEntry::kSize, [&](std::span<const std::uint8_t> record) {
        AccountListEntry entry;
        entry.read(record.first<AccountListEntry::kSize>());
        const bool same = entry.accountNumber == newEntry.accountNumber;
        found = found || same;
        // Other records are copied as raw bytes, not decoded and written again, so they keep their
        // exact content and their place.
        appendBytes(content, same ? std::span<const std::uint8_t>(entryBytes) : record);
        return true;
      });
    }
    // This covers a list without the account as well as a missing list file, where the new entry
    // is the whole content.
    if (!found) appendBytes(content, entryBytes);
    return Content(std::move(content));
  });
  return result == files::RewriteResult::Written;
}

std::optional<std::vector<AccountListEntry>> readAccountListFile(std::string_view dataPath, std::size_t maxEntries,
                                                                 bool* unreadable) {
  const std::string path = listPath(dataPath);
  // A missing list gives nothing, while an existing list without records gives an empty vector.
  if (!files::fileExists(path, files::kAllAttributes)) return std::nullopt;
  std::vector<AccountListEntry> entries;
  const files::ReadEnd end =
      files::readRecords(path, AccountListEntry::kSize, kMaxListRecords, [&](std::span<const std::uint8_t> bytes) {
        if (entries.size() >= maxEntries) return false;
        entries.emplace_back().read(bytes.first<AccountListEntry::kSize>());
        return true;
      });
  // Stopping at maxEntries does not count as unreadable. The entries read before a failure are
  // still returned, so a caller that must tell a partial list from a whole one has to pass
  // unreadable.
  if (unreadable) *unreadable = end == files::ReadEnd::Failed || end == files::ReadEnd::TooLarge;
  return entries;
}

ListBookingResult addBookingsToAccountList(const files::FileLock& held, std::string_view dataPath,
                                           std::string_view number, std::span<const Booking> bookings) {
  bool missing = false, found = false;
  const auto result = files::rewriteFile(held, listPath(dataPath), kMaxListBytes, [&](const Content& old) {
    missing = !old;
    if (missing) return Content();
    std::vector<std::uint8_t> content;
    files::forEachRecord(*old, AccountListEntry::kSize, [&](std::span<const std::uint8_t> record) {
      AccountListEntry entry;
      entry.read(record.first<AccountListEntry::kSize>());
      if (entry.accountNumber != number) {
        appendBytes(content, record);
        return true;
      }
      found = true;
      // The size of the amount and the sign are passed separately, as addBooking expects an amount
      // that is not negative.
      for (const Booking& b : bookings) addBooking(entry, std::fabs(b.amount), b.sign);
      std::array<std::uint8_t, AccountListEntry::kSize> out;
      entry.write(out);
      appendBytes(content, out);
      return true;
    });
    // Without a matching entry the copied content is dropped and the file is not rewritten.
    return found ? Content(std::move(content)) : Content();
  });
  if (result == files::RewriteResult::Written) return ListBookingResult::Updated;
  if (result != files::RewriteResult::Unchanged) return ListBookingResult::Failed;
  // An unchanged file has two causes here, and missing tells them apart.
  return missing ? ListBookingResult::ListMissing : ListBookingResult::NoEntry;
}

ListRemoval removeListRecord(std::string_view dataPath, std::string_view name, std::size_t recordSize,
                             std::string_view number) {
  ListRemoval removal;
  bool missing = false, damaged = false;
  const auto result =
      files::rewriteFile(std::string(dataPath) + std::string(name), files::maxFileBytes(recordSize, kMaxListRecords),
                         [&](const Content& old) {
                           missing = !old;
                           if (missing) return Content();
                           std::vector<std::uint8_t> kept;
                           damaged = files::forEachRecord(*old, recordSize, [&](std::span<const std::uint8_t> record) {
                                       // Only the leading 10-character number is decoded, so this
                                       // works for any list whose records begin with that field,
                                       // whatever recordSize is.
                                       records::RecordReader in(record);
                                       if (in.string(10) == number) {
                                         ++removal.removed;
                                       } else {
                                         appendBytes(kept, record);
                                       }
                                       return true;
                                     }) == files::ReadEnd::ShortRecord;
                           // A number that matches no record still gives the full content back, so
                           // Done can come with removed at 0.
                           return damaged ? Content() : Content(std::move(kept));
                         });
  switch (result) {
    case files::RewriteResult::Written: removal.status = ListRemoval::Done; break;
    case files::RewriteResult::TemporaryNotCreated: removal.status = ListRemoval::ScratchNotCreated; break;
    default: removal.status = ListRemoval::Failed; break;
  }
  // A missing or damaged list reaches the default case above as Failed; the code set here after
  // the rewrite tells the caller which it was.
  if (missing) files::setLastDosError(files::dos::kFileNotFound);
  // A file ending in a short record is left as it is, which a rewrite would drop.
  if (damaged) files::setLastDosError(files::dos::kInvalidFormat);
  // The records were counted while the new content was being built, before it was known whether
  // the file would be replaced.
  if (removal.status != ListRemoval::Done) removal.removed = 0;
  return removal;
}

ListRemoval removeAccountListEntry(std::string_view dataPath, std::string_view number) {
  return removeListRecord(dataPath, kAccountListName, AccountListEntry::kSize, number);
}

}  // namespace account
