// TALOBUCH on the scripted backend where a save or a load could lose
// bookings: a refused file, a failed save at exit or before a load, a file
// changed by another program, a list that cannot be written, special files,
// control characters in KONTO.LST. The files are checked byte for byte.
#include <sys/stat.h>

#include <filesystem>

#include "account/account_file.h"
#include "account/account_list.h"
#include "platform/cp437.h"
#include "records/real48.h"
#include "settings/ui/palette.h"
#include "tests/support/account_bytes.h"
#include "tests/support/talobuch_run.h"

using account::AccountListEntry;
using account::Booking;
using platform::Machine;
using platform::scripted::biosTextAt;
using platform::scripted::rowText;
using testing_support::accountFile;
using testing_support::accountListFile;
using testing_support::Bytes;
using testing_support::readBytes;
using testing_support::writeBytes;

namespace {

// Icons are worked by clicking at fixed screen positions. Both icons lie in one row, so they share
// the y value, and a test picks load or save by the x value alone.
constexpr int kLoadX = 560, kSaveX = 595, kIconY = 70;

// Amounts are held without a sign, which is a field of its own. Wage and rent give 7.5 - 20 =
// -12.5, which is why the list entries below read 2 bookings, 12.5 and "-". The values have exact
// binary forms, so balances can be compared with ==. The dates rise, so interest belongs after the
// other two.
const Booking kWage{"01.03.1995", "LOHN", 7.5, "+", "1"};
const Booking kRent{"02.03.1995", "MIETE", 20, "-", "1"};
const Booking kInterest{"03.03.1995", "ZINS", 1, "+", "1"};

// Calls on t.script() and t.look only queue steps; t.run() plays them in order against the
// program. Files written directly in a test body therefore exist before the program starts, while
// anything that must happen in the middle of a session has to be a step itself.
class DataSafety : public ::testing::Test {
 protected:
  account::Account& account() { return t.talobuch.account; }
  // The program directory is also the data directory as long as no settings file names another, so
  // account files, KONTO.LST and the program's own files all lie here.
  std::string data(const std::string& name) const { return t.programDir / name; }
  // Puts the booking straight into the running account without the booking window, which leaves
  // the account unsaved. The booking is copied into the step because the step runs later. A failed
  // ASSERT leaves only the lambda; the steps after it still run.
  void addBooking(const Booking& b) {
    t.script().check([this, b](Machine&) { ASSERT_TRUE(account().insertBooking(b)); });
  }
  // The chooser opened and its first line taken.
  void loadFirst() { t.script().click(kLoadX, kIconY).key("Enter"); }
  // Reads the title box from the screen rather than from the account, so a test can tell a number
  // that is merely set from one that is shown.
  std::string title() const { return rowText(t.machine.screen, 7, 501, 638, 0); }
  // Reads the text of the yes/no window. Tests check it before sending J or N, since those keys
  // mean something only while the question is open.
  std::string question() const { return rowText(t.machine.screen, 214, 181, 459, 13); }

  TalobuchRun t;
};

}  // namespace

// After a refused load the number must be gone as well as the bookings. If 33333 stayed, a plain
// Enter in the next save window would write a nearly empty account over the file that could not be
// read.
TEST_F(DataSafety, ARefusedFileLeavesNoNumberSoTheNextSaveCannotReplaceIt) {
  Bytes bad = accountFile({kWage, kRent});
  // One byte more than two records of 52 makes 105 bytes. The size is no longer a multiple of the
  // record size, and the whole file is refused, not just its tail.
  bad.push_back(0);
  writeBytes(data("KONTO.LST"), accountListFile({{"33333", 2, 12.5, "-"}}));
  writeBytes(data("Y0000033.333"), bad);
  loadFirst();
  t.look([this] {
    EXPECT_EQ(t.statusText(), "FEHLER: UNGÜLTIGES DATEIFORMAT"_cp);
    EXPECT_EQ(account().number, "");
    EXPECT_EQ(title(), "");
  });
  addBooking(kInterest);
  t.script().click(kSaveX, kIconY).key("Enter");  // the save window offers no number
  t.look([this] { EXPECT_EQ(t.statusText(), "FUNKTION SPEICHERN ABGEBROCHEN.."); });
  // The refused file's number typed again: it is replaced only after the question.
  t.script().click(kSaveX, kIconY).key("Ctrl-E").type("33333").key("Enter").key("Enter");
  // The number was typed by hand, so nothing ties the account in memory to this file. An existing
  // file that was never loaded counts as changed.
  t.look([this] {
    EXPECT_EQ(t.statusText(), "WARNUNG: KONTODATEI WURDE GEÄNDERT"_cp);
    EXPECT_EQ(question(), "TROTZDEM SPEICHERN");
  });
  t.script().key("N");
  t.look([this] { EXPECT_EQ(t.statusText(), "FUNKTION SPEICHERN ABGEBROCHEN.."); });
  // The interest booking is still unsaved, so quitting asks. N drops it and ends the program
  // without writing.
  t.script().key("Alt-X").key("N");
  ASSERT_TRUE(t.run());
  EXPECT_EQ(readBytes(data("Y0000033.333")), bad);
}

