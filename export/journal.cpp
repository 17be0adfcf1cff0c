/*
 * Writes an account as a ledger journal in date order, each booking as a transaction of two
 * postings that cancel out. All bookings are read into memory first, because the file need not be
 * in date order. Every date is checked before the first line is written, so a bad one leaves the
 * output empty. Amounts are summed in whole cents, giving the balance stated after each booking.
 */
#include "export/journal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "account/booking.h"
#include "account/date_key.h"
#include "export/block_output.h"
#include "export/export_text.h"
#include "text/booking_type_words.h"

namespace exporter {

namespace {

void appendNumber(std::string& out, unsigned long long value) {
  // 24 characters hold any 64-bit number, at most 20 digits, so the conversion cannot run out of
  // room.
  std::array<char, 24> digits;
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  out.append(digits.data(), end);
}

void appendAmount(std::string& out, long long cents) {
  if (cents < 0) out += '-';
  // Negating as unsigned also works for the smallest long long. For -5 cents the sign is already
  // out and size is 5, giving "-0.05 EUR".
  const unsigned long long size = cents < 0 ? 0ull - static_cast<unsigned long long>(cents) : cents;
  appendNumber(out, size / 100);
  out += '.';
  out += static_cast<char>('0' + size % 100 / 10);
  out += static_cast<char>('0' + size % 10);
  out += " EUR";
}

// A stored date (DD.MM.YYYY) that is a calendar date.
bool isCalendarDate(std::string_view date) {
  if (date.size() != 10 || date[2] != '.' || date[5] != '.') return false;
  for (const std::size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u}) {
    if (date[i] < '0' || date[i] > '9') return false;
  }
  const auto number = [&](std::size_t at, std::size_t digits) {
    int value = 0;
    for (std::size_t i = at; i < at + digits; ++i) value = value * 10 + (date[i] - '0');
    return value;
  };
  const int day = number(0, 2), month = number(3, 2), year = number(6, 4);
  // February has 29 here; the leap year test below takes the day back, so 29.02.1900 fails and
  // 29.02.2000 passes.
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // The month is tested before it is used as an index into kDays.
  return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= kDays[month - 1] &&
         !(month == 2 && day == 29 && !leap);
}

// YYYY-MM-DD of a calendar date.
void appendIsoDate(std::string& out, std::string_view date) {
  out.append(date.substr(6, 4)).append(1, '-').append(date.substr(3, 2)).append(1, '-').append(date.substr(0, 2));
}

// The text as a description: no ";" (a comment), no run of blanks (the end
// of an account name), no blank at either end.
void appendDescription(std::string& out, std::string_view text) {
  const std::size_t start = out.size();
  // Converted first, since 00h becomes a blank that must be squeezed too. Working on bytes is
  // fine: UTF-8 sequences contain neither ';' nor ' '.
  appendExportText(out, text);
  std::size_t kept = start;
  for (std::size_t i = start; i < out.size(); ++i) {
    const char c = out[i] == ';' ? ',' : out[i];
    // Compacts in place, as kept never passes i. " Miete;  Mai " becomes "Miete, Mai".
    if (c == ' ' && (kept == start || out[kept - 1] == ' ')) continue;
    out[kept++] = c;
  }
  while (kept > start && out[kept - 1] == ' ') --kept;
  out.resize(kept);
  // A text with nothing left still yields a name.
  if (kept == start) out += '-';
}

}  // namespace

FileRead writeJournal(std::string_view path, std::string_view number, std::ostream& out, int& badBooking) {
  std::vector<account::Booking> bookings;
  const FileRead read = readBookings(path, [&](const account::Booking& b) { bookings.push_back(b); });
  if (read.status != FileRead::Done) return read;
  // Date order, bookings of a day in the order of the file.
  std::vector<std::pair<double, std::size_t>> order;
  order.reserve(bookings.size());
  for (std::size_t i = 0; i < bookings.size(); ++i) {
    if (!isCalendarDate(bookings[i].date)) {
      // Tells the caller which booking it was and sets this Malformed apart from one about the
      // file's length.
      badBooking = static_cast<int>(i) + 1;
      return {FileRead::Malformed, read.size};
    }
    order.emplace_back(account::dateKey(bookings[i].date), i);
  }
  // Equal dates are ordered by index, the second of the pair, so an unstable sort is enough.
  std::sort(order.begin(), order.end());
  std::string own = "Aktiva:Konto:";
  appendDescription(own, number);
  std::array<std::string, 256> kinds;  // the counter account of each kind of booking, when met
  BlockOutput output(out);
  std::string& text = output.text;
  text.append("; Konto ").append(exportText(number)).append(" aus TALOBUCH\n");
  long long balance = 0;
  for (const auto& [key, index] : order) {
    const account::Booking& b = bookings[index];
    // Rounded per booking, since 19.99 * 100 can fall just short of 1999. A debit lowers the
    // balance.
    const long long cents = std::llround(b.amount * 100) * (b.isDebit() ? -1 : 1);
    balance += cents;
    // The cast keeps codes above 7Fh within the array.
    std::string& kind = kinds[static_cast<unsigned char>(b.typeCode())];
    if (kind.empty()) kind = exportText(fields::typeNameOfCode(b.typeCode()));
    text += '\n';
    appendIsoDate(text, b.date);
    text += " * (";
    // The position in the file, counted from 1, not the place in date order.
    appendNumber(text, index + 1);
    text += ") ";
    appendDescription(text, b.text);
    text.append("\n    ").append(own).append("  ");
    appendAmount(text, cents);
    // States the balance after this posting, which holds only while transactions stay in sorted
    // order.
    text += " = ";
    appendAmount(text, balance);
    text.append("\n    ").append(b.isDebit() ? "Ausgaben:" : "Einnahmen:").append(kind).append("  ");
    appendAmount(text, -cents);
    text += '\n';
    output.lineDone();
  }
  // The last partial block is written as output goes out of scope, before the caller flushes.
  return read;
}

}  // namespace exporter
