// TALO import and TALO journal run on a data directory: the account file
// byte for byte after each statement, nothing twice, the bank's closing
// balance checked, and every bad input refused with nothing changed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "account/account_files.h"
#include "account/account_list.h"
#include "account/booking.h"
#include "bankimport/import_memory.h"
#include "platform/cp437.h"
#include "records/real48.h"
#include "settings/master_data.h"
#include "tests/support/account_bytes.h"
#include "tests/support/program_with_data.h"
#include "tests/support/record_bytes.h"
#include "tests/support/talo_run.h"
#include "tests/support/temp_dir.h"

namespace {

using account::Booking;
using testing_support::Bytes;
using testing_support::readBytes;
using testing_support::writeBytes;

// The fixture names below start with a slash, and they are initialised from this constant, so it
// has to stay above them: constants of one file are set up from top to bottom.
const std::string kStatements = TALO_STATEMENTS;
const std::string kCamt02 = kStatements + "/dezember_1.camt053.001.02.xml";
const std::string kCamt08 = kStatements + "/dezember_2.camt053.001.08.xml";
const std::string kMt940 = kStatements + "/dezember_3.mt940.sta";
const std::string kSparkasse = kStatements + "/dezember_4.sparkasse.csv";
const std::string kGiro = kStatements + "/dezember_5.giro.csv";

// The text must already be in code page 437, which is why texts with umlauts come in with the _cp
// suffix. The amount is rounded to the six-byte real here, so a booking built for comparison holds
// the same value as one that has been through a file.
Booking booking(const char* date, std::string_view text, double amount, const char* sign, char type) {
  return {date, std::string(text), records::roundToReal48(amount), sign, std::string(1, type)};
}

Bytes fileBytes(const std::vector<Booking>& bookings) { return testing_support::accountFile(bookings); }

// The list entry keeps the size of the balance and its sign apart. A balance of zero gets "+".
Bytes listBytes(const std::string& number, std::int16_t count, double balance) {
  return testing_support::listEntry(number, count, std::fabs(balance), balance < 0 ? "-" : "+");
}

// Every list made by joined() starts with this booking. Its 1000.00 is also the balance the first
// statement opens with, so the closing balances of the bank can match.
const Booking kOpening = booking("30.11.2025", "ÜBERTRAG"_cp, 1000.00, "+", '9');

// The bookings each statement adds, in the order of the files.
const std::vector<Booking> kFromCamt02 = {
    booking("01.12.2025", "BÄCKEREI MÜLLER FILIALE 7 AM 2"_cp, 12.50, "-", '4'),
    booking("02.12.2025", "LODZ ZURAW SP. Z O.O. GEHALT D", 2500.00, "+", '5'),
    booking("03.12.2025", "CAFÉ ZENTRAL KAFFEE"_cp, 3.20, "-", '4'),
    booking("03.12.2025", "CAFÉ ZENTRAL KAFFEE"_cp, 3.20, "-", '4'),
    booking("04.12.2025", "HAUSVERWALTUNG SÜD MIETE DEZEM"_cp, 850.00, "-", '6'),
};
// The rent of 04.12. that this statement repeats is left out, since it belongs to the list before.
// From 2631.10 these bookings lead to 2631.10 - 25 - 35 - 100 - 45 = 2426.10.
const std::vector<Booking> kFromCamt08 = {
    booking("05.12.2025", "STADTWERKE STROM ABSCHLAG 12/2", 25.00, "-", '2'),
    booking("05.12.2025", "TELEFON GMBH RECHNUNG DEZEMBER", 35.00, "-", '2'),
    booking("06.12.2025", "GELDAUTOMAT HAUPTBAHNHOF", 100.00, "-", '1'),
    booking("07.12.2025", "AUTOWERKSTATT KÜHN SCHECK NR."_cp, 45.00, "-", '3'),
};
// The two equal bookings of 08.12. are separate purchases and both have to arrive. The texts end
// after 30 characters, so the time 08.15 in the purpose is cut to "08.1". The balance goes from
// 2426.10 to 2456.51.
const std::vector<Booking> kFromMt940 = {
    booking("08.12.2025", "BACKSTUBE KORN 2025-12-08T08.1", 4.80, "-", '4'),
    booking("08.12.2025", "BACKSTUBE KORN 2025-12-08T08.1", 4.80, "-", '4'),
    booking("09.12.2025", "MOBILFUNK DIENSTE AG MOBILFUNK", 29.99, "-", '2'),
    booking("10.12.2025", "HAUSVERWALTUNG SÜD RÜCKZAHLUNG"_cp, 120.00, "+", '5'),
    booking("11.12.2025", "TAGESGELD SPAREN", 50.00, "-", '6'),
};
// The statement has a fifth row that is still pending. It is counted as refused and has no booking
// here.
const std::vector<Booking> kFromSparkasse = {
    booking("12.12.2025", "DROGERIE GRÜN EINKAUF; FILIALE"_cp, 23.45, "-", '4'),
    booking("13.12.2025", "JÖRG WEIß GESCHENK FÜR JÖRG \"W"_cp, 50.00, "-", '5'),
    booking("14.12.2025", "SPARKASSE GA 4711 MARKTPLATZ", 200.00, "-", '1'),
    booking("15.12.2025", "VERSANDHAUS ÖKO RÜCKERSTATTUNG"_cp, 19.99, "+", '5'),
};
// The ligature in the name of the insurer becomes two letters, OE, before the text is cut to 30
// characters.
const std::vector<Booking> kFromGiro = {
    booking("17.12.2025", "VERSICHERUNG OEUVRE AG BEITRAG", 1234.56, "-", '2'),
    booking("18.12.2025", "KIOSK AM MARKT ZEITUNG", 2.10, "-", '4'),
    booking("18.12.2025", "KIOSK AM MARKT ZEITUNG", 2.10, "-", '4'),
    booking("19.12.2025", "OMA ILSE ZUM FEST; LIEBE GRÜßE"_cp, 100.00, "+", '5'),
    booking("20.12.2025", "FINANZAMT STEUER 2024", 310.00, "-", '5'),
};

// The sum is rounded after each addition and not once at the end. The result is compared byte for
// byte with the entry in KONTO.LST, where a difference in the last bit would already fail the
// test. An empty list gives 0.
double balanceOf(const std::vector<Booking>& bookings) {
  double sum = 0;
  for (const Booking& b : bookings) sum = records::roundToReal48(sum + b.effect());
  return sum;
}

using Outcome = testing_support::TaloOutcome;

// An empty part is found in any text. The CSV steps rely on this: they have no closing balance to
// look for and pass an empty string.
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Account 12345 in KONTO.LST with the opening booking in its file.
class StatementImport : public ::testing::Test {
 protected:
  // A failed ASSERT in SetUp keeps gtest from running the test body, so no test works on a
  // half-made directory.
  void SetUp() override {
    ASSERT_TRUE(testing_support::makeProgramWithData(root, program, data));
    setAccount({kOpening});
  }

