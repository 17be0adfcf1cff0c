// The account list KONTO.LST in the data directory: one 21-byte entry per
// saved account, in the order in which the accounts were first saved.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "account/booking.h"
#include "files/safe_write.h"

namespace account {

class Account;

inline constexpr std::string_view kAccountListName = "KONTO.LST";
// The records of KONTO.LST and STAMM.DAT are counted in 16-bit integers: a
// list file of more records is refused before it is read.
inline constexpr std::size_t kMaxListRecords = 32767;

struct AccountListEntry {
  static constexpr std::size_t kSize = 21;

  std::string accountNumber;  // capacity 10
  std::int16_t count = 0;     // bookings when last saved
  double balance = 0;         // real48: the absolute value of the balance
  std::string sign;           // "-" when the balance was below 0, else "+"

  void read(std::span<const std::uint8_t, kSize> bytes);
  void write(std::span<std::uint8_t, kSize> bytes) const;
};

// The lock of the data directory, held by every program while it changes a
// file there; nothing (code kept) when it cannot be had.
std::optional<files::FileLock> lockDataDirectory(std::string_view dataPath);

// The entry of the loaded account.
AccountListEntry accountListEntryOf(const Account& account);

// Writes the account's entry into KONTO.LST of the data directory: every
// entry with the same number is updated, a new number is appended; the order
// never changes. The file is replaced as a whole, so a failure leaves it as
// it was. False (DOS code kept for dosErrorText) when it cannot be read or
// written; the caller shows the text. A short record at the end of the file
// is dropped.
bool updateAccountList(const Account& account, std::string_view dataPath);
// The same with the lock of the data directory held.
bool updateAccountList(const files::FileLock& held, const Account& account, std::string_view dataPath);

// The entries of KONTO.LST in the data directory in file order, at most
// maxEntries; a short record at the end is left out. Nothing when the file
// does not exist; when it cannot be read (a FIFO or a directory in its
// place, or more than kMaxListRecords records), the entries read so far and
// unreadable set (DOS code kept).
std::optional<std::vector<AccountListEntry>> readAccountListFile(std::string_view dataPath, std::size_t maxEntries,
                                                                 bool* unreadable = nullptr);

enum class ListBookingResult {
  Updated,      // every entry of the number was updated
  ListMissing,  // KONTO.LST does not exist
  NoEntry,      // no entry of the number; the file is unchanged
  Failed,       // KONTO.LST could not be read or written (DOS code kept)
};

// The bookings added to every entry of number in KONTO.LST, for a program
// without the account loaded, with the lock of the data directory held:
// count + 1 and the balance moved by the amount for each, its sign
// following; a balance of 0 is "+".
ListBookingResult addBookingsToAccountList(const files::FileLock& held, std::string_view dataPath,
                                           std::string_view number, std::span<const Booking> bookings);

// The outcome of taking the records of one account out of a list file.
struct ListRemoval {
  enum Status {
    Done,               // the file holds the other records, in their order
    Failed,             // the file could not be read or replaced; it is as it was (code kept)
    ScratchNotCreated,  // the scratch file could not be made; nothing was done (code kept)
  } status = Failed;
  int removed = 0;  // records taken out when Done
};

// The same for KONTO.LST.
ListRemoval removeAccountListEntry(std::string_view dataPath, std::string_view number);

// Takes every record whose leading account-number string equals number out
// of the list file name (KONTO.LST with 21-byte records, STAMM.DAT with 188)
// in the data directory. A file ending in a short record is left as it is
// (Failed, code 11).
ListRemoval removeListRecord(std::string_view dataPath, std::string_view name, std::size_t recordSize,
                             std::string_view number);

}  // namespace account