// The answer J at exit may end the program only if the save worked. After a refused write the
// session goes on with the booking still in memory and still marked unsaved.
TEST_F(DataSafety, AFailedSaveAtExitKeepsTheProgramAndTheBookings) {
  writeBytes(data("Y0000012.345"), {9, 9});
  chmod(data("Y0000012.345").c_str(), 0444);
  // With the number already set, the save window offers it, and a single Enter is enough to save.
  t.script().check([this](Machine&) { account().number = "12345"; });
  addBooking(kWage);
  t.script().key("Alt-X").key("J").key("Enter");  // yes, then Enter in the save window
  t.look([this] {
    EXPECT_EQ(t.statusText(), "FEHLER: ZUGRIFF VERWEIGERT");
    EXPECT_EQ(account().count(), 1);
    EXPECT_FALSE(account().saved());
  });
  // Making the file writable has to be a step. A plain chmod here would run before the script
  // starts and lift the write protection ahead of the first attempt.
  t.script().check([this](Machine&) { chmod(data("Y0000012.345").c_str(), 0644); });
  t.script().key("Alt-X").key("J").key("Enter");  // the second try succeeds and ends the program
  ASSERT_TRUE(t.run());
  // The two old bytes are replaced by one whole record, with nothing of the earlier content left
  // behind.
  EXPECT_EQ(readBytes(data("Y0000012.345")), accountFile({kWage}));
}

// Saying yes to the save question makes the load depend on that save. Were the chooser opened all
// the same, picking a line would replace the only copy of the interest booking.
TEST_F(DataSafety, AFailedSaveBeforeALoadStopsTheLoad) {
  writeBytes(data("KONTO.LST"), accountListFile({{"33333", 2, 12.5, "-"}}));
  writeBytes(data("Y0000033.333"), accountFile({kWage, kRent}));
  writeBytes(data("Y0000012.345"), {9, 9});
  chmod(data("Y0000012.345").c_str(), 0444);
  t.script().check([this](Machine&) { account().number = "12345"; });
  addBooking(kInterest);
  // The click meets an unsaved account and brings the save question; J opens the save window and
  // Enter tries to write to the protected file.
  t.script().click(kLoadX, kIconY).key("J").key("Enter");
  t.look([this] {
    EXPECT_EQ(t.statusText(), "FEHLER: ZUGRIFF VERWEIGERT");  // not replaced by the chooser's texts
    // The column heading is the mark of an open chooser, so its absence shows that the load
    // stopped before that window.
    EXPECT_NE(rowText(t.machine.screen, 199, 111, 369, 0), "KONTONUMMER  EIN      STAND +/-");
    EXPECT_EQ(account().number, "12345");
    EXPECT_EQ(account().count(), 1);
  });
  t.script().key("Alt-X").key("N");
  ASSERT_TRUE(t.run());
  EXPECT_EQ(readBytes(data("Y0000012.345")), (Bytes{9, 9}));
}