  // Writes the account file and the list entry together, so that count and balance in KONTO.LST
  // agree with the bookings. The import memory is left alone, which the test of cancelled bookings
  // depends on.
  void setAccount(const std::vector<Booking>& bookings) {
    // An account without bookings has no file at all, just a list entry with count 0. The result
    // of remove is ignored because the file may not be there.
    if (bookings.empty()) {
      std::remove(accountFile().c_str());
    } else {
      writeBytes(accountFile(), fileBytes(bookings));
    }
    // This replaces the whole list with one entry. The largest count used in these tests, 6667,
    // fits the 16-bit field.
    writeBytes(data + "KONTO.LST", listBytes("12345", static_cast<std::int16_t>(bookings.size()), balanceOf(bookings)));
  }

  // Passes the arguments on as they are, without --data, so a test can also try command lines that
  // are wrong from the start.
  Outcome run(const std::vector<std::string>& arguments) { return testing_support::runTalo(arguments, program); }

  // The names go to the end of the command line unchanged, so options such as --dry-run or --rules
  // can be given among them.
  Outcome import(const std::vector<std::string>& files) {
    std::vector<std::string> arguments = {"--data", data, "import", "12345"};
    arguments.insert(arguments.end(), files.begin(), files.end());
    return run(arguments);
  }

  // The account number is filled up with zeros to ten digits, and the last three become the
  // extension: 12345 is 0000012345 and gives Y0000012.345.
  std::string accountFile() const { return data + "Y0000012.345"; }
  std::string memoryFile() const { return data + "I0000012.345"; }

