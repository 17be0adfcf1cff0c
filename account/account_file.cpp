#include "account/account_file.h"

#include <array>

#include "account/account.h"
#include "files/dos_error.h"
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
  const files::ReadEnd end =
      files::readRecords(file, Booking::kSize, Account::kMaxLoadedBookings, [&](std::span<const std::uint8_t> bytes) {
        Booking b;
        b.read(bookingRecord(bytes));
        return account.appendBooking(b);
      });
  if (end == files::ReadEnd::Complete) {
    account.selectLast();
    account.origin = Account::FileOrigin{std::string(path), file.state()};
    return LoadResult::Loaded;
  }
  account.resetAccount();
  // The refused file is not what memory holds: a save under its name asks first.
  account.origin = Account::FileOrigin{std::string(path), {}};
  return end == files::ReadEnd::Stopped || end == files::ReadEnd::TooLarge ? LoadResult::TooLarge
                                                                           : LoadResult::Malformed;
}

std::vector<std::uint8_t> accountFileBytes(const Account& account) { return files::recordBytes(account.bookings()); }

SaveResult writeAccountFile(Account& account, const std::string& current, const std::string& backup, bool makeBackup,
                            const std::function<void(bool made)>& backupMade, bool askFirst) {
  const bool fromThisFile = account.origin && account.origin->path == current;
  files::FileState written;
  files::ReplaceOptions options{.expected = askFirst && fromThisFile ? &account.origin->state : nullptr,
                                .backupPath = makeBackup ? std::string_view(backup) : std::string_view(),
                                .backupMade = backupMade,
                                .written = &written};
  switch (files::replaceFile(current, accountFileBytes(account), options)) {
    case files::ReplaceResult::Replaced:
      account.origin = Account::FileOrigin{current, written};
      return SaveResult::Saved;
    case files::ReplaceResult::Changed: return SaveResult::Changed;
    case files::ReplaceResult::Failed: break;
  }
  return SaveResult::Failed;
}

AppendResult appendBookingToFile(std::string_view path, const Booking& booking) {
  bool missing = false;
  const files::RewriteResult result = files::rewriteFile(
      path, files::maxFileBytes(Booking::kSize, Account::kMaxLoadedBookings),
      [&](const std::optional<std::vector<std::uint8_t>>& old) {
        missing = !old;
        if (missing) return std::optional<std::vector<std::uint8_t>>();
        std::vector<std::uint8_t> bytes(
            old->begin(), old->begin() + static_cast<std::ptrdiff_t>(old->size() / Booking::kSize * Booking::kSize));
        std::array<std::uint8_t, Booking::kSize> record;
        booking.write(record);
        bytes.insert(bytes.end(), record.begin(), record.end());
        return std::optional(std::move(bytes));
      });
  if (result == files::RewriteResult::Written) return AppendResult::Appended;
  if (missing) {
    files::setLastDosError(files::dos::kFileNotFound);
    return AppendResult::Missing;
  }
  return AppendResult::Failed;
}

}  // namespace account