// The file on disk is compared by content, not by length: the rewritten file has the same two
// records and the same 104 bytes, only in the other order. No booking of others would be lost, so
// the warning speaks of a change and gives no count.
TEST_F(DataSafety, AnAccountFileChangedOnDiskIsReplacedOnlyAfterAQuestion) {
  writeBytes(data("KONTO.LST"), accountListFile({{"33333", 2, 12.5, "-"}}));
  writeBytes(data("Y0000033.333"), accountFile({kWage, kRent}));
  loadFirst();
  addBooking(kInterest);
  // Another program writes the file anew meanwhile, with the same bookings
  // in another order.
  t.script().check([this](Machine&) { writeBytes(data("Y0000033.333"), accountFile({kRent, kWage})); });
  t.script().click(kSaveX, kIconY).key("Enter");
  t.look([this] {
    EXPECT_EQ(t.statusText(), "WARNUNG: KONTODATEI WURDE GEÄNDERT"_cp);
    EXPECT_EQ(question(), "TROTZDEM SPEICHERN");
  });
  // Declining leaves both sides alone: the other program's order stays on disk and the account
  // stays unsaved, so the next save asks again.
  t.script().key("N");
  t.look([this] {
    EXPECT_EQ(t.statusText(), "FUNKTION SPEICHERN ABGEBROCHEN..");
    EXPECT_FALSE(account().saved());
    EXPECT_EQ(readBytes(data("Y0000033.333")), accountFile({kRent, kWage}));
  });
  // J writes the account as it stands in memory, so the file gets the loaded order back with the
  // interest after it.
  t.script().click(kSaveX, kIconY).key("Enter").key("J");
  t.look([this] {
    EXPECT_TRUE(account().saved());
    EXPECT_EQ(readBytes(data("Y0000033.333")), accountFile({kWage, kRent, kInterest}));
  });
  // Saved now, the next save asks nothing.
  addBooking(kInterest);
  // A save must also record the file it has just written as the known state. Otherwise the program
  // would take its own output for a change by others and ask here.
  t.script().click(kSaveX, kIconY).key("Enter");
  t.look([this] { EXPECT_TRUE(account().saved()); });
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
}

// TALOZYK and the bank import only append: what they appended since the
// load goes into the save at its place by date, and the list entry counts it.
TEST_F(DataSafety, BookingsAppendedByOthersSinceTheLoadAreTakenIntoTheSave) {
  // The standing order shares its date with the rent and the bank booking is the latest of all.
  // One has to be sorted into the middle and the other to the end, which tells sorting by date
  // from mere appending.
  const Booking order{"02.03.1995", "DAUERAUFTRAG", 5, "-", "6"}, late{"09.03.1995", "BANK", 2, "+", "5"};
  writeBytes(data("KONTO.LST"), accountListFile({{"33333", 2, 12.5, "-"}}));
  writeBytes(data("Y0000033.333"), accountFile({kWage, kRent}));
  loadFirst();
  addBooking(kInterest);
  // The later booking is appended first, so the order in the file differs from the order by date.
  t.script().check([this, order, late](Machine&) {
    ASSERT_EQ(testing_support::appendAsAnotherProgram(data("Y0000033.333"), late), account::AppendResult::Appended);
    ASSERT_EQ(testing_support::appendAsAnotherProgram(data("Y0000033.333"), order), account::AppendResult::Appended);
  });
  t.script().click(kSaveX, kIconY).key("Enter");  // no question
  // On equal dates the booking that was there first stays in front, so the order follows the rent.
  // The user's own interest goes between the order and the bank booking.
  const Bytes merged = accountFile({kWage, kRent, order, kInterest, late});
  // The balance is 7.5 - 20 - 5 + 1 + 2 = -14.5. The list entry holds the same figure as 14.5 with
  // the sign "-", and its count rises from 2 to 5.
  t.look([this, &merged] {
    EXPECT_EQ(t.statusText(), "OK: 2 BUCHUNGEN ANDERER PROGRAMME ÜBERNOMMEN.."_cp);
    EXPECT_TRUE(account().saved());
    EXPECT_EQ(account().count(), 5);
    EXPECT_EQ(account().balance(), -14.5);
    EXPECT_EQ(account().currentPosition(), 5);
    EXPECT_EQ(readBytes(data("Y0000033.333")), merged);
    EXPECT_EQ(readBytes(data("KONTO.LST")), accountListFile({{"33333", 5, 14.5, "-"}}));
  });
  // One more booking from outside, and one of the user: the next save takes
  // in only the new one.
  addBooking(kInterest);
  // This booking equals one taken in before. It must still count as new, because two equal
  // bookings are two bookings and dropping one would change the balance.
  t.script().check([this, order](Machine&) {
    ASSERT_EQ(testing_support::appendAsAnotherProgram(data("Y0000033.333"), order), account::AppendResult::Appended);
  });
  t.script().click(kSaveX, kIconY).key("Enter");
  // Seven bookings now: -14.5 + 1 - 5 = -18.5. Both equal pairs stand side by side under their
  // dates, and the text uses the singular for one booking.
  t.look([this, order, late] {
    EXPECT_EQ(t.statusText(), "OK: 1 BUCHUNG ANDERER PROGRAMME ÜBERNOMMEN.."_cp);
    EXPECT_EQ(readBytes(data("Y0000033.333")), accountFile({kWage, kRent, order, order, kInterest, kInterest, late}));
    EXPECT_EQ(readBytes(data("KONTO.LST")), accountListFile({{"33333", 7, 18.5, "-"}}));
  });
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
}

