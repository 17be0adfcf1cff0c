#include "account/account_file.h"

#include <algorithm>
#include <array>
#include <map>

#include "account/account.h"
#include "account/account_files.h"
#include "account/date_key.h"
#include "files/dos_error.h"
#include "files/record_file.h"
#include "files/safe_write.h"

namespace account {

namespace {

// The longest account file any program reads.
constexpr std::size_t kMaxFileBytes = files::maxFileBytes(Booking::kSize, Account::kMaxLoadedBookings);

std::span<const std::uint8_t, Booking::kSize> bookingRecord(std::span<const std::uint8_t> bytes) {
  return bytes.first<Booking::kSize>();
}

}  // namespace

LoadResult readAccountFile(Account& account, std::string_view path) {
  files::RecordFile file(Booking::kSize);
  if (!file.openRead(path)) return LoadResult::NotOpened;
  account.resetAccount();
  std::vector<std::uint8_t> content;
  const files::ReadEnd end =
      files::readRecords(file, Booking::kSize, Account::kMaxLoadedBookings, [&](std::span<const std::uint8_t> bytes) {
        Booking b;
        b.read(bookingRecord(bytes));
        if (!account.appendBooking(b)) return false;
        content.insert(content.end(), bytes.begin(), bytes.end());
        return true;
      });
  if (end == files::ReadEnd::Complete) {
    account.selectLast();
    account.origin = Account::FileOrigin{std::string(path), file.state(), std::move(content)};
    return LoadResult::Loaded;
  }
  account.resetAccount();
  // The refused file is not what memory holds: a save under its name asks first.
  account.origin = Account::FileOrigin{std::string(path), {}, std::nullopt};
  return end == files::ReadEnd::Stopped || end == files::ReadEnd::TooLarge ? LoadResult::TooLarge
                                                                           : LoadResult::Malformed;
}

std::vector<std::uint8_t> accountFileBytes(const Account& account) { return files::recordBytes(account.bookings()); }

namespace {

using Bytes = std::vector<std::uint8_t>;

// How many records of now are not among the records of before, each record
// of before standing for one of now.
int recordsNotIn(const Bytes& now, const Bytes& before) {
  using Record = std::array<std::uint8_t, Booking::kSize>;
  const auto record = [](std::span<const std::uint8_t> r) {
    Record out{};
    std::copy(r.begin(), r.end(), out.begin());
    return out;
  };
  std::map<Record, int> known;
  files::forEachRecord(before, Booking::kSize, [&](std::span<const std::uint8_t> r) {
    ++known[record(r)];
    return true;
  });
  int extra = 0;
  files::forEachRecord(now, Booking::kSize, [&](std::span<const std::uint8_t> r) {
    int& left = known[record(r)];
    if (left > 0) {
      --left;
    } else {
      ++extra;
    }
    return true;
  });
  return extra;
}

// The bookings other programs added to the file: the records of now that
// are not the records of before, in the order of now, when the records of
// before are, in their order, among them (each matched with the first equal
// record of now left; equal records stand for each other, so that match is
// as good as any). Nothing when a record of before is missing or changed, or
// now is not a whole number of records.
std::optional<std::vector<Booking>> addedBookings(const Bytes& now, const Bytes& before) {
  if (now.size() % Booking::kSize != 0) return std::nullopt;
  std::size_t matched = 0;
  std::vector<Booking> added;
  files::forEachRecord(now, Booking::kSize, [&](std::span<const std::uint8_t> r) {
    if (matched < before.size() && std::equal(r.begin(), r.end(), before.begin() + static_cast<long>(matched))) {
      matched += Booking::kSize;
    } else {
      added.emplace_back().read(bookingRecord(r));
    }
    return true;
  });
  if (matched != before.size()) return std::nullopt;
  return added;
}

// The account's own file changed on disk since it was read, looked at with
// the lock held: when the file holds every booking read then, in their
// order, with others added anywhere (TALOZYK appends, the bank import
// inserts by date), the added ones go into the account at the place of
// their date and the account takes the file now as its origin; otherwise
// Changed with the count of bookings the save would remove.
AccountSave takeInAdded(Account& account, const std::string& path, const files::FileLock& held) {
  AccountSave out;
  bool failed = false;
  const std::optional<Bytes> now = files::readFile(held, path, kMaxFileBytes, failed);
  if (failed) return out;
  const auto state = files::fileState(path);
  if (!state) return out;
  const Bytes& before = *account.origin->content;
  const Bytes disk = now.value_or(Bytes{});
  std::optional<std::vector<Booking>> added;
  if (now) added = addedBookings(disk, before);
  if (added) {
    std::stable_sort(added->begin(), added->end(),
                     [](const Booking& a, const Booking& b) { return dateKey(a.date) < dateKey(b.date); });
  }
  if (!added || (!added->empty() && !account.mergeBookings(*added))) {
    out.result = SaveResult::Changed;
    out.dropped = recordsNotIn(disk, before);
    return out;
  }
  account.origin = Account::FileOrigin{path, *state, disk};
  out.result = SaveResult::Saved;
  out.merged = static_cast<int>(added->size());
  return out;
}

}  // namespace

AccountSave saveAccount(Account& account, const SaveRequest& request) {
  AccountSave out;
  const auto lock = files::FileLock::acquire(request.current);
  if (!lock) return out;
  const bool fromThisFile = account.origin && account.origin->path == request.current;
  if (request.askFirst && fromThisFile && files::fileState(request.current) != account.origin->state) {
    if (!account.origin->content) {
      out.result = SaveResult::Changed;
      return out;
    }
    out = takeInAdded(account, request.current, *lock);
    if (out.result != SaveResult::Saved) return out;
  }
  files::FileState written;
  const Bytes bytes = accountFileBytes(account);
  const files::ReplaceOptions options{.backupPath = request.makeBackup ? std::string_view(request.backup) : "",
                                      .backupMade = request.backupMade,
                                      .written = &written};
  if (files::replaceFile(*lock, request.current, bytes, options) != files::ReplaceResult::Replaced) {
    out.result = SaveResult::Failed;
    return out;
  }
  account.origin = Account::FileOrigin{request.current, written, bytes};
  out.result = SaveResult::Saved;
  if (!request.dataPath.empty()) out.listWritten = updateAccountList(*lock, account, request.dataPath);
  return out;
}

AppendCheck checkAccountAppend(std::uint64_t fileSize, std::size_t adding) {
  if (fileSize % Booking::kSize != 0) return AppendCheck::Damaged;
  const std::uint64_t records = fileSize / Booking::kSize;
  return records + adding > Account::kMaxLoadedBookings ? AppendCheck::Full : AppendCheck::Fits;
}

AppendResult appendBookingsToFile(const files::FileLock& held, std::string_view path,
                                  std::span<const Booking> bookings) {
  AppendResult refused = AppendResult::Failed;
  const files::RewriteResult result =
      files::rewriteFile(held, path, kMaxFileBytes, [&](const std::optional<std::vector<std::uint8_t>>& old) {
        std::optional<std::vector<std::uint8_t>> content;
        if (!old) {
          refused = AppendResult::Missing;
        } else if (const AppendCheck check = checkAccountAppend(old->size(), bookings.size());
                   check != AppendCheck::Fits) {
          refused = check == AppendCheck::Damaged ? AppendResult::Damaged : AppendResult::Full;
        } else {
          content = *old;
          for (const Booking& b : bookings) {
            std::array<std::uint8_t, Booking::kSize> record;
            b.write(record);
            content->insert(content->end(), record.begin(), record.end());
          }
        }
        return content;
      });
  if (result == files::RewriteResult::Written) return AppendResult::Appended;
  if (refused == AppendResult::Missing) files::setLastDosError(files::dos::kFileNotFound);
  return result == files::RewriteResult::Unchanged ? refused : AppendResult::Failed;
}

std::optional<std::size_t> countBookingRecords(const files::FileLock& held, std::string_view path,
                                               std::span<const std::uint8_t, Booking::kSize> record) {
  bool failed = false;
  const auto bytes = files::readFile(held, path, kMaxFileBytes, failed);
  if (failed) return std::nullopt;
  std::size_t copies = 0;
  files::forEachRecord(bytes.value_or(Bytes{}), Booking::kSize, [&](std::span<const std::uint8_t> r) {
    copies += std::equal(r.begin(), r.end(), record.begin());
    return true;
  });
  return copies;
}

AccountBooking bookIntoAccount(const files::FileLock& held, std::string_view dataPath, std::string_view number,
                               std::span<const Booking> bookings) {
  AccountBooking outcome;
  const auto path = accountFileName(dataPath, number, false);
  if (!path) {
    files::setLastDosError(files::dos::kPathNotFound);
    return outcome;
  }
  outcome.file = appendBookingsToFile(held, *path, bookings);
  if (outcome.file == AppendResult::Appended) outcome.list = addBookingsToAccountList(held, dataPath, number, bookings);
  return outcome;
}

}  // namespace account
