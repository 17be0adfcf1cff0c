// The account file of an account: its bookings as 52-byte records, read
// into the loaded account, written from it, and bookings appended by a
// program that has no account loaded.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "account/account_list.h"
#include "account/booking.h"
#include "files/safe_write.h"
#include "platform/cp437.h"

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

struct SaveRequest {
  std::string current, backup;  // the account file and its backup
  // With backups, the file that was there becomes the backup first
  // (backupMade hears whether that worked; the save goes on either way).
  bool makeBackup = false;
  std::function<void(bool made)> backupMade;
  // A file that is the account's own and changed on disk since it was read
  // is left alone, unless it still holds every booking read then, in their
  // order, with whole bookings added among them: those are taken into the
  // account first.
  bool askFirst = true;
  // When not empty, the account's entry goes into KONTO.LST there under the
  // same lock as the account file.
  std::string_view dataPath;
};

struct AccountSave {
  SaveResult result = SaveResult::Failed;
  int merged = 0;            // Saved: bookings other programs added, now in the account
  int dropped = 0;           // Changed: bookings of others in the file that the save would remove
  bool listWritten = false;  // Saved with a data path: KONTO.LST holds the entry (else DOS code kept)
};

// Writes the account's bookings as the file at current, as the request
// says, holding the lock of the data directory from the look at the old
// file to the KONTO.LST entry, so that no other program writes or sees a
// state between them. The new file is complete before it takes the old
// one's place: a failure leaves the previous files as they were.
AccountSave saveAccount(Account& account, const SaveRequest& request);

// What the programs show for an account file they refuse: one that is not a
// whole number of bookings, and one that holds more than a load reads.
inline constexpr std::string_view kMalformedText = "FEHLER: UNGÜLTIGES DATEIFORMAT"_cp;
inline constexpr std::string_view kCapacityText = "FEHLER: KAPAZITÄTSGRENZE ERREICHT"_cp;

enum class AppendCheck {
  Fits,
  Damaged,  // the file is not a whole number of bookings: a load refuses it
  Full,     // with the new bookings the file would hold more than a load reads
};

// Whether adding more bookings may go onto an account file of fileSize
// bytes so that every program still loads it. Every program that appends
// (TALOZYK, the bank import) asks this first.
AppendCheck checkAccountAppend(std::uint64_t fileSize, std::size_t adding);

enum class AppendResult { Appended, Missing, Damaged, Full, Failed };

// Appends the bookings after the last record of the existing account file
// at path (whatever the dates before them), all or nothing, with the lock of
// the data directory held: on failure (DOS code kept) the file is as it
// was; Missing when there is no such file, Damaged and Full as
// checkAccountAppend says.
AppendResult appendBookingsToFile(const files::FileLock& held, std::string_view path,
                                  std::span<const Booking> bookings);

// With the lock of the data directory held: how many bookings of the
// account file at path are record, byte for byte; 0 when there is no such
// file, nothing (code kept) when it cannot be read.
std::optional<std::size_t> countBookingRecords(const files::FileLock& held, std::string_view path,
                                               std::span<const std::uint8_t, Booking::kSize> record);

struct AccountBooking {
  AppendResult file = AppendResult::Failed;
  ListBookingResult list = ListBookingResult::Failed;  // only when the file took the bookings
};

// Books into account number of the data directory, for a program that has
// no account loaded, with the lock of the data directory held (see
// lockDataDirectory), so that no other program sees the account file
// without its KONTO.LST entries: the bookings appended to the account file
// and added to the entries. A number that is not safe gives Failed with code
// 3 (path not found).
AccountBooking bookIntoAccount(const files::FileLock& held, std::string_view dataPath, std::string_view number,
                               std::span<const Booking> bookings);

}  // namespace account