// A file that is no longer the loaded one with bookings appended cannot be
// merged: the question says how many bookings of others the save removes.
TEST_F(DataSafety, ARewrittenFileTellsHowManyBookingsOfOthersTheSaveWouldRemove) {
  const Booking order{"02.03.1995", "DAUERAUFTRAG", 5, "-", "6"};
  Booking markedWage = kWage;
  // One changed field is enough to make this a different booking from the loaded wage. The file
  // then no longer begins with the loaded records, which rules out a merge.
  markedWage.type = "A";
  writeBytes(data("KONTO.LST"), accountListFile({{"33333", 2, 12.5, "-"}}));
  writeBytes(data("Y0000033.333"), accountFile({kWage, kRent}));
  loadFirst();
  addBooking(kInterest);
  const Bytes rewritten = accountFile({markedWage, kRent, order});
  t.script().check([this, &rewritten](Machine&) { writeBytes(data("Y0000033.333"), rewritten); });
  t.script().click(kSaveX, kIconY).key("Enter");
  // The count of 2 is made of the changed wage and the order. The rent is the same in memory and
  // on disk, and the user's interest is not in the file at all, so neither counts.
  t.look([this] {
    EXPECT_EQ(t.statusText(), "WARNUNG: 2 BUCHUNGEN ANDERER PROGRAMME GEHEN VERLOREN");
    EXPECT_EQ(question(), "TROTZDEM SPEICHERN");
  });
  t.script().key("N");
  // N must leave the list alone too: it still says 2 and 12.5 while the account in memory already
  // has 3 bookings.
  t.look([this, &rewritten] {
    EXPECT_EQ(t.statusText(), "FUNKTION SPEICHERN ABGEBROCHEN..");
    EXPECT_EQ(account().count(), 3);
    EXPECT_EQ(readBytes(data("Y0000033.333")), rewritten);
    EXPECT_EQ(readBytes(data("KONTO.LST")), accountListFile({{"33333", 2, 12.5, "-"}}));
  });
  // J drops the changed wage and the order for good. The list follows what was written: 7.5 - 20 +
  // 1 = -11.5 with 3 bookings.
  t.script().click(kSaveX, kIconY).key("Enter").key("J");
  t.look([this] {
    EXPECT_EQ(readBytes(data("Y0000033.333")), accountFile({kWage, kRent, kInterest}));
    EXPECT_EQ(readBytes(data("KONTO.LST")), accountListFile({{"33333", 3, 11.5, "-"}}));
  });
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
}