  // The account file and KONTO.LST hold exactly these bookings.
  void expectAccount(const std::vector<Booking>& bookings) {
    EXPECT_EQ(readBytes(accountFile()), fileBytes(bookings));
    // The whole list file is compared, so an entry added for some other account would be noticed
    // too.
    EXPECT_EQ(readBytes(data + "KONTO.LST"),
              listBytes("12345", static_cast<std::int16_t>(bookings.size()), balanceOf(bookings)));
  }

  testing_support::TempDir root;
  // Both are filled in by SetUp. File names are appended to data directly, so it has to end in a
  // slash.
  std::string program, data;
};

// The lists are joined in the order given and not sorted. The account file is expected in date
// order, so callers must name the parts by date.
std::vector<Booking> joined(std::initializer_list<const std::vector<Booking>*> parts) {
  std::vector<Booking> all = {kOpening};
  for (const auto* p : parts) all.insert(all.end(), p->begin(), p->end());
  return all;
}

// The steps build on one another: each starts from the account and the import memory the one
// before has left. Changing their order changes the expected counts and balances.
TEST_F(StatementImport, EachFormatByteForByteAndNothingTwice) {
  struct Step {
    std::string file;
    std::vector<Booking> after;
    std::string summary;
    std::string balance;
  };
  // The first statement has 6 entries, one of them pending, hence 5 imported and 1 refused. Its
  // closing balance follows from the opening booking: 1000.00 - 12.50 + 2500.00 - 3.20 - 3.20 -
  // 850.00 = 2631.10.
  const std::vector<Step> steps = {
      {kCamt02, joined({&kFromCamt02}), "(camt): 6 gelesen, 5 importiert, 0 schon vorhanden, 1 abgelehnt",
       "Schlusssaldo der Bank am 04.12.2025: 2.631,10 - stimmt mit dem Kontostand überein"},
      // The next statement repeats the rent of 04.12.
      {kCamt08, joined({&kFromCamt02, &kFromCamt08}), "(camt): 5 gelesen, 4 importiert, 1 schon vorhanden, 0 abgelehnt",
       "Schlusssaldo der Bank am 07.12.2025: 2.426,10 - stimmt mit dem Kontostand überein"},
      {kMt940, joined({&kFromCamt02, &kFromCamt08, &kFromMt940}),
       "(MT940): 5 gelesen, 5 importiert, 0 schon vorhanden, 0 abgelehnt",
       "Schlusssaldo der Bank am 11.12.2025: 2.456,51 - stimmt mit dem Kontostand überein"},
      {kSparkasse, joined({&kFromCamt02, &kFromCamt08, &kFromMt940, &kFromSparkasse}),
       "(CSV): 5 gelesen, 4 importiert, 0 schon vorhanden, 1 abgelehnt", ""},
      {kGiro, joined({&kFromCamt02, &kFromCamt08, &kFromMt940, &kFromSparkasse, &kFromGiro}),
       "(CSV): 5 gelesen, 5 importiert, 0 schon vorhanden, 0 abgelehnt", ""},
  };
  // The account is checked after every step and not just at the end, so a failure points to the
  // statement that caused it.
  for (const Step& step : steps) {
    const Outcome r = import({step.file});
    EXPECT_EQ(r.exitCode, 0) << step.file << r.messages;
    EXPECT_TRUE(contains(r.out, step.summary)) << r.out;
    EXPECT_TRUE(contains(r.out, step.balance)) << r.out;
    expectAccount(step.after);
  }
  // Everything again, in one run: nothing is added, nothing is written.
  const Bytes memory = readBytes(memoryFile());
  // The five known entries of the first statement include two equal ones of 03.12. Both must be
  // recognised, or the count would be 4. The pending entry is refused again and not counted as
  // present.
  const Outcome again = import({kCamt02, kCamt08, kMt940, kSparkasse, kGiro});
  EXPECT_EQ(again.exitCode, 0) << again.messages;
  EXPECT_TRUE(contains(again.out, "OK: 0 Buchungen")) << again.out;
  EXPECT_TRUE(contains(again.out, "6 gelesen, 0 importiert, 5 schon vorhanden")) << again.out;
  expectAccount(steps.back().after);
  // The memory must not grow with entries it already holds.
  EXPECT_EQ(readBytes(memoryFile()), memory);
}

// The later statement is named first, so it takes the rent and reports 5 imported. The earlier one
// then finds the rent already there and reports 4 imported and 1 present.
TEST_F(StatementImport, OverlappingStatementsInOneRunAndEqualEntriesBothKept) {
  const Outcome r = import({kCamt08, kCamt02, kGiro});
  EXPECT_EQ(r.exitCode, 0) << r.messages;
  // In date order whatever the order of the files; the rent once.
  std::vector<Booking> expected = joined({&kFromCamt02, &kFromCamt08, &kFromGiro});
  expectAccount(expected);
  EXPECT_TRUE(contains(r.out, "dezember_2.camt053.001.08.xml (camt): 5 gelesen, 5 importiert")) << r.out;
  EXPECT_TRUE(contains(r.out, "dezember_1.camt053.001.02.xml (camt): 6 gelesen, 4 importiert, 1 schon vorhanden"))
      << r.out;
}

TEST_F(StatementImport, ClosingBalanceThatDiffers) {
  // No opening booking: the account lacks the 1000.00 the bank started with.
  setAccount({});
  // A balance that differs is reported but is no failure, so the exit code stays 0. The account
  // comes to -850 - 25 - 35 - 100 - 45 = -1055.00, and -1055.00 - 2426.10 = -3481.10.
  const Outcome r = import({kCamt08});
  EXPECT_EQ(r.exitCode, 0) << r.messages;
  EXPECT_TRUE(contains(r.out,
                       "Schlusssaldo der Bank am 07.12.2025: 2.426,10 - der Kontostand -1.055,00 weicht um "
                       "-3.481,10 ab"))
      << r.out;
  // The last booking of the first statement is the rent, which the second repeats. With nothing in
  // the account it counts as new here.
  std::vector<Booking> expected = {kFromCamt02.back()};
  expected.insert(expected.end(), kFromCamt08.begin(), kFromCamt08.end());
  EXPECT_EQ(readBytes(accountFile()), fileBytes(expected));
}

TEST_F(StatementImport, CancelledBookingsAreImportedAgain) {
  ASSERT_EQ(import({kCamt02}).exitCode, 0);
  // The user takes the rent out in TALOBUCH; its line in the memory no longer counts.
  std::vector<Booking> without = joined({&kFromCamt02});
  // The rent is the last booking in the list, so this takes out exactly that one.
  without.pop_back();
  // Account file and list are written anew while the memory keeps its line for the rent. That line
  // has no booking behind it any more, so the next import must bring the rent back.
  setAccount(without);
  const Outcome r = import({kCamt02});
  EXPECT_TRUE(contains(r.out, "1 importiert, 4 schon vorhanden")) << r.out;
  expectAccount(joined({&kFromCamt02}));
}

// The trial run goes through reading and matching like a real one, so it reports 5 new bookings
// for the same statement.
TEST_F(StatementImport, DryRunListsAndWritesNothing) {
  const Bytes before = readBytes(accountFile());
  const Outcome r = import({kCamt02, "--dry-run"});
  EXPECT_EQ(r.exitCode, 0) << r.messages;
  EXPECT_TRUE(contains(r.out, "5 neu")) << r.out;
  // The columns are compared with their blanks, so a change in the width of a column shows up
  // here.
  EXPECT_TRUE(contains(r.out, "  01.12.2025  BÄCKEREI MÜLLER FILIALE 7 AM 2  KARTE        -     12.50")) << r.out;
  EXPECT_TRUE(contains(r.out, "Probelauf: nichts geschrieben.")) << r.out;
  EXPECT_EQ(readBytes(accountFile()), before);
  // The exact listing also proves that no import memory and no temporary file was left behind.
  EXPECT_EQ(testing_support::listDirectory(data), (std::vector<std::string>{"KONTO.LST", "Y0000012.345"}));
}

// Changes the first place only. If the part is not found the text comes back as it was, so a test
// case built on a wrong search text would contain the good statement.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::string read(const std::string& path) {
  const Bytes b = readBytes(path);
  return {b.begin(), b.end()};
}

