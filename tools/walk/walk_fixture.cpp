// The data folder of the differential walk (tools/walk/walk.py): the
// options, accounts with bookings and backups listed in KONTO.LST (three
// of them damaged), master data, a filter file, TALOZYK cards, a manual of a
// few pages and stand-ins for the program files INSTALL copies. Everything
// is fixed, so two runs start from the same bytes.
//
//   walk_fixture DIR
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "account/account_files.h"
#include "account/account_list.h"
#include "account/booking.h"
#include "fixcost/fixed_cost_card.h"
#include "records/real48.h"
#include "settings/filter_settings.h"
#include "settings/master_data.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

template <std::size_t N>
void append(Bytes& out, const std::array<std::uint8_t, N>& record) {
  out.insert(out.end(), record.begin(), record.end());
}

template <class Record>
void appendRecord(Bytes& out, const Record& r) {
  std::array<std::uint8_t, Record::kSize> bytes{};
  r.write(bytes);
  append(out, bytes);
}

bool writeFile(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

bool writeText(const std::string& path, const std::string& text) {
  return writeFile(path, Bytes(text.begin(), text.end()));
}

struct AccountPlan {
  const char* number;
  int bookings;  // how many, from the table below
  bool backup;   // a backup with the first half of them
};

constexpr const char* kTexts[] = {"LOHN",          "MIETE",        "STROM",   "BROT",    "TANKEN",
                                  "VERSICHERUNG",  "ZINSEN",       "BARGELD", "TELEFON", "ZEITUNG",
                                  "KONTOFUEHRUNG", "GEHALT MAERZ", "KINO",    "SPENDE",  "ARZT"};

// Booking i of an account: dates from January to March 1995, every third
// one a credit, types 1-6 and 9, every fifth one marked.
account::Booking bookingOf(int i) {
  static constexpr char kTypes[] = "1234569";
  char date[32];
  std::snprintf(date, sizeof date, "%02d.%02d.1995", 1 + (i * 2) % 28, 1 + i / 14);
  const bool credit = i % 3 == 0;
  char type = kTypes[i % 7];
  if (i % 5 == 4) type = static_cast<char>(type + 16);
  const double amount = records::roundToReal48(credit ? 1000 + 37.5 * i : 12.35 * (i + 1));
  return {date, kTexts[i % 15], amount, credit ? "+" : "-", std::string(1, type)};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: walk_fixture DIR\n");
    return 2;
  }
  const std::string dir = std::string(argv[1]) + "/";
  bool ok = true;

  // Enough accounts for the chooser to scroll; 100 with enough bookings for
  // every list to scroll, 99 empty, 800 to 911 around a page of the list (8
  // lines) and of the statement (10).
  constexpr AccountPlan kAccounts[] = {{"100", 40, true},  {"123", 3, false},   {"99", 0, false},   {"1001", 2, true},
                                       {"1002", 1, false}, {"1003", 2, false},  {"1004", 1, false}, {"1005", 2, false},
                                       {"1006", 1, false}, {"1007", 2, false},  {"1008", 1, false}, {"1009", 2, false},
                                       {"2000", 5, false}, {"30000", 1, false}, {"800", 8, false},  {"900", 9, false},
                                       {"910", 10, false}, {"911", 11, false}};
  Bytes list;
  for (const AccountPlan& a : kAccounts) {
    Bytes current, backup;
    double balance = 0;
    for (int i = 0; i < a.bookings; ++i) {
      const account::Booking b = bookingOf(i);
      appendRecord(current, b);
      if (i < a.bookings / 2) appendRecord(backup, b);
      balance = records::roundToReal48(balance + b.effect());
    }
    ok = writeFile(*account::accountFileName(dir, a.number, false), current) && ok;
    if (a.backup) ok = writeFile(*account::accountFileName(dir, a.number, true), backup) && ok;
    appendRecord(list, account::AccountListEntry{a.number, static_cast<std::int16_t>(a.bookings),
                                                 records::roundToReal48(balance < 0 ? -balance : balance),
                                                 balance < 0 ? "-" : "+"});
  }
  // Listed but damaged: 55555 has no account file, 66666 a folder in its
  // place, 77777 ends in a booking cut short.
  Bytes cut;
  appendRecord(cut, bookingOf(0));
  appendRecord(cut, bookingOf(1));
  cut.resize(cut.size() - 20);
  ok = writeFile(*account::accountFileName(dir, "77777", false), cut) && ok;
  std::filesystem::create_directory(*account::accountFileName(dir, "66666", false));
  for (const char* number : {"55555", "66666", "77777"}) {
    appendRecord(list, account::AccountListEntry{number, 2, records::roundToReal48(10), "+"});
  }
  ok = writeFile(dir + "KONTO.LST", list) && ok;

  Bytes master;
  appendRecord(master, settings::MasterData{"100", "ERIKA MUSTER", "SPARKASSE", "WEG 1", "12345 ORT", "10020030",
                                            records::roundToReal48(1500), "31.12.1995", records::roundToReal48(6100),
                                            "31.12.1995"});
  appendRecord(master, settings::MasterData{"123", "MAX MUSTER", "POSTBANK", "", "", "", 0, "", 0, ""});
  ok = writeFile(dir + "STAMM.DAT", master) && ok;

  // The options alone (a short TALOBUCH.CFG keeps the default palette and
  // data directory): backups, blinking signal colour, balance shown, form
  // feed.
  ok = writeFile(dir + "TALOBUCH.CFG", {1, 0, 0, 1, 1, 1}) && ok;

  Bytes filter;
  appendRecord(filter, settings::FilterSettings{"MIETE", "01.01.1995", "31.03.1995", -500, 2000});
  ok = writeFile(dir + "TALOBUCH.FLR", filter) && ok;

  // Cards paying from 100 to 123: due, booked this month, never booked
  // automatically, quarterly; the last one due to 55555, which has no file.
  Bytes cards;
  const char* const kCardTexts[] = {"MIETE", "STROM", "ZEITUNG", "VERSICHERUNG", "SPENDE"};
  const char* const kLastBooked[] = {"01.02.1995", "01.03.1995", "NEIN", "01.12.1994", "01.01.1995"};
  const char* const kPerYear[] = {"12", "12", "1", "4", "12"};
  for (int i = 0; i < 5; ++i) {
    appendRecord(cards, fixcost::FixedCostCard{kCardTexts[i], "V-" + std::to_string(i + 1), "VERMIETER", "WEG 1", "",
                                               "12345 ORT", "BANK E", "10020030", i == 4 ? "55555" : "123", "ERIKA",
                                               "SPARKASSE", "30040050", "100", "01.01.1995", kLastBooked[i],
                                               records::roundToReal48(450 + 10.25 * i), kPerYear[i]});
  }
  ok = writeFile(dir + "TALOZYK.DAT", cards) && ok;

  // The manual: three pages of numbered lines.
  std::string manual;
  for (int line = 1; line <= 75; ++line) manual += "HANDBUCH ZEILE " + std::to_string(line) + "\r\n";
  ok = writeText(dir + "TALOBUCH.DOC", manual) && ok;
  for (const char* program : {"TALOBUCH", "TALOZYK", "TALOWEG", "TALO"}) {
    ok = writeText(dir + program, std::string("PROGRAMM ") + program + "\n") && ok;
  }
  if (!ok) {
    std::fprintf(stderr, "walk_fixture: %s: cannot be written\n", dir.c_str());
    return 1;
  }
  return 0;
}