TEST_F(DataSafety, TheTitleBoxShowsTheNumberOnlyOnceTheFileIsWritten) {
  writeBytes(data("Y0000012.345"), {9, 9});
  chmod(data("Y0000012.345").c_str(), 0444);
  addBooking(kWage);
  // Ctrl-E starts typing in the number field, the first Enter ends the typing and the second one
  // saves.
  t.script().click(kSaveX, kIconY).key("Ctrl-E").type("12345").key("Enter").key("Enter");
  t.look([this] {
    EXPECT_EQ(t.statusText(), "FEHLER: ZUGRIFF VERWEIGERT");
    EXPECT_EQ(title(), "");
    // The write protection is lifted inside the step, after the checks, so that the save queued
    // next can succeed.
    chmod(data("Y0000012.345").c_str(), 0644);
  });
  // Plain Enter is enough here: the number typed before the failed attempt is still offered,
  // although the title box did not show it.
  t.script().click(kSaveX, kIconY).key("Enter");
  t.look([this] { EXPECT_EQ(title(), "12345"); });
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
}

// The account file is written before the list, so a protected list leaves a half-done save. The
// bookings are on disk, hence the account counts as saved and quitting asks nothing, but the text
// must say that the list is out of date.
TEST_F(DataSafety, AListThatCannotBeWrittenIsReportedAfterTheSavedFile) {
  const Bytes list = accountListFile({{"777", 1, 1, "+"}});
  writeBytes(data("KONTO.LST"), list);
  chmod(data("KONTO.LST").c_str(), 0444);
  t.script().check([this](Machine&) { account().number = "12345"; });
  addBooking(kWage);
  t.script().click(kSaveX, kIconY).key("Enter");
  t.look([this] {
    EXPECT_EQ(t.statusText(), "FEHLER: KONTO.LST NICHT GESCHRIEBEN, KONTO GESPEICHERT");
    EXPECT_TRUE(account().saved());
  });
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
  EXPECT_EQ(readBytes(data("Y0000012.345")), accountFile({kWage}));
  // The entry of the other account survives unchanged, and 12345 is missing from the list.
  EXPECT_EQ(readBytes(data("KONTO.LST")), list);
}

// Opening a FIFO for reading normally blocks until a writer appears. Without a check for special
// files this load would wait forever and the test would hang instead of failing.
TEST_F(DataSafety, AFifoInPlaceOfTheAccountFileIsRefusedAtOnce) {
  writeBytes(data("KONTO.LST"), accountListFile({{"33333", 2, 12.5, "-"}}));
  ASSERT_EQ(mkfifo(data("Y0000033.333").c_str(), 0644), 0);
  loadFirst();
  t.look([this] {
    EXPECT_EQ(t.statusText(), "FEHLER: ZUGRIFF VERWEIGERT");
    EXPECT_EQ(account().count(), 0);
  });
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
}

// An unreadable list does not keep the chooser from opening. It offers just the line for a new
// account, below the error text.
TEST_F(DataSafety, AFifoInPlaceOfKontoLstGivesTheDosErrorAtOnce) {
  ASSERT_EQ(mkfifo(data("KONTO.LST").c_str(), 0644), 0);
  t.script().click(kLoadX, kIconY);
  t.look([this] {
    EXPECT_EQ(t.statusText(), "FEHLER: ZUGRIFF VERWEIGERT");
    EXPECT_EQ(biosTextAt(t.machine.screen, 15, 14, 30, 15), "[NEU]          0       0.00 + ");
  });
  t.script().key("Esc").key("Alt-X");
  ASSERT_TRUE(t.run());
}

