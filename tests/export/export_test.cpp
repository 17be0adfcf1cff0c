// TALO: the CSV of a known account byte for byte, read back by Python's csv
// module, the statement and the account list, and the bad command lines and
// damaged files with their messages and exit codes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "account/account.h"
#include "account/account_list.h"
#include "export/csv_rows.h"
#include "export/export_tool.h"
#include "platform/cp437.h"
#include "records/amount_text.h"
#include "records/real48.h"
#include "reports/report_lines.h"
#include "tests/support/program_with_data.h"
#include "tests/support/record_bytes.h"
#include "tests/support/talo_run.h"
#include "tests/support/temp_dir.h"

namespace {

using account::Booking;
using testing_support::Bytes;
using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;

Booking booking(const std::string& date, std::string_view text, double amount, const char* sign, const char* type) {
  return {date, std::string(text), records::roundToReal48(amount), sign, type};
}

// Bookings whose texts need quoting, umlauts, a mark and a formula-like text.
const std::vector<Booking> kBookings = {
    booking("03.05.1995", "LOHN MAI", 2500.00, "+", "5"),
    booking("04.05.1995", "MIETE, NEBENKOSTEN", 812.50, "-", "6"),
    booking("05.05.1995", "MÜLLER \"GÄRTNER\""_cp, 0.5, "-", "C"),
    booking("06.05.1995", "=1+2", 1700.00, "-", "9"),
};

Bytes fileBytes(const std::vector<Booking>& bookings) {
  Bytes out;
  for (const Booking& b : bookings) {
    std::array<std::uint8_t, Booking::kSize> record{};
    b.write(record);
    testing_support::append(out, Bytes(record.begin(), record.end()));
  }
  return out;
}

Bytes listEntry(const std::string& number, std::int16_t count, double balance, const char* sign) {
  std::array<std::uint8_t, account::AccountListEntry::kSize> bytes{};
  account::AccountListEntry{number, count, balance, sign}.write(bytes);
  return {bytes.begin(), bytes.end()};
}

using Outcome = testing_support::TaloOutcome;

// A program folder whose TALOBUCH.CFG points to a data directory with
// account 12345 (read-only files) and a KONTO.LST.
class ExportTool : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testing_support::makeProgramWithData(root, program, data));
    writeBytes(data + "Y0000012.345", fileBytes(kBookings));
    Bytes list = listEntry("12345", 4, 12.0, "-");
    testing_support::append(list, listEntry("777", 2, 0.5, "+"));
    writeBytes(data + "KONTO.LST", list);
    for (const char* name : {"Y0000012.345", "KONTO.LST"}) ::chmod((data + name).c_str(), 0444);
  }

  Outcome run(const std::vector<std::string>& arguments) { return testing_support::runTalo(arguments, program); }

  TempDir root;
  std::string program, data;
};

const std::string kPlainCsv =
    "Nr,Datum,Buchungstext,Buchungsart,Markiert,Betrag,Saldo\r\n"
    "1,1995-05-03,LOHN MAI,ÜBERWEISUNG,nein,2500.00,2500.00\r\n"
    "2,1995-05-04,\"MIETE, NEBENKOSTEN\",DAUERAUFTRAG,nein,-812.50,1687.50\r\n"
    "3,1995-05-05,\"MÜLLER \"\"GÄRTNER\"\"\",SCHECK,ja,-0.50,1687.00\r\n"
    "4,1995-05-06,=1+2,UNBEKANNT,nein,-1700.00,-13.00\r\n";

const std::string kSpreadsheetCsv =
    "\xEF\xBB\xBFNr;Datum;Buchungstext;Buchungsart;Markiert;Betrag;Saldo\r\n"
    "1;03.05.1995;LOHN MAI;ÜBERWEISUNG;nein;2500,00;2500,00\r\n"
    "2;04.05.1995;MIETE, NEBENKOSTEN;DAUERAUFTRAG;nein;-812,50;1687,50\r\n"
    "3;05.05.1995;\"MÜLLER \"\"GÄRTNER\"\"\";SCHECK;ja;-0,50;1687,00\r\n"
    "4;06.05.1995;'=1+2;UNBEKANNT;nein;-1700,00;-13,00\r\n";

