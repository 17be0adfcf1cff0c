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
  Loaded,     // every booking read; the last one is current
  NotOpened,  // the file could not be opened (code kept)
  Malformed,  // a record could not be read: the length is not a multiple of 52
  TooLarge,   // more bookings than the memory holds
};

// Empties the account and reads the bookings of the file at path into it.
// A file that cannot be opened leaves the account untouched; Malformed and
// TooLarge leave it empty, and a save under that file's name asks before
// it replaces the refused file.
LoadResult readAccountFile(Account& account, std::string_view path);

// The bookings of the account as the bytes of its file, in list order.
std::vector<std::uint8_t> accountFileBytes(const Account& account);

enum class SaveResult {
  Saved,    // the file holds the bookings; it is the account's origin now
  Changed,  // the account's own file changed on disk since it was read: nothing written
  Failed,   // nothing written (DOS code kept)
};

// Writes the account's bookings as the file at current. With backups, the
// file that was there becomes the file at backup first (backupMade hears
// whether that worked; the save goes on either way). When current is the
// file the account came from and askFirst is set, a file changed on disk
// since then is left alone. The new file is complete before it takes the
// old one's place: a failure leaves the previous files as they were.
SaveResult writeAccountFile(Account& account, const std::string& current, const std::string& backup, bool makeBackup,
                            const std::function<void(bool made)>& backupMade, bool askFirst);

enum class AppendResult { Appended, Missing, Failed };

// Appends one booking after the last whole record of the existing account
// file at path (whatever the dates before it), all or nothing, under the
// lock every program takes: on failure (DOS code kept) the file is as it
// was; Missing when there is no such file.
AppendResult appendBookingToFile(std::string_view path, const Booking& booking);

}  // namespace account