// Files of 60 GB (sparse) in place of the account file and KONTO.LST: the
// capacity text at once, nothing read whole, the files as they were.
TEST_F(DataSafety, FilesOfAbsurdSizeAreRefusedWithTheCapacityText) {
  // The suffix ull is needed: 60 << 30 does not fit into a 32-bit int.
  const std::uintmax_t kHuge = 60ull << 30;
  writeBytes(data("KONTO.LST"), accountListFile({{"33333", 2, 12.5, "-"}}));
  // The file is given a valid record, so its size is the only reason to refuse it.
  testing_support::writeSparseFile(data("Y0000033.333"), kHuge, accountFile({kWage}));
  const Bytes account33333 = testing_support::sparseFileBytes(data("Y0000033.333"));
  loadFirst();
  t.look([this] {
    EXPECT_EQ(t.statusText(), "FEHLER: KAPAZITÄTSGRENZE ERREICHT"_cp);
    EXPECT_EQ(account().count(), 0);
  });
  // The list may grow only after the first load, which needs a readable list to offer 33333. The
  // reference capture is sound because run() is called before this function returns.
  t.script().check([&](Machine&) {
    testing_support::writeSparseFile(data("KONTO.LST"), kHuge, accountListFile({{"33333", 2, 12.5, "-"}}));
  });
  t.script().click(kLoadX, kIconY);
  t.look([this] { EXPECT_EQ(t.statusText(), "FEHLER: KAPAZITÄTSGRENZE ERREICHT"_cp); });
  t.script().key("Esc");
  const Bytes list = accountListFile({{"33333", 2, 12.5, "-"}});
  // A save writes the account file, but not into the list it cannot hold.
  t.script().check([this](Machine&) { account().number = "12345"; });
  addBooking(kRent);
  t.script().click(kSaveX, kIconY).key("Enter");
  t.look([this] { EXPECT_EQ(t.statusText(), "FEHLER: KONTO.LST NICHT GESCHRIEBEN, KONTO GESPEICHERT"); });
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
  EXPECT_EQ(readBytes(data("Y0000012.345")), accountFile({kRent}));
  EXPECT_EQ(testing_support::sparseFileBytes(data("Y0000033.333")), account33333);
  // The huge list came into being during the run, so there is no earlier snapshot to compare with.
  // Its bytes are taken first, then the same file is built anew over it and read the same way;
  // equal results show that the program did not touch it.
  const Bytes hugeList = testing_support::sparseFileBytes(data("KONTO.LST"));
  testing_support::writeSparseFile(data("KONTO.LST"), kHuge, list);
  EXPECT_EQ(hugeList, testing_support::sparseFileBytes(data("KONTO.LST")));
}

// An icon file of 60 GB (sparse) is not read: the fatal message at once.
TEST(IconFile, OneOfAbsurdSizeEndsTheStartAtOnce) {
  // An own run is used because the icon file has to be replaced before the start, and the program
  // ends without a single scripted key.
  TalobuchRun run;
  const std::string icons = run.programDir / "TALOBUCH.ICN";
  // The sparse file is made from the real icon bytes, so the size alone decides.
  testing_support::writeSparseFile(icons, 60ull << 30, readBytes(icons));
  const Bytes before = testing_support::sparseFileBytes(icons);
  ASSERT_TRUE(run.run());
  EXPECT_NE(run.terminal.find("FEHLER: ICONS NICHT GEFUNDEN"), std::string::npos);
  EXPECT_EQ(testing_support::sparseFileBytes(icons), before);
}

// A newline, carriage return or backspace sent to the screen as a control code would move the
// cursor and spoil the window. Each must take one cell like any other character, so the count
// column stays in line. The entry "0" sorts ahead, which puts this one on the second, unselected
// line.
TEST_F(DataSafety, ControlCharactersInKontoLstAreDrawnAsGlyphs) {
  writeBytes(data("KONTO.LST"), accountListFile({{"1\n2\r3\b", 1, 1, "+"}, {"0", 1, 1, "+"}}));
  t.script().click(kLoadX, kIconY);
  t.look([this] {
    EXPECT_EQ(biosTextAt(t.machine.screen, 15, 15, 30, 3), "1\n2\r3\b         1       1.00 + ");
    EXPECT_EQ(rowText(t.machine.screen, 199, 111, 369, 0), "KONTONUMMER  EIN      STAND +/-");  // nothing scrolled
  });
  t.script().key("Esc").key("Alt-X");
  ASSERT_TRUE(t.run());
}

// A TALOBUCH.CFG that ends after the first options: the rest keeps the
// start-up defaults, the palette and the data directory.
TEST_F(DataSafety, AShortSettingsFileKeepsTheDefaultsItDoesNotCover) {
  // Eight bytes: six fill the options and the last two reach the first two palette entries, so the
  // file ends in the middle of the palette.
  writeBytes(data("TALOBUCH.CFG"), {1, 0, 0, 0, 1, 0, 60, 61});
  t.look([this] {
    const settings::Settings& s = t.talobuch.settings;
    EXPECT_EQ(s.options, (std::array<std::uint8_t, 6>{1, 0, 0, 0, 1, 0}));
    EXPECT_EQ(s.palette[0], 60);
    EXPECT_EQ(s.palette[1], 61);
    // The defaults are worked out from the palette the program found at its start, so they are
    // computed here rather than written as constants. Comparison begins at entry 2, the first one
    // the file does not cover.
    const settings::Palette defaults = settings::defaultPalette(t.talobuch.startPalette);
    EXPECT_TRUE(std::equal(s.palette.begin() + 2, s.palette.end(), defaults.begin() + 2));
    EXPECT_EQ(s.dataPath, t.programDir.path());
  });
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
}