TEST_F(StatementImport, BadInputChangesNothing) {
  testing_support::TempDir files;
  const std::string camt = read(kCamt02);
  const std::string head = "<?xml version=\"1.0\"?>\n";
  // Each entity repeats the one before it, so the text would grow with every level. The statement
  // itself refers to none of them: the declaration alone must be enough for a refusal.
  const std::string bombHead =
      "<!DOCTYPE Document [<!ENTITY a \"aaaaaaaaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
      "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>";
  // The content serves as a marker. If the external entity were resolved, this word could turn up
  // in the output, which is searched for it below.
  writeBytes(files / "secret", {'G', 'E', 'H', 'E', 'I', 'M'});
  // The name becomes the file name in the temporary directory, and the message is a part that must
  // appear in the error output.
  struct Case {
    std::string name;
    std::string content;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"malformed.xml", replaced(camt, "</Ntry>", "</Nrty>"), "Zeile 46: XML fehlerhaft"},
      {"truncated.xml", camt.substr(0, camt.size() / 2), "XML fehlerhaft"},
      {"bomb.xml", replaced(camt, "<Document", bombHead + "<Document"), "DOCTYPE"},
      {"external.xml",
       replaced(replaced(camt, "<Document",
                         "<!DOCTYPE Document [<!ENTITY x SYSTEM \"" + (files / "secret") +
                             "\">]>"
                             "<Document"),
                "Kaffee", "&x;"),
       "DOCTYPE"},
      {"currency.xml", replaced(camt, "<Amt Ccy=\"EUR\">850.00", "<Amt Ccy=\"USD\">850.00"),
       "Zeile 106: Buchung in USD"},
      {"other.xml", replaced(camt, "DE02500105170000012345", "DE02500105170000099999"), "DE02500105170000099999"},
      {"date.csv", "Buchungstag;Betrag\n01.12.2025;1,00\n31.11.2025;2,00\n", "date.csv, Zeile 3: Buchungstag"},
      {"mt940.sta", ":20:X\n:25:50010517/12345\n:61:2512XX1208DR4,80NMSCNONREF\n-\n", "Zeile 3: Feld :61:"},
  };
  // With master data saved, a statement can be compared by bank code as well. The IBAN of the
  // fixtures holds both parts: 50010517 is the bank code and 0000012345 the account.
  settings::MasterData master;
  master.accountNumber = "12345";
  master.bankCode = "50010517";
  ASSERT_TRUE(settings::saveMasterData(data, master));
  // One good import comes first, so that the memory file exists and there is something that a bad
  // input could damage.
  ASSERT_EQ(import({kCamt02}).exitCode, 0);
  const Bytes account = readBytes(accountFile()), list = readBytes(data + "KONTO.LST"),
              memory = readBytes(memoryFile());
  // Compares all three files with the state after the good import. The snapshots are not renewed
  // in between, so a change made by one case would also show in those that follow.
  const auto unchanged = [&](const std::string& what) {
    EXPECT_EQ(readBytes(accountFile()), account) << what;
    EXPECT_EQ(readBytes(data + "KONTO.LST"), list) << what;
    EXPECT_EQ(readBytes(memoryFile()), memory) << what;
  };
  for (const Case& c : cases) {
    writeBytes(files / c.name, Bytes(c.content.begin(), c.content.end()));
    // The bad file after a good one: the good one is not imported either.
    const Outcome r = import({kCamt08, files / c.name});
    EXPECT_EQ(r.exitCode, 1) << c.name;
    EXPECT_TRUE(contains(r.messages, c.message)) << c.name << ": " << r.messages;
    // Messages and normal output are searched together, since the marker must appear in neither.
    EXPECT_FALSE(contains(r.messages + r.out, "GEHEIM"));
    unchanged(c.name);
  }
  // A pipe without a writer: a plain open for reading would wait forever, so the program has to
  // notice the kind of file before it reads.
  ASSERT_EQ(::mkfifo((files / "pipe").c_str(), 0600), 0);
  for (const std::string& special : {files / "pipe", files.path(), files / "missing.xml"}) {
    const Outcome r = import({special});
    EXPECT_EQ(r.exitCode, 1) << special;
    EXPECT_TRUE(contains(r.messages, "FEHLER: " + special)) << r.messages;
    unchanged(special);
  }
  // The reason follows the name once, without a second "FEHLER: ".
  EXPECT_EQ(import({files / "missing.xml"}).messages,
            "FEHLER: " + (files / "missing.xml") + ": DATEI NICHT GEFUNDEN..\n");
  // The bank code of the master data is not the statement's.
  master.bankCode = "37040044";
  // The statements still carry 50010517, so from here on the good files are refused as well. The
  // camt file gives the code within its IBAN, the MT940 file in a field of its own.
  ASSERT_TRUE(settings::saveMasterData(data, master));
  const Outcome other = import({kCamt08});
  EXPECT_EQ(other.exitCode, 1);
  EXPECT_TRUE(contains(other.messages, "nicht für 12345 (BLZ 37040044)")) << other.messages;
  const Outcome mt940 = import({kMt940});
  EXPECT_EQ(mt940.exitCode, 1);
  unchanged("bank code");
}

