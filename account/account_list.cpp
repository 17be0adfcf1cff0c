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

AccountListEntry accountListEntryOf(const Account& account) {
  return {account.number.substr(0, 10), account.count(), std::fabs(account.balance()),
          account.balance() < 0 ? "-" : "+"};
}

bool updateAccountList(const Account& account, std::string_view dataPath) {
  const std::string path = std::string(dataPath) + std::string(kAccountListName);
  const AccountListEntry newEntry = accountListEntryOf(account);
  std::array<std::uint8_t, AccountListEntry::kSize> entryBytes{};
  newEntry.write(entryBytes);

  std::vector<std::uint8_t> content;
  bool found = false;
  if (files::fileExists(path, files::kAllAttributes)) {
    const files::ReadEnd end = files::readRecords(path, AccountListEntry::kSize, [&](std::span<const std::uint8_t> record) {
      AccountListEntry entry;
      entry.read(record.first<AccountListEntry::kSize>());
      const bool same = entry.accountNumber == newEntry.accountNumber;
      found = found || same;
      const std::span<const std::uint8_t> kept = same ? std::span<const std::uint8_t>(entryBytes) : record;
      content.insert(content.end(), kept.begin(), kept.end());
      return true;
    });
    if (end == files::ReadEnd::Failed) return false;
  }
  if (!found) content.insert(content.end(), entryBytes.begin(), entryBytes.end());
  return files::writeFileSafely(path, content);
}

std::optional<std::vector<AccountListEntry>> readAccountListFile(std::string_view dataPath, std::size_t maxEntries) {
  const std::string path = std::string(dataPath) + std::string(kAccountListName);
  if (!files::fileExists(path, files::kAllAttributes)) return std::nullopt;
  std::vector<AccountListEntry> entries;
  files::readRecords(path, AccountListEntry::kSize, [&](std::span<const std::uint8_t> bytes) {
    if (entries.size() >= maxEntries) return false;
    entries.emplace_back().read(bytes.first<AccountListEntry::kSize>());
    return true;
  });
  return entries;
}

namespace {

// The entry after one booking of amount with sign.
void addBooking(AccountListEntry& entry, double amount, std::string_view sign) {
  entry.count = static_cast<std::int16_t>(entry.count + 1);
  if (entry.sign == sign) {
    entry.balance = records::roundToReal48(entry.balance + amount);
  } else {
    const bool signChanges = entry.sign == "-" ? amount >= entry.balance : amount > entry.balance;
    if (signChanges) entry.sign = entry.sign == "-" ? "+" : "-";
    entry.balance = records::roundToReal48(std::fabs(amount - entry.balance));
  }
  if (entry.balance == 0) entry.sign = "+";
}

}  // namespace

ListBookingResult addBookingToAccountList(std::string_view dataPath, std::string_view number, double amount,
                                          std::string_view sign) {
  const std::string path = std::string(dataPath) + std::string(kAccountListName);
  if (!files::fileExists(path, files::kAllAttributes)) return ListBookingResult::ListMissing;
  std::vector<std::uint8_t> content;
  bool found = false;
  const files::ReadEnd end = files::readRecords(path, AccountListEntry::kSize, [&](std::span<const std::uint8_t> bytes) {
    const std::span<const std::uint8_t, AccountListEntry::kSize> record = bytes.first<AccountListEntry::kSize>();
    AccountListEntry entry;
    entry.read(record);
    std::array<std::uint8_t, AccountListEntry::kSize> out;
    std::copy(record.begin(), record.end(), out.begin());
    if (entry.accountNumber == number) {
      addBooking(entry, amount, sign);
      entry.write(out);
      found = true;
    }
    content.insert(content.end(), out.begin(), out.end());
    return true;
  });
  if (end == files::ReadEnd::Failed) return ListBookingResult::Failed;
  if (!found) return ListBookingResult::NoEntry;
  return files::writeFileSafely(path, content) ? ListBookingResult::Updated : ListBookingResult::Failed;
}

ListRemoval removeListRecord(std::string_view dataPath, std::string_view name, std::size_t recordSize,
                             std::string_view number) {
  const std::string helpPath = std::string(dataPath) + "HELP.LST";
  const std::string listPath = std::string(dataPath) + std::string(name);
  files::RecordFile help(recordSize);
  if (!help.create(helpPath)) return {ListRemoval::ScratchNotCreated};
  ListRemoval result{ListRemoval::Failed};
  const files::ReadEnd end = files::readRecords(listPath, recordSize, [&](std::span<const std::uint8_t> record) {
    records::RecordReader in(record);
    if (in.string(10) == number) {
      ++result.removed;
      return true;
    }
    return help.write(record);
  });
  if (end == files::ReadEnd::Failed || end == files::ReadEnd::Stopped || !help.sync() || !help.close() ||
      !files::replaceFileWith(helpPath, listPath)) {
    return {ListRemoval::Failed};
  }
  result.status = ListRemoval::Done;
  return result;
}

ListRemoval removeAccountListEntry(std::string_view dataPath, std::string_view number) {
  return removeListRecord(dataPath, kAccountListName, AccountListEntry::kSize, number);
}

}  // namespace account
