// The account file of an account: its bookings as 52-byte records, read
// into the loaded account, written from it, and one booking appended by a
// program that has no account loaded.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "account/booking.h"

namespace account {

class Account;

enum class LoadResult {
  Loaded,      // every booking read; the last one is current
  NotOpened,   // the file could not be opened (code kept)
  Malformed,   // a record could not be read: the length is not a multiple of 52
  TooLarge,    // more bookings than the memory holds
};

// Empties the account and reads the bookings of the file at path into it.
// A file that cannot be opened leaves the account untouched; Malformed and
// TooLarge leave it empty.
LoadResult readAccountFile(Account& account, std::string_view path);

// The bookings of the account as the bytes of its file, in list order.
std::vector<std::uint8_t> accountFileBytes(const Account& account);

// What the save reports of the backup while it runs, for the caller to show:
// whether the old backup was removed and whether the current file became
// the backup (false: the DOS code is kept).
struct BackupSteps {
  std::function<void(bool removed)> oldBackupRemoved;
  std::function<void(bool made)> backupMade;
};

// Writes the account's bookings as the file at current. With backups, the
// file that was there becomes the file at backup first. The new file is
// complete before it takes the old one's place: a failure (false, DOS code
// kept) leaves the previous current file as it was.
bool writeAccountFile(const Account& account, const std::string& current, const std::string& backup,
                      bool makeBackup, const BackupSteps& steps);

enum class AppendResult { Appended, Failed };

// Appends one booking after the last whole record of the existing account
// file at path, all or nothing: on failure (DOS code kept) the file is as
// it was.
AppendResult appendBookingToFile(std::string_view path, const Booking& booking);

}  // namespace account
