// The account list KONTO.LST in the data directory: one 21-byte entry per
// saved account, in the order in which the accounts were first saved.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace account {

class Account;

inline constexpr std::string_view kAccountListName = "KONTO.LST";

struct AccountListEntry {
  static constexpr std::size_t kSize = 21;

  std::string accountNumber;  // capacity 10
  std::int16_t count = 0;     // bookings when last saved
  double balance = 0;         // real48: the absolute value of the balance
  std::string sign;           // "-" when the balance was below 0, else "+"

  void read(std::span<const std::uint8_t, kSize> bytes);
  void write(std::span<std::uint8_t, kSize> bytes) const;
};

// The entry of the loaded account.
AccountListEntry accountListEntryOf(const Account& account);

// Writes the account's entry into KONTO.LST of the data directory: every
// entry with the same number is updated, a new number is appended; the order
// never changes. The file is replaced as a whole, so a failure leaves it as
// it was. False (DOS code kept for dosErrorText) when it cannot be read or
// written; the caller shows the text. A short record at the end of the file
// is dropped.
bool updateAccountList(const Account& account, std::string_view dataPath);

}  // namespace account