TEST_F(ExportTool, CsvOfAKnownAccountByteForByte) {
  const Bytes before = readBytes(data + "Y0000012.345");
  const Outcome plain = run({"csv", "12345"});
  EXPECT_EQ(plain.exitCode, 0);
  EXPECT_EQ(plain.out, kPlainCsv);
  EXPECT_EQ(plain.messages, "");
  const Outcome spreadsheet = run({"--data", data, "csv", "--excel", "12345"});
  EXPECT_EQ(spreadsheet.exitCode, 0);
  EXPECT_EQ(spreadsheet.out, kSpreadsheetCsv);
  EXPECT_EQ(readBytes(data + "Y0000012.345"), before);
}

// A data directory named with a character outside code page 437 is read as
// it is named, not as the directory without that character.
TEST_F(ExportTool, ADataDirectoryOutsideCodePage437IsReadAsNamed) {
  const std::string euro = root / "DATEN€/";
  std::filesystem::create_directory(euro);
  std::filesystem::copy_file(data + "Y0000012.345", euro + "Y0000012.345");
  writeBytes(euro + "KONTO.LST", listEntry("12345", 4, 12.0, "-"));
  const Outcome csv = run({"--data", euro, "csv", "12345"});
  EXPECT_EQ(csv.exitCode, 0);
  EXPECT_EQ(csv.out, kPlainCsv);
  const Outcome list = run({"--data", euro, "list"});
  EXPECT_EQ(list.exitCode, 0);
  EXPECT_EQ(list.out.find("777"), std::string::npos) << list.out;  // DATEN's second account
  EXPECT_NE(list.out.find("12345"), std::string::npos) << list.out;
}

// The fields Python's csv module reads from the output, US between fields
// and RS after each row.
std::string readWithPython(const TempDir& dir, const std::string& csv, const char* delimiter) {
  writeBytes(dir / "out.csv", Bytes(csv.begin(), csv.end()));
  const std::string command =
      std::string("python3 ") + TALO_CSV_READER + " " + (dir / "out.csv") + " '" + delimiter + "'";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return "";
  std::string fields;
  std::array<char, 4096> buffer;
  for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) fields.append(buffer.data(), n);
  return ::pclose(pipe) == 0 ? fields : "python3 failed";
}

TEST_F(ExportTool, PythonsCsvModuleReadsBackTheFields) {
  if (std::system("python3 -c 'import csv' 2>/dev/null") != 0) GTEST_SKIP() << "python3 is not installed";
  const std::string texts[] = {"LOHN MAI", "MIETE, NEBENKOSTEN", "MÜLLER \"GÄRTNER\"", "=1+2"};
  std::string expectedPlain =
      "Nr\x1f"
      "Datum\x1f"
      "Buchungstext\x1f"
      "Buchungsart\x1f"
      "Markiert\x1f"
      "Betrag\x1f"
      "Saldo\x1e";
  std::string expectedSpreadsheet = expectedPlain;
  const char* types[] = {"ÜBERWEISUNG", "DAUERAUFTRAG", "SCHECK", "UNBEKANNT"};
  const char* amounts[] = {"2500.00", "-812.50", "-0.50", "-1700.00"};
  const char* balances[] = {"2500.00", "1687.50", "1687.00", "-13.00"};
  for (std::size_t i = 0; i < 4; ++i) {
    const Booking& b = kBookings[i];
    const std::string iso = b.date.substr(6, 4) + "-" + b.date.substr(3, 2) + "-" + b.date.substr(0, 2);
    const std::string marked = i == 2 ? "ja" : "nein";
    const auto comma = [](std::string s) { return s.replace(s.find('.'), 1, ","); };
    expectedPlain += std::to_string(i + 1) + "\x1f" + iso + "\x1f" + texts[i] + "\x1f" + types[i] + "\x1f" + marked +
                     "\x1f" + amounts[i] + "\x1f" + balances[i] + "\x1e";
    expectedSpreadsheet += std::to_string(i + 1) + "\x1f" + b.date + "\x1f" + (i == 3 ? "'" : "") + texts[i] + "\x1f" +
                           types[i] + "\x1f" + marked + "\x1f" + comma(amounts[i]) + "\x1f" + comma(balances[i]) +
                           "\x1e";
  }
  EXPECT_EQ(readWithPython(root, run({"csv", "12345"}).out, ","), expectedPlain);
  EXPECT_EQ(readWithPython(root, run({"csv", "--excel", "12345"}).out, ";"), expectedSpreadsheet);
}