// Special files in place of the program's own files: no wait, the defaults
// or the fatal error at once.
TEST_F(DataSafety, SpecialFilesInThePlaceOfTheProgramFilesGiveNoHang) {
  // A blocking open of either file would stop the start before the first scripted key.
  ASSERT_EQ(mkfifo(data("TALOBUCH.CFG").c_str(), 0644), 0);
  ASSERT_EQ(mkfifo(data("TALOBUCH.FLR").c_str(), 0644), 0);
  t.look([this] { EXPECT_EQ(t.talobuch.settings.dataPath, t.programDir.path()); });
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());

  TalobuchRun noIcons;
  // mkfifo fails if the name exists, so the icon file that comes with each run has to go first.
  std::filesystem::remove(noIcons.programDir / "TALOBUCH.ICN");
  ASSERT_EQ(mkfifo((noIcons.programDir / "TALOBUCH.ICN").c_str(), 0644), 0);
  ASSERT_TRUE(noIcons.run());
  EXPECT_NE(noIcons.terminal.find("FEHLER: ICONS NICHT GEFUNDEN"), std::string::npos);
}

// Saying yes to the save question and then leaving the save window without saving must count as a
// cancel of the exit or the load, not as permission to drop the bookings.
TEST_F(DataSafety, ASaveWindowLeftWithoutANumberKeepsTheBookings) {
  struct Case {
    const char* what;
    const char* number;
    std::vector<const char*> keys;  // after the yes to the save question
    bool load;
  } cases[] = {
      {"exit, Enter on the empty number", "", {"Enter"}, false},
      {"exit, Esc in the save window", "12345", {"Esc"}, false},
      {"load, Esc in the save window", "12345", {"Esc"}, true},
  };
  // Each case needs a program of its own, since each one ends with a quit. The lambdas refer to
  // run and c, which live until run.run() at the end of the same pass.
  for (const Case& c : cases) {
    TalobuchRun run;
    auto& s = run.script();
    s.check([&](Machine&) {
      run.talobuch.account.number = c.number;
      ASSERT_TRUE(run.talobuch.account.insertBooking(kWage));
    });
    // Both ways lead to the same save question, one by loading over an unsaved account and the
    // other by quitting.
    if (c.load) {
      s.click(kLoadX, kIconY);
    } else {
      s.key("Alt-X");
    }
    s.key("J");
    for (const char* k : c.keys) s.key(k);
    s.check([&](Machine& m) {
      EXPECT_EQ(run.statusText(), "FUNKTION SPEICHERN ABGEBROCHEN..") << c.what;
      EXPECT_EQ(run.talobuch.account.count(), 1) << c.what;
      EXPECT_EQ(run.talobuch.account.number, c.number) << c.what;
      EXPECT_NE(rowText(m.screen, 199, 111, 369, 0), "KONTONUMMER  EIN      STAND +/-") << c.what;
    });
    s.key("Alt-X").key("N");  // still running: the next quit asks again
    // EXPECT instead of ASSERT lets the remaining cases run after a failure; the streamed text
    // names the case.
    EXPECT_TRUE(run.run()) << c.what;
    // Left-over steps would mean that the program ended at the first quit, before the second Alt-X
    // and N were used.
    EXPECT_TRUE(run.backend.script().steps().empty()) << c.what;
    // The icon file is there from the start; no account file and no list may have been added by a
    // cancelled save.
    EXPECT_EQ(testing_support::listDirectory(run.programDir.path()), (std::vector<std::string>{"TALOBUCH.ICN"}))
        << c.what;
  }
}