TEST_F(StatementImport, CapacityAndBalanceLimitCheckedBeforeWriting) {
  struct Case {
    std::vector<Booking> account;
    std::string message;
  };
  // The first account would grow to 6664 + 5 = 6669 bookings. The second goes from 998000.00 to
  // 997987.50 with the booking of 01.12. and then to 1000487.50 with the salary, so the message
  // must name 02.12.
  const std::vector<Case> cases = {
      {std::vector<Booking>(6664, kOpening),
       "Kapazitätsgrenze erreicht: das Konto hätte 6669 Buchungen, höchstens 6666"},
      {{booking("30.11.2025", "ERBE", 998000.00, "+", '9')}, "Saldogrenze erreicht mit der Buchung vom 02.12.2025"},
  };
  for (const Case& c : cases) {
    setAccount(c.account);
    const Bytes account = readBytes(accountFile()), list = readBytes(data + "KONTO.LST");
    const Outcome r = import({kCamt02});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(contains(r.messages, c.message)) << r.messages;
    EXPECT_EQ(readBytes(accountFile()), account);
    EXPECT_EQ(readBytes(data + "KONTO.LST"), list);
    // No import has succeeded in this test, so any memory file would have been written by a
    // refused run.
    EXPECT_FALSE(std::filesystem::exists(memoryFile()));
  }
}

