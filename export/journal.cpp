#include "export/journal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "account/booking.h"
#include "account/date_key.h"
#include "export/export_text.h"
#include "text/booking_type_words.h"

namespace exporter {

namespace {

std::string amountOf(long long cents) {
  char text[32];
  std::snprintf(text, sizeof text, "%s%lld.%02lld", cents < 0 ? "-" : "", std::llabs(cents) / 100,
                std::llabs(cents) % 100);
  return std::string(text) + " EUR";
}

// YYYY-MM-DD of a stored date; empty when it is no calendar date.
std::string isoDate(std::string_view date) {
  if (date.size() != 10 || date[2] != '.' || date[5] != '.') return {};
  for (const std::size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u}) {
    if (date[i] < '0' || date[i] > '9') return {};
  }
  const int day = std::stoi(std::string(date.substr(0, 2))), month = std::stoi(std::string(date.substr(3, 2))),
            year = std::stoi(std::string(date.substr(6, 4)));
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > kDays[month - 1] || (month == 2 && day == 29 && !leap)) {
    return {};
  }
  return std::string(date.substr(6, 4)) + "-" + std::string(date.substr(3, 2)) + "-" + std::string(date.substr(0, 2));
}

// The text as a description: no ";" (a comment), no run of blanks (the end
// of an account name), no blank at either end.
std::string descriptionOf(std::string_view text) {
  std::string out;
  for (const char c : exportText(text)) {
    const char d = c == ';' ? ',' : c;
    if (d == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += d;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out.empty() ? "-" : out;
}

struct Numbered {
  int position;
  account::Booking booking;
};

}  // namespace

FileRead writeJournal(std::string_view path, std::string_view number, std::ostream& out, int& badBooking) {
  std::vector<Numbered> bookings;
  const FileRead read = readBookings(path, [&](const account::Booking& b) {
    bookings.push_back({static_cast<int>(bookings.size()) + 1, b});
  });
  if (read.status != FileRead::Done) return read;
  for (const Numbered& n : bookings) {
    if (isoDate(n.booking.date).empty()) {
      badBooking = n.position;
      return {FileRead::Malformed, read.size};
    }
  }
  std::stable_sort(bookings.begin(), bookings.end(), [](const Numbered& a, const Numbered& b) {
    return account::dateKey(a.booking.date) < account::dateKey(b.booking.date);
  });
  const std::string own = "Aktiva:Konto:" + descriptionOf(number);
  out << "; Konto " << exportText(number) << " aus TALOBUCH\n";
  long long balance = 0;
  for (const Numbered& n : bookings) {
    const account::Booking& b = n.booking;
    const long long cents = std::llround(b.amount * 100) * (b.isDebit() ? -1 : 1);
    balance += cents;
    const std::string kind = exportText(fields::typeNameOfCode(b.typeCode()));
    out << '\n' << isoDate(b.date) << " * (" << n.position << ") " << descriptionOf(b.text) << '\n';
    out << "    " << own << "  " << amountOf(cents) << " = " << amountOf(balance) << '\n';
    out << "    " << (b.isDebit() ? "Ausgaben:" : "Einnahmen:") << kind << "  " << amountOf(-cents) << '\n';
  }
  return read;
}

}  // namespace exporter
