// Statements and TALOBUCH's window: a statement file dropped on the window
// goes into the loaded account after a question, and bookings TALO imports
// while the account is open in TALOBUCH survive TALOBUCH's next save.
#include <gtest/gtest.h>

#include "account/account.h"
#include "platform/cp437.h"
#include "records/real48.h"
#include "tests/support/account_bytes.h"
#include "tests/support/talo_run.h"
#include "tests/support/talobuch_run.h"

namespace {

using account::Booking;
using platform::Machine;
using testing_support::accountFile;
using testing_support::accountListFile;
using testing_support::readBytes;
using testing_support::writeBytes;

// The load and save icons share one row, so only their x positions differ. In these tests each
// click is followed by Enter.
constexpr int kLoadX = 560, kSaveX = 595, kIconY = 70;
// Against an account with none of its bookings, this file gives five imports and one skip. The
// five add 2500.00 and take off 12.50, 3.20, 3.20 and 850.00, a net of +1631.10 that the expected
// balances below build on.
const std::string kCamt02 = std::string(TALO_STATEMENTS) + "/dezember_1.camt053.001.02.xml";
const std::string kGiro = std::string(TALO_STATEMENTS) + "/dezember_5.giro.csv";

// The amount stays positive and the sign travels separately. Rounding to Real48 here gives
// expected values the precision of the stored ones, so they can be compared exactly.
Booking booking(const char* date, std::string_view text, double amount, const char* sign, char type) {
  return {date, std::string(text), records::roundToReal48(amount), sign, std::string(1, type)};
}

const Booking kOpening = booking("30.11.2025", "ÜBERTRAG"_cp, 1000.00, "+", '9');

class WindowImport : public ::testing::Test {
 protected:
  void SetUp() override {
    // The list entry repeats the number of bookings and the balance of the account file, so both
    // files must be written to agree.
    writeBytes(data("KONTO.LST"), accountListFile({{"12345", 1, 1000.0, "+"}}));
    // The file name is the account number padded to ten digits, with the last three as extension:
    // 12345 becomes 0000012.345 after the Y.
    writeBytes(data("Y0000012.345"), accountFile({kOpening}));
    // This only queues the steps; they play in run(). A test body can therefore still replace the
    // files before the account is loaded.
    t.script().click(kLoadX, kIconY).key("Enter");
  }
  std::string data(const std::string& name) const { return t.programDir / name; }
  account::Account& account() { return t.talobuch.account; }

