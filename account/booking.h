// One booking of an account: the 52-byte record that is the same in memory
// and in the account file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace account {

// The kinds of booking, stored as one character. A marked booking has its
// code raised by 16: "A"-"F" for "1"-"6", "I" for "9".
enum BookingType : char {
  kCash = '1',
  kDirectDebit = '2',
  kCheque = '3',
  kCard = '4',
  kTransfer = '5',
  kStandingOrder = '6',
  kUnknownType = '9',
};

inline constexpr int kMarkOffset = 16;

constexpr bool isMarkedCode(char code) { return static_cast<unsigned char>(code) > '9'; }
// The code with the mark set or cleared.
constexpr char toggledMarkCode(char code) {
  return static_cast<char>(isMarkedCode(code) ? code - kMarkOffset : code + kMarkOffset);
}

struct Booking {
  static constexpr std::size_t kSize = 52;

  std::string date;   // DD.MM.YYYY, capacity 10
  std::string text;   // capacity 30
  double amount = 0;  // real48, never negative
  std::string sign;   // "-" debit (SOLL), "+" credit (HABEN); capacity 1
  std::string type;   // the BookingType code with the mark; capacity 1

  bool isDebit() const { return sign == "-"; }
  // What the booking does to the balance.
  double effect() const { return isDebit() ? -amount : amount; }
  char typeCode() const { return type.empty() ? '\0' : type[0]; }

  void read(std::span<const std::uint8_t, kSize> bytes);
  void write(std::span<std::uint8_t, kSize> bytes) const;
};

}  // namespace account
