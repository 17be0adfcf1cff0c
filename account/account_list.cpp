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
  if (files::fileExists(path, files::kAllAttributes)) {
    files::RecordFile list(AccountListEntry::kSize);
    if (!list.openRead(path)) return false;
    const long records = list.sizeInRecords();
    if (records < 0) return false;
    content.resize(static_cast<std::size_t>(records) * AccountListEntry::kSize);
    if (list.readSome(content) != content.size()) {
      files::setLastDosError(files::dos::kReadFault);
      return false;
    }
  }
  bool found = false;
  for (std::size_t at = 0; at < content.size(); at += AccountListEntry::kSize) {
    const std::span<std::uint8_t, AccountListEntry::kSize> record(content.data() + at, AccountListEntry::kSize);
    AccountListEntry entry;
    entry.read(record);
    if (entry.accountNumber == newEntry.accountNumber) {
      std::copy(entryBytes.begin(), entryBytes.end(), record.begin());
      found = true;
    }
  }
  if (!found) content.insert(content.end(), entryBytes.begin(), entryBytes.end());
  return files::writeFileSafely(path, content);
}

}  // namespace account