  TalobuchRun t;
};

TEST_F(WindowImport, ADroppedStatementGoesIntoTheAccountInMemoryAfterAQuestion) {
  // Read before the script runs and captured by value below, so it holds the file as it was before
  // any drop.
  const testing_support::Bytes before = readBytes(data("Y0000012.345"));
  t.script().drop(kCamt02);
  t.look([this] { EXPECT_EQ(t.question(), "5 BUCHUNGEN IMPORTIEREN"); });
  t.script().key("J");
  t.look([this] {
    EXPECT_EQ(t.statusText(), "OK: 5 BUCHUNGEN IMPORTIERT, 1 ÜBERSPRUNGEN.."_cp);
    // One opening booking plus five. The two identical CAFÉ ZENTRAL bookings both count: equal
    // entries within one statement are not merged.
    EXPECT_EQ(account().count(), 6);
    EXPECT_FALSE(account().saved());
    EXPECT_EQ(account().balance(), records::roundToReal48(2631.10));
  });
  // The same file again: nothing new; a no to the question changes nothing.
  t.script().drop(kCamt02);
  // With nothing new there is no question, so no key is queued between the drop and this look. All
  // six entries are skipped, both of the equal ones included.
  t.look([this] { EXPECT_EQ(t.statusText(), "OK: 0 BUCHUNGEN IMPORTIERT, 6 ÜBERSPRUNGEN.."_cp); });
  t.script().drop(kGiro);
  t.look([this] { EXPECT_EQ(t.question(), "5 BUCHUNGEN IMPORTIEREN"); });
  t.script().key("N");
  t.look([this, before] {
    EXPECT_EQ(t.statusText(), "FUNKTION IMPORTIEREN ABGEBROCHEN..");
    EXPECT_EQ(account().count(), 6);
    // The first import was accepted, yet the file is still the old one: a drop changes only the
    // account in memory until it is saved.
    EXPECT_EQ(readBytes(data("Y0000012.345")), before);
  });
  // Saved: the file holds them in date order.
  t.script().click(kSaveX, kIconY).key("Enter");
  t.look([this] {
    EXPECT_EQ(readBytes(data("Y0000012.345")),
              accountFile({kOpening, booking("01.12.2025", "BÄCKEREI MÜLLER FILIALE 7 AM 2"_cp, 12.50, "-", '4'),
                           booking("02.12.2025", "LODZ ZURAW SP. Z O.O. GEHALT D", 2500.00, "+", '5'),
                           booking("03.12.2025", "CAFÉ ZENTRAL KAFFEE"_cp, 3.20, "-", '4'),
                           booking("03.12.2025", "CAFÉ ZENTRAL KAFFEE"_cp, 3.20, "-", '4'),
                           booking("04.12.2025", "HAUSVERWALTUNG SÜD MIETE DEZEM"_cp, 850.00, "-", '6')}));
  });
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
}

// Two files dropped at once: the second arrives while the question about
// the first is open, and gets its own question after it.
TEST_F(WindowImport, FilesDroppedTogetherAreAskedAboutOneAfterTheOther) {
  t.script().drop(kCamt02).drop(kGiro);
  t.look([this] { EXPECT_EQ(t.question(), "5 BUCHUNGEN IMPORTIEREN"); });
  t.script().key("J");
  // Both questions read the same, so the count tells them apart: 6 shows the first file was
  // already booked when the second question opened.
  t.look([this] {
    EXPECT_EQ(t.question(), "5 BUCHUNGEN IMPORTIEREN");
    EXPECT_EQ(account().count(), 6);
  });
  t.script().key("J");
  t.look([this] {
    EXPECT_EQ(t.statusText(), "OK: 5 BUCHUNGEN IMPORTIERT, 0 ÜBERSPRUNGEN.."_cp);
    EXPECT_EQ(account().count(), 11);
  });
  // Ten bookings are unsaved here, so leaving takes an N after Alt-X, unlike in the tests that end
  // with a saved account.
  t.script().key("Esc").key("Alt-X").key("N");
  ASSERT_TRUE(t.run());
}

TEST_F(WindowImport, ADroppedFileThatIsNoStatementIsRefusedWithItsLine) {
  const std::string bad = t.programDir / "kaputt.csv";
  const std::string text = "Buchungstag;Betrag\n01.12.2025;1,00\n01.13.2025;2,00\n";
  writeBytes(bad, testing_support::Bytes(text.begin(), text.end()));
  t.script().drop(bad);
  t.look([this] {
    EXPECT_EQ(t.statusText(), "FEHLER: ZEILE 3: BUCHUNGSTAG UNGÜLTIG: \"01.13.2025\".."_cp);
    EXPECT_EQ(account().count(), 1);
    EXPECT_TRUE(account().saved());
  });
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
}

// TALO imports while the account is open; the user then books and saves.
TEST_F(WindowImport, BookingsImportedWhileTheAccountIsOpenSurviveTheNextSave) {
  // The import has to run inside a queued step. Called directly in the test body, it would change
  // the file before TALOBUCH loads it, and the save would have nothing to take over.
  t.look([this] {
    const auto r =
        testing_support::runTalo({"--data", t.programDir.path(), "import", "12345", kCamt02}, t.programDir.path());
    EXPECT_EQ(r.exitCode, 0) << r.messages;
  });
  const Booking typed = booking("24.12.2025", "GESCHENKE", 80.0, "-", '1');
  // The booking goes straight into the account in memory. A failing ASSERT inside a lambda leaves
  // only that lambda, not the test.
  t.script().check([this, typed](Machine&) { ASSERT_TRUE(account().insertBooking(typed)); });
  t.script().click(kSaveX, kIconY).key("Enter");
  t.look([this, typed] {
    EXPECT_EQ(t.statusText(), "OK: 5 BUCHUNGEN ANDERER PROGRAMME ÜBERNOMMEN.."_cp);
    EXPECT_EQ(readBytes(data("Y0000012.345")),
              accountFile({kOpening, booking("01.12.2025", "BÄCKEREI MÜLLER FILIALE 7 AM 2"_cp, 12.50, "-", '4'),
                           booking("02.12.2025", "LODZ ZURAW SP. Z O.O. GEHALT D", 2500.00, "+", '5'),
                           booking("03.12.2025", "CAFÉ ZENTRAL KAFFEE"_cp, 3.20, "-", '4'),
                           booking("03.12.2025", "CAFÉ ZENTRAL KAFFEE"_cp, 3.20, "-", '4'),
                           booking("04.12.2025", "HAUSVERWALTUNG SÜD MIETE DEZEM"_cp, 850.00, "-", '6'), typed}));
    // 1 + 5 + 1 = 7 bookings, and 1000.00 + 1631.10 - 80.00 = 2551.10.
    EXPECT_EQ(readBytes(data("KONTO.LST")), accountListFile({{"12345", 7, 2551.10, "+"}}));
  });
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
}

// TALO imports bookings older than the account's last one, so they go into
// the middle of the file; TALOBUCH, with a booking typed since, takes them
// in at their places on its save and writes KONTO.LST to match.
TEST_F(WindowImport, BookingsImportedIntoTheMiddleWhileTheAccountIsOpenSurviveTheNextSave) {
  const Booking later = booking("31.12.2025", "ZINS", 0.90, "+", '1');
  // Replaces the files from SetUp, with the count and balance raised to include the later booking.
  writeBytes(data("KONTO.LST"), accountListFile({{"12345", 2, 1000.90, "+"}}));
  writeBytes(data("Y0000012.345"), accountFile({kOpening, later}));
  const std::vector<Booking> imported = {booking("01.12.2025", "BÄCKEREI MÜLLER FILIALE 7 AM 2"_cp, 12.50, "-", '4'),
                                         booking("02.12.2025", "LODZ ZURAW SP. Z O.O. GEHALT D", 2500.00, "+", '5'),
                                         booking("03.12.2025", "CAFÉ ZENTRAL KAFFEE"_cp, 3.20, "-", '4'),
                                         booking("03.12.2025", "CAFÉ ZENTRAL KAFFEE"_cp, 3.20, "-", '4'),
                                         booking("04.12.2025", "HAUSVERWALTUNG SÜD MIETE DEZEM"_cp, 850.00, "-", '6')};
  // Builds the expected file in the order given, without sorting, so the caller decides where each
  // booking must stand.
  const auto fileOf = [](const Booking& first, const std::vector<Booking>& middle, const std::vector<Booking>& last) {
    std::vector<Booking> all{first};
    all.insert(all.end(), middle.begin(), middle.end());
    all.insert(all.end(), last.begin(), last.end());
    return accountFile(all);
  };
  // Capturing by reference works because run() plays this step while the test's locals still
  // exist.
  t.look([&] {
    // Makes sure the replaced files were loaded; otherwise the step ends before TALO is started.
    ASSERT_EQ(account().count(), 2);
    const auto r =
        testing_support::runTalo({"--data", t.programDir.path(), "import", "12345", kCamt02}, t.programDir.path());
    EXPECT_EQ(r.exitCode, 0) << r.messages;
    // At this point the file holds seven bookings while TALOBUCH still has two in memory.
    EXPECT_EQ(readBytes(data("Y0000012.345")), fileOf(kOpening, imported, {later}));
  });
  const Booking typed = booking("24.12.2025", "GESCHENKE", 80.0, "-", '1');
  t.script().check([this, typed](Machine&) { ASSERT_TRUE(account().insertBooking(typed)); });
  t.script().click(kSaveX, kIconY).key("Enter");
  t.look([&] {
    EXPECT_EQ(t.statusText(), "OK: 5 BUCHUNGEN ANDERER PROGRAMME ÜBERNOMMEN.."_cp);
    // The typed booking of 24.12. belongs between the imported ones, which end on 04.12., and the
    // one of 31.12.
    EXPECT_EQ(readBytes(data("Y0000012.345")), fileOf(kOpening, imported, {typed, later}));
    // The save must also bring the imported bookings into memory, not just into the file: 2 + 5 +
    // 1 = 8.
    EXPECT_EQ(account().count(), 8);
    // 1000.90 + 1631.10 - 80.00 = 2552.00.
    EXPECT_EQ(readBytes(data("KONTO.LST")), accountListFile({{"12345", 8, 2552.00, "+"}}));
  });
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
}

}  // namespace
