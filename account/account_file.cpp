#include "account/account_file.h"

#include <array>

#include "account/account.h"
#include "files/dos_error.h"
#include "files/file_services.h"
#include "files/record_file.h"
#include "files/safe_write.h"

namespace account {

namespace {

std::span<const std::uint8_t, Booking::kSize> bookingRecord(std::span<const std::uint8_t> bytes) {
  return bytes.first<Booking::kSize>();
}

}  // namespace

LoadResult readAccountFile(Account& account, std::string_view path) {
  files::RecordFile file(Booking::kSize);
  if (!file.openRead(path)) return LoadResult::NotOpened;
  account.resetAccount();
  const files::ReadEnd end = files::readRecords(file, Booking::kSize, [&](std::span<const std::uint8_t> bytes) {
    Booking b;
    b.read(bookingRecord(bytes));
    return account.appendBooking(b);
  });
  if (end == files::ReadEnd::Complete) {
    account.selectLast();
    return LoadResult::Loaded;
  }
  account.resetAccount();
  return end == files::ReadEnd::Stopped ? LoadResult::TooLarge : LoadResult::Malformed;
}

std::vector<std::uint8_t> accountFileBytes(const Account& account) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(account.count()) * Booking::kSize);
  std::size_t at = 0;
  for (const Booking& b : account.bookings()) {
    b.write(std::span<std::uint8_t, Booking::kSize>(bytes.data() + at, Booking::kSize));
    at += Booking::kSize;
  }
  return bytes;
}

bool writeAccountFile(const Account& account, const std::string& current, const std::string& backup,
                      bool makeBackup, const BackupSteps& steps) {
  const auto temporary = files::writeTemporaryBeside(current, accountFileBytes(account));
  if (!temporary) return false;
  if (makeBackup) {
    if (files::fileExists(backup, files::kAllAttributes)) steps.oldBackupRemoved(files::deleteFile(backup));
    if (files::fileExists(current, files::kAllAttributes)) steps.backupMade(files::renameFile(current, backup));
  }
  if (files::replaceFileWith(*temporary, current)) return true;
  const int code = files::lastDosError();
  files::deleteFile(*temporary);
  files::setLastDosError(code);
  return false;
}

AppendResult appendBookingToFile(std::string_view path, const Booking& booking) {
  std::vector<std::uint8_t> bytes;
  const files::ReadEnd end = files::readRecords(path, Booking::kSize, [&](std::span<const std::uint8_t> record) {
    bytes.insert(bytes.end(), record.begin(), record.end());
    return true;
  });
  if (end == files::ReadEnd::Failed) return AppendResult::Failed;
  std::array<std::uint8_t, Booking::kSize> record;
  booking.write(record);
  bytes.insert(bytes.end(), record.begin(), record.end());
  return files::writeFileSafely(path, bytes) ? AppendResult::Appended : AppendResult::Failed;
}

}  // namespace account