// Whatever a damaged or foreign file holds in a date or a text, the
// spreadsheet form never hands a spreadsheet a formula; the plain form
// keeps the field as it is.
TEST(CsvRows, NoFieldOfTheFileStartsAFormulaInTheSpreadsheetForm) {
  struct Case {
    std::string date, text, plain, spreadsheet;
  } cases[] = {
      {"=1+2", "LOHN", "1,=1+2,LOHN,", "1;'=1+2;LOHN;"},
      {"@SUM(A1)", "+1", "1,@SUM(A1),+1,", "1;'@SUM(A1);'+1;"},
      {"-1", "@A", "1,-1,@A,", "1;'-1;'@A;"},
      {"03.05.1995", "-HYPERLINK(1)", "1,1995-05-03,-HYPERLINK(1),", "1;03.05.1995;'-HYPERLINK(1);"},
      {"03.05.1995", "A=B", "1,1995-05-03,A=B,", "1;03.05.1995;A=B;"},
  };
  for (const Case& c : cases) {
    const Booking b = booking(c.date, c.text, 1.0, "+", "1");
    std::string plain, spreadsheet;
    exporter::appendCsvRow(plain, exporter::kPlainCsv, {1, b, 1.0});
    exporter::appendCsvRow(spreadsheet, exporter::kSpreadsheetCsv, {1, b, 1.0});
    EXPECT_EQ(plain.substr(0, c.plain.size()), c.plain) << c.date << " " << c.text;
    EXPECT_EQ(spreadsheet.substr(0, c.spreadsheet.size()), c.spreadsheet) << c.date << " " << c.text;
  }
}

// A booking of a foreign file with a short date and no sign: the date as
// it is, the amount as a debit.
TEST(CsvRows, ForeignBookingWithAShortDateAndNoSign) {
  std::string row;
  exporter::appendCsvRow(row, exporter::kPlainCsv, {7, booking("1.1.95", "X", 2.5, "", "1"), -2.5});
  EXPECT_EQ(row, "7,1.1.95,X,BAR,nein,-2.50,-2.50\r\n");
}

TEST_F(ExportTool, StatementOfAllBookingsInUtf8) {
  // Twelve bookings: more than one printed page, all in one statement.
  std::vector<Booking> bookings;
  account::Account a;
  a.number = "12345";
  for (int i = 1; i <= 12; ++i) {
    bookings.push_back(booking((i < 10 ? "0" : "") + std::to_string(i) + ".06.1995", "ÄNDERUNG"_cp, 10.0 * i,
                               i % 3 == 0 ? "-" : "+", "1"));
    ASSERT_TRUE(a.appendBooking(bookings.back()));
  }
  ::chmod((data + "Y0000012.345").c_str(), 0644);
  writeBytes(data + "Y0000012.345", fileBytes(bookings));

  std::vector<std::string> lines = reports::statementLines(a, 1, "24.12.2026");
  std::string expected;
  for (const std::string& line : lines) expected += cp437::toUtf8(line) + "\n";
  const Outcome r = run({"statement", "12345"});
  // The first page's lines up to its tenth booking are the statement's own.
  EXPECT_EQ(r.exitCode, 0);
  const std::size_t tenth = expected.find("10.06.1995");
  ASSERT_NE(tenth, std::string::npos);
  const std::size_t pageEnd = expected.find('\n', tenth) + 1;
  EXPECT_EQ(r.out.substr(0, pageEnd), expected.substr(0, pageEnd));
  const std::string M = "       ";
  const std::string rule(73, '-');
  EXPECT_EQ(r.out.substr(pageEnd),
            M + "11.06.1995                       ÄNDERUNG              110.00    300.00 +\n" + M +
                "12.06.1995                       ÄNDERUNG    120.00              180.00 +\n" + M + rule + "\n" + M +
                "KONTOSTAND VOM 12.06.1995 BUCHUNG NR   12                        180.00 +\n" + M + rule + "\n");
}