// An account file cut short inside a booking, one longer than a program
// loads, and files of absurd size (sparse, never read) are refused before
// anything is written; every file keeps its bytes or its size.
TEST_F(StatementImport, DamagedAndOversizedFilesAreLeftAsTheyAre) {
  const Bytes one = fileBytes({kOpening});
  // The division comes first and drops the remainder, so this is 60 GiB rounded down to a multiple
  // of 1092, or 64424508876 bytes. The ULL keeps the product out of 32-bit arithmetic.
  constexpr std::uintmax_t kHuge = 60ULL * 1024 * 1024 * 1024 / 1092 * 1092;
  struct Case {
    std::string name;
    std::function<void()> make;
    std::string message;
  };
  // 6667 bookings is one more than the limit of 6666. The functions capture by reference and run
  // later, inside the loop, when the account has been set up afresh.
  const std::vector<Case> cases = {
      {"cut short", [&] { writeBytes(accountFile(), Bytes(one.begin(), one.end() - 1)); }, "beschädigt"},
      {"longer than a load", [&] { setAccount(std::vector<Booking>(6667, kOpening)); }, "KAPAZITÄTSGRENZE"},
      {"absurd account file", [&] { std::filesystem::resize_file(accountFile(), kHuge); }, "KAPAZITÄTSGRENZE"},
      {"absurd KONTO.LST", [&] { std::filesystem::resize_file(data + "KONTO.LST", kHuge); }, "KAPAZITÄTSGRENZE"},
  };
  for (const Case& c : cases) {
    // Both files are written anew for each case, so no case meets the damage of the one before.
    setAccount({kOpening});
    c.make();
    const auto size = [&](const std::string& path) { return std::filesystem::file_size(path); };
    const std::uintmax_t accountSize = size(accountFile()), listSize = size(data + "KONTO.LST");
    // The content is read only below a million bytes. For the huge file an empty buffer stands for
    // "compare the size alone", as reading it would take 60 GiB of memory.
    const Bytes head = accountSize < 1'000'000 ? readBytes(accountFile()) : Bytes();
    const Outcome r = import({kCamt02});
    EXPECT_EQ(r.exitCode, 1) << c.name;
    EXPECT_TRUE(contains(r.messages, c.message)) << c.name << ": " << r.messages;
    EXPECT_EQ(size(accountFile()), accountSize) << c.name;
    EXPECT_EQ(size(data + "KONTO.LST"), listSize) << c.name;
    if (!head.empty()) {
      EXPECT_EQ(readBytes(accountFile()), head) << c.name;
    }
    EXPECT_FALSE(std::filesystem::exists(memoryFile())) << c.name;
  }
}

