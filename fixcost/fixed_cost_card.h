// One index card of a fixed cost: the 293-byte record of TALOZYK.DAT in the
// data directory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace fixcost {

inline constexpr std::string_view kCardFileName = "TALOZYK.DAT";

struct FixedCostCard {
  static constexpr std::size_t kSize = 293;

  std::string bookingText;       // capacity 30
  std::string contractNumber;    // capacity 25
  std::string payeeName;         // capacity 25
  std::string payeeStreet;       // capacity 25
  std::string payeePostBox;      // capacity 8
  std::string payeeTown;         // capacity 25
  std::string payeeBank;         // capacity 25
  std::string payeeBankCode;     // capacity 8
  std::string payeeAccount;      // capacity 10, an account number
  std::string payerName;         // capacity 25
  std::string payerBank;         // capacity 25
  std::string payerBankCode;     // capacity 8
  std::string payerAccount;      // capacity 10, an account number
  std::string firstPaymentDate;  // capacity 10, DD.MM.YYYY
  std::string autoBooking;       // capacity 10: "NEIN" or the date last booked
  double amount = 0;             // real48
  std::string paymentsPerYear;   // capacity 2: "1", "2", "4" or "12"

  // In memory only: the card's record in the card file as last read (0 for
  // the first); -1 for a card that is not in the file.
  int filePosition = -1;

  void read(std::span<const std::uint8_t, kSize> bytes);
  // The bytes after each text are written as zero.
  void write(std::span<std::uint8_t, kSize> bytes) const;
};

}  // namespace fixcost
