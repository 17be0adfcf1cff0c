// Test data for the export benchmark (run by hand): an account of COUNT
// bookings in DIR, its account file and KONTO.LST entry as TALOBUCH writes
// them, and the same bookings as a plain-text journal (journal.ledger) for
// a peer tool's register. Dates rise day by day from 01.01.1990, texts and
// amounts repeat from a small table, and every second booking is a debit.
// With ENTRIES, KONTO.LST lists that many accounts: the account and, after
// it, accounts numbered from 1 that have no account file.
//
//   make_bookings DIR COUNT [ACCOUNT [ENTRIES]]     (default account 12345)
#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "account/account_files.h"
#include "account/account_list.h"
#include "account/booking.h"
#include "platform/cp437.h"
#include "records/amount_text.h"
#include "records/real48.h"

namespace {

constexpr std::array<std::string_view, 6> kTexts = {
    "LOHN", "MIETE, NEBENKOSTEN", "STROM \"GRUNDPREIS\"", "ÜBERWEISUNG AN MÜLLER", "BARGELD", "GEBÜHREN"};

// Days of the months of a year with no leap day: a date of the walk.
std::string dateOf(long day) {
  static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int year = 1990 + static_cast<int>(day / 365);
  int rest = static_cast<int>(day % 365);
  int month = 0;
  while (rest >= kDays[static_cast<std::size_t>(month)]) rest -= kDays[static_cast<std::size_t>(month++)];
  char text[32];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", rest + 1, month + 1, year % 10000);
  return std::string(text).substr(0, 10);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 5) {
    std::cerr << "usage: make_bookings DIR COUNT [ACCOUNT [ENTRIES]]\n";
    return 2;
  }
  const std::string dir = std::string(argv[1]) + "/";
  const long count = std::stol(argv[2]);
  const std::string number = argc >= 4 ? argv[3] : "12345";
  const long entries = argc == 5 ? std::stol(argv[4]) : 1;
  const auto fileName = account::accountFileName(dir, cp437::fromUtf8(number), false);
  if (!fileName) {
    std::cerr << "make_bookings: not an account number: " << number << "\n";
    return 2;
  }
  std::ofstream file(*fileName, std::ios::binary);
  std::ofstream journal(dir + "journal.ledger");
  double balance = 0;
  for (long i = 0; i < count; ++i) {
    const bool debit = i % 2 == 1;
    const double amount = records::roundToReal48(static_cast<double>((i * 7919) % 100000 + 1) / 100.0);
    const account::Booking b{dateOf(i / 3), cp437::fromUtf8(kTexts[static_cast<std::size_t>(i) % kTexts.size()]),
                             amount, debit ? "-" : "+", std::string(1, static_cast<char>('1' + i % 6))};
    std::array<std::uint8_t, account::Booking::kSize> record;
    b.write(record);
    file.write(reinterpret_cast<const char*>(record.data()), record.size());
    balance = records::roundToReal48(balance + b.effect());
    const std::string date = b.date.substr(6, 4) + "/" + b.date.substr(3, 2) + "/" + b.date.substr(0, 2);
    journal << date << " " << kTexts[static_cast<std::size_t>(i) % kTexts.size()] << "\n    Konto  "
            << records::amountText(b.effect(), 0) << "\n    Gegenkonto\n\n";
  }
  std::array<std::uint8_t, account::AccountListEntry::kSize> entry;
  // The entry's count is 16 bits: a longer account shows the largest count.
  account::AccountListEntry{number, static_cast<std::int16_t>(std::min(count, 32767L)),
                            records::roundToReal48(balance < 0 ? -balance : balance), balance < 0 ? "-" : "+"}
      .write(entry);
  std::ofstream list(dir + "KONTO.LST", std::ios::binary);
  list.write(reinterpret_cast<const char*>(entry.data()), entry.size());
  for (long other = 1; other < entries; ++other) {
    account::AccountListEntry{std::to_string(other), static_cast<std::int16_t>(other % 5000),
                              records::roundToReal48(static_cast<double>(other) * 1.25), other % 3 == 0 ? "-" : "+"}
        .write(entry);
    list.write(reinterpret_cast<const char*>(entry.data()), entry.size());
  }
  file.close();
  journal.close();
  list.close();
  if (!file || !journal || !list) {
    std::cerr << "make_bookings: " << dir << ": cannot be written\n";
    return 1;
  }
  return 0;
}