TEST_F(StatementImport, AccountThatDoesNotExistAndWrongCommandLines) {
  // The number is well formed but not in KONTO.LST. This ends with exit code 1, a refused run,
  // while the wrong command lines below end with 2. No account file may be created for it.
  const Outcome missing = run({"--data", data, "import", "777", kCamt02});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_TRUE(contains(missing.messages, "Konto 777 nicht gefunden")) << missing.messages;
  EXPECT_FALSE(std::filesystem::exists(data + "Y0000000.777"));
  // In turn: no statement given, an option import does not take, options the csv and journal
  // commands do not take, an account number that would lead out of the directory, and --rules
  // without its file.
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"import", "12345"},
                                             {"import", "12345", kCamt02, "--excel"},
                                             {"csv", "12345", "--dry-run"},
                                             {"journal", "12345", "--rules", "x"},
                                             {"import", "../../x", kCamt02},
                                             {"import", "12345", kCamt02, "--rules"}}) {
    EXPECT_EQ(run(arguments).exitCode, 2) << arguments.back();
  }
}

TEST_F(StatementImport, CsvRulesFileGivenOnTheCommandLine) {
  testing_support::TempDir files;
  // Columns are counted from 1. S in the third column makes the amount a debit and H a credit.
  // There is no column for the kind of booking, so both get the type '9'.
  const std::string csv = "2025-12-01|12.50|S|Tanken\n2025-12-02|1000.00|H|Lohn\n";
  const std::string rules = "trennzeichen = |\nkopfzeile = nein\ndatum = 1\nbetrag = 2\nsollhaben = 3\ntext = 4\n";
  writeBytes(files / "bank.txt", Bytes(csv.begin(), csv.end()));
  writeBytes(files / "bank.regeln", Bytes(rules.begin(), rules.end()));
  const Outcome r = import({files / "bank.txt", "--rules", files / "bank.regeln"});
  EXPECT_EQ(r.exitCode, 0) << r.messages;
  expectAccount(
      {kOpening, booking("01.12.2025", "TANKEN", 12.50, "-", '9'), booking("02.12.2025", "LOHN", 1000, "+", '9')});
}

// The journal as the two plain-text accounting programs read it, where
// they are installed: every balance assertion holds, and a wrong one is
// caught, so the assertions are really read.
TEST_F(StatementImport, JournalReadByLedgerAndHledger) {
  // A booking appended out of date order by TALOZYK, a marked one, a text
  // with a ";" and two blanks.
  setAccount({kOpening, booking("10.12.2025", "MIETE;  DEZEMBER", 850.0, "-", 'F'),
              booking("01.12.2025", "(KLAMMER) LOHN", 2500.0, "+", '5')});
  const Outcome r = run({"--data", data, "journal", "12345"});
  // An ASSERT, because the output is used as a journal file further down.
  ASSERT_EQ(r.exitCode, 0) << r.messages;
  // The number in brackets is the place in the account file and not in the journal: the booking of
  // 01.12. stands third in the file but comes before the one of 10.12. The balance after it is
  // 1000 + 2500 = 3500.
  EXPECT_TRUE(contains(r.out,
                       "2025-12-01 * (3) (KLAMMER) LOHN\n"
                       "    Aktiva:Konto:12345  2500.00 EUR = 3500.00 EUR\n"
                       "    Einnahmen:ÜBERWEISUNG  -2500.00 EUR\n"))
      << r.out;
  // The ";" turns into a comma and the two blanks into one, because both have a meaning in the
  // journal format. The second posting carries the opposite amount, so the transaction adds up to
  // zero.
  EXPECT_TRUE(contains(r.out,
                       "2025-12-10 * (2) MIETE, DEZEMBER\n"
                       "    Aktiva:Konto:12345  -850.00 EUR = 2650.00 EUR\n"
                       "    Ausgaben:DAUERAUFTRAG  850.00 EUR\n"))
      << r.out;
  testing_support::TempDir dir;
  writeBytes(dir / "konto.journal", Bytes(r.out.begin(), r.out.end()));
  // If the balance were not found, the text would stay correct and the tools would accept it,
  // which the check for a non-zero exit code below would report.
  const std::string wrong = replaced(r.out, "= 2650.00 EUR", "= 2651.00 EUR");
  writeBytes(dir / "falsch.journal", Bytes(wrong.begin(), wrong.end()));
  int tools = 0;
  for (const std::string tool : {"ledger", "hledger"}) {
    // The shell's own lookup decides whether a tool is there. One that is not installed is passed
    // over without a failure.
    if (std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) != 0) continue;
    ++tools;
    const std::string command = tool + " -f " + dir.path();
    EXPECT_EQ(std::system((command + "konto.journal balance >/dev/null 2>&1").c_str()), 0) << tool;
    EXPECT_NE(std::system((command + "falsch.journal balance >/dev/null 2>&1").c_str()), 0) << tool;
  }
  // The skip comes last, so the checks on the journal text have run in any case. It is reported
  // just when neither tool could confirm the balances.
  if (tools == 0) GTEST_SKIP() << "neither ledger nor hledger installed";
}