TEST_F(ExportTool, ListShowsCountsBalancesAndMissingFiles) {
  const Outcome r = run({"list"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out,
            "KONTO       BUCHUNGEN          SALDO\n"
            "12345               4          12.00 -\n"
            "777                 2           0.50 +  (keine Kontodatei)\n");
}

// Values wider than their columns (a foreign KONTO.LST) push the columns
// after them right and keep the blanks between them.
TEST_F(ExportTool, ListKeepsTheBlanksBetweenColumnsOfWideValues) {
  ::chmod((data + "KONTO.LST").c_str(), 0644);
  writeBytes(data + "KONTO.LST", listEntry("\x81", -32768, 1152921504606846976.0, ""));  // 2^60
  const Outcome r = run({"list"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out,
            "KONTO       BUCHUNGEN          SALDO\n"
            "\xC3\xBC" +
                std::string(14, ' ') + "-32768  1152921504606846976.00 +  (keine Kontodatei)\n");
}

TEST_F(ExportTool, BadInputGetsAMessageAndAnExitCode) {
  std::filesystem::create_directories(data + "Y0000000.DIR");
  writeBytes(data + "Y0000000.053", Bytes(53, 1));
  const std::string usage = "FEHLER: Ungültiger Aufruf..\nAufruf:";
  struct Case {
    std::vector<std::string> arguments;
    int exitCode;
    std::string messageStart;
  } cases[] = {
      {{}, 2, usage},
      {{"export", "12345"}, 2, usage},
      {{"csv"}, 2, usage},
      {{"csv", "12345", "777"}, 2, usage},
      {{"statement", "--excel", "12345"}, 2, usage},
      {{"--verbose", "list"}, 2, usage},
      {{"csv", "../../etc"}, 2, "FEHLER: Ungültige Kontonummer.."},
      {{"csv", "12345678901"}, 2, "FEHLER: Ungültige Kontonummer.."},
      {{"csv", "€"}, 2, "FEHLER: Ungültige Kontonummer.."},
      {{"csv", "999"}, 1, "FEHLER: Konto 999 nicht gefunden (keine Kontodatei Y0000000.999).."},
      {{"statement", "777"}, 1, "FEHLER: Konto 777 nicht gefunden (keine Kontodatei Y0000000.777).."},
      {{"csv", "53"}, 1, "FEHLER: Y0000000.053 ist beschädigt: 53 Bytes sind keine ganze Zahl von Einträgen.."},
      {{"csv", "dir"}, 1, "FEHLER: Y0000000.DIR ist keine Datei.."},
      {{"--data", root / "FEHLT", "list"}, 1, "FEHLER: Datenverzeichnis " + (root / "FEHLT/") + " nicht gefunden.."},
      {{"--data", program, "list"}, 1, "FEHLER: KONTO.LST nicht gefunden.."},
      // the euro sign stays part of the name: the data directory without it is not read
      {{"--data", data.substr(0, data.size() - 1) + "€", "list"},
       1,
       "FEHLER: Datenverzeichnis " + data.substr(0, data.size() - 1) + "?/ nicht gefunden.."},
  };
  for (const Case& c : cases) {
    const Outcome r = run(c.arguments);
    std::string line;
    for (const std::string& a : c.arguments) line += a + " ";
    EXPECT_EQ(r.exitCode, c.exitCode) << line;
    EXPECT_EQ(r.messages.substr(0, c.messageStart.size()), c.messageStart) << line;
    EXPECT_EQ(r.out, "") << line;
  }
}

// A data path from TALOBUCH.CFG with control characters: shown escaped, so
// it cannot clear or retitle the terminal.
TEST_F(ExportTool, ControlCharactersOfTheDataPathAreShownEscaped) {
  settings::Settings s;
  s.dataPath = root /
               "A\x1B[2J\x1B]0;X\x07"
               "B/";
  ASSERT_TRUE(settings::writeSettingsFile(s, program));
  const Outcome r = run({"list"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.messages, "FEHLER: Datenverzeichnis " + (root / "A\\x1B[2J\\x1B]0;X\\x07B/") + " nicht gefunden..\n");
}

// TALO streams: an account file longer than a program loads (TALOZYK may
// have appended to it) comes out whole, in CSV and as a statement, across
// the blocks it is read and written in.
TEST_F(ExportTool, AnAccountLongerThanAProgramLoadsComesOutWhole) {
  const int count = static_cast<int>(account::Account::kMaxLoadedBookings) + 1500;
  std::vector<Booking> bookings;
  for (int i = 0; i < count; ++i) bookings.push_back(booking("01.01.1995", "MIETE, NEBENKOSTEN", 1.25, "-", "6"));
  ::chmod((data + "Y0000012.345").c_str(), 0644);
  writeBytes(data + "Y0000012.345", fileBytes(bookings));
  const Outcome csv = run({"csv", "12345"});
  EXPECT_EQ(csv.exitCode, 0);
  EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), count + 1);
  const std::string last = std::to_string(count) + ",1995-01-01,\"MIETE, NEBENKOSTEN\",DAUERAUFTRAG,nein,-1.25," +
                           records::amountText(-1.25 * count, 0) + "\r\n";
  EXPECT_TRUE(csv.out.ends_with(last));
  const Outcome statement = run({"statement", "12345"});
  EXPECT_EQ(statement.exitCode, 0);
  EXPECT_NE(statement.out.find("BUCHUNG NR " + std::to_string(count)), std::string::npos);
}

// An account file or KONTO.LST of 60 GB (sparse, whole records) is not
// streamed out: the capacity text at once, the files as they were.
TEST_F(ExportTool, FilesOfAbsurdSizeAreNotExported) {
  const std::uintmax_t records = 52 * 21;
  for (const char* name : {"Y0000012.345", "KONTO.LST"}) {
    ::chmod((data + name).c_str(), 0644);
    testing_support::writeSparseFile(data + name, (60ull << 30) / records * records, fileBytes(kBookings));
  }
  const Bytes account = testing_support::sparseFileBytes(data + "Y0000012.345");
  const Bytes list = testing_support::sparseFileBytes(data + "KONTO.LST");
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{"csv", "12345"}, "FEHLER: Y0000012.345 nicht lesbar: FEHLER: KAPAZITÄTSGRENZE ERREICHT\n"},
      {{"statement", "12345"}, "FEHLER: Y0000012.345 nicht lesbar: FEHLER: KAPAZITÄTSGRENZE ERREICHT\n"},
      {{"list"}, "FEHLER: KONTO.LST nicht lesbar: FEHLER: KAPAZITÄTSGRENZE ERREICHT\n"},
  };
  for (const Case& c : cases) {
    const Outcome r = run(c.arguments);
    EXPECT_EQ(r.exitCode, 1) << c.arguments[0];
    EXPECT_EQ(r.messages, c.message) << c.arguments[0];
  }
  EXPECT_EQ(testing_support::sparseFileBytes(data + "Y0000012.345"), account);
  EXPECT_EQ(testing_support::sparseFileBytes(data + "KONTO.LST"), list);
}

TEST_F(ExportTool, ADamagedAccountListIsReported) {
  ::chmod((data + "KONTO.LST").c_str(), 0644);
  writeBytes(data + "KONTO.LST", Bytes(30, 0));
  const Outcome r = run({"list"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.messages, "FEHLER: KONTO.LST ist beschädigt: 30 Bytes sind keine ganze Zahl von Einträgen..\n");
}

}  // namespace