TEST_F(StatementImport, JournalRefusesADateTheToolsCannotRead) {
  // The opening booking is number 1, so the message has to name booking 2.
  setAccount({kOpening, booking("31.02.2025", "X", 1, "-", '9')});
  const Outcome r = run({"--data", data, "journal", "12345"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(contains(r.messages, "Buchung 2")) << r.messages;
}

// The whole journal: date order with the bookings of one day in the
// order of the file, blanks and ";" of the texts, a text of blanks alone,
// amounts under ten cents, a balance below zero and a leap day.
TEST_F(StatementImport, JournalBytes) {
  // The file order is 29.02., 01.03., 29.02., so the journal shows the numbers 1, 3, 2. The
  // running balance follows that order: 0.05, then -12.25, then -1012.25. The text of blanks alone
  // is shown as "-".
  setAccount({booking("29.02.2024", "  ERSTE;;  BUCHUNG ", 0.05, "+", '5'),
              booking("01.03.2024", "   ", 1000.00, "-", 'F'), booking("29.02.2024", "ZWEITE", 12.30, "-", '1')});
  const Outcome r = run({"--data", data, "journal", "12345"});
  ASSERT_EQ(r.exitCode, 0) << r.messages;
  EXPECT_EQ(r.out,
            "; Konto 12345 aus TALOBUCH\n"
            "\n2024-02-29 * (1) ERSTE,, BUCHUNG\n"
            "    Aktiva:Konto:12345  0.05 EUR = 0.05 EUR\n"
            "    Einnahmen:ÜBERWEISUNG  -0.05 EUR\n"
            "\n2024-02-29 * (3) ZWEITE\n"
            "    Aktiva:Konto:12345  -12.30 EUR = -12.25 EUR\n"
            "    Ausgaben:BAR  12.30 EUR\n"
            "\n2024-03-01 * (2) -\n"
            "    Aktiva:Konto:12345  -1000.00 EUR = -1012.25 EUR\n"
            "    Ausgaben:DAUERAUFTRAG  1000.00 EUR\n");
}

TEST(ImportMemory, NamedLikeTheAccountFileAndOnlyBackedClaimsCount) {
  EXPECT_EQ(account::importMemoryFileName("/d/", "12345"), "/d/I0000012.345");
  // A number that could lead out of the directory gives no name at all.
  EXPECT_EQ(account::importMemoryFileName("/d/", "../x"), std::nullopt);
  // One booking of 1.50, which the memory lines state as 150 cents.
  const std::vector<Booking> inFile = {booking("01.12.2025", "A", 1.5, "-", '4')};
  const std::string text =
      "k1#1\t01.12.2025\t-\t150\tA\nk2#1\t01.12.2025\t-\t150\tA\nkaputt\n"
      "k3#1\t02.12.2025\t+\t150\tA\n";
  // The first two lines claim the same booking, but it exists once and can back one claim, so the
  // first wins. The third line has no fields, and the last one names a date and a sign that no
  // booking has.
  const auto claims = bankimport::validClaims(text, inFile);
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0].key, "k1#1");
}

}  // namespace
