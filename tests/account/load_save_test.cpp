// Loading and saving accounts, typed into TALOBUCH on the scripted backend,
// with the files checked byte for byte.
#include "account/ui/load_save.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "account/account_list.h"
#include "account/ui/account_chooser.h"
#include "account/ui/booking_window.h"
#include "files/fault_injection.h"
#include "platform/cp437.h"
#include "records/real48.h"
#include "tests/support/account_bytes.h"
#include "tests/support/record_bytes.h"
#include "tests/support/talobuch_run.h"

using account::AccountListEntry;
using account::Booking;
using platform::Machine;
using platform::scripted::biosTextAt;
using platform::scripted::rowText;
using testing_support::accountFile;
using testing_support::Bytes;
using testing_support::bytesOf;
using testing_support::listEntry;
using testing_support::readBytes;
using testing_support::writeBytes;

namespace {

// The positions of the two icons on the main screen; clicking there is how the tests open the
// chooser and the save window.
constexpr int kLoadX = 560, kSaveX = 595, kIconY = 70;

// Account files hold amounts as 48-bit reals. Rounding here gives the value that comes back from a
// file, so bookings made in memory and bookings read from disk agree. The last field is the same
// for all, as these tests do not depend on it.
Booking booking(const std::string& date, double amount, const std::string& sign, const std::string& text) {
  return {date, text, records::roundToReal48(amount), sign, "1"};
}

// The helpers queue steps which t.run() later plays in order, so expectations about the screen or
// the account belong into t.look, while checks of the final files can follow run().
class LoadSaveTest : public ::testing::Test {
 protected:
  account::Account& account() { return t.talobuch.account; }
  std::string data(const std::string& name) const { return t.programDir / name; }
  // Fills the account in the given order and marks it unsaved explicitly, so a following load or
  // quit asks. The last booking is selected and drawn, as the screen would otherwise still show
  // the empty account. Number and bookings are captured by value because the parameters are gone
  // when the step runs.
  void preload(const std::string& number, std::vector<Booking> bookings) {
    t.script().check([this, number, bookings](Machine&) {
      account().number = number;
      for (const Booking& b : bookings) ASSERT_TRUE(account().appendBooking(b));
      account().selectLast();
      account().setSaved(false);
      account::showCurrentBooking(t.talobuch.session, true);
    });
  }
  // Sets an option in the running program without the settings window; it holds from this step on,
  // not from the start.
  void setOption(std::size_t option, std::uint8_t value) {
    t.script().check([this, option, value](Machine&) { t.talobuch.settings.options[option] = value; });
  }
  // The save window: a number typed in (the empty text keeps the one shown), then Enter.
  void save(std::string_view number = {}) {
    t.script().click(kSaveX, kIconY);
    // Ctrl-L clears the field first. Without it the typed digits would meet the number already
    // shown there. This Enter only ends the typing; the one below saves.
    if (!number.empty()) t.script().key("Ctrl-E").key("Ctrl-L").type(number).key("Enter");
    t.script().key("Enter");
  }
  // The chooser line k (1-7) as the video BIOS wrote it.
  std::string chooserLine(int k, bool selected) const {
    return biosTextAt(t.machine.screen, 15, 13 + k, 30, selected ? 15 : 3);
  }

  // The two amounts give 7.5 - 20 = -12.5, the balance expected in the list entries below.
  const std::vector<Booking> two_ = {booking("01.03.1995", 7.5, "+", "LOHN"), booking("02.03.1995", 20, "-", "MIETE")};
  TalobuchRun t;
};

}  // namespace

// The account starts without a number, so the number has to come from the save window. One save
// must then update four things: the file, the list, the title box and the saved mark.
TEST_F(LoadSaveTest, FirstSaveWritesTheAccountFileAndKontoLst) {
  preload("", two_);
  t.script().click(kSaveX, kIconY);
  t.look([this] {
    EXPECT_EQ(rowText(t.machine.screen, 191, 221, 450, 11), "SPEICHERN");
    EXPECT_EQ(rowText(t.machine.screen, 449, 1, 159, 0), "CTRL-E EDIT");
    EXPECT_EQ(rowText(t.machine.screen, 449, 481, 638, 0), "ESC EXIT");
  });
  t.script().key("Ctrl-E").type("12345").key("Enter").key("Enter");
  // The list is written after the account file, so its text is the one left standing when
  // everything went well.
  t.look([this] {
    EXPECT_EQ(t.statusText(), "SCHREIBE DATEI: KONTO.LST");
    EXPECT_EQ(rowText(t.machine.screen, 7, 501, 638, 0), "12345");  // the title box
    EXPECT_TRUE(account().saved());
    EXPECT_EQ(account().number, "12345");
  });
  t.script().key("Alt-X");  // saved: no question
  ASSERT_TRUE(t.run());
  EXPECT_EQ(readBytes(data("Y0000012.345")), accountFile(two_));
  // A balance of -12.50: 84 00 00 00 00 48 and the sign "-".
  const Bytes list = readBytes(data("KONTO.LST"));
  EXPECT_EQ(list, listEntry("12345", 2, 12.5, "-"));
  // Skipping 13 bytes leaves the balance and its sign. In a Real48 the exponent is stored plus
  // 129, so 0x84 = 132 means 2^3. The byte 0x48 = 72 adds 72/128 = 0.5625, and 1.5625 * 8 = 12.5.
  // Its top bit is clear because the minus is kept in the separate sign.
  EXPECT_EQ(Bytes(list.begin() + 13, list.end()), (Bytes{0x84, 0, 0, 0, 0, 0x48, 0x01, '-'}));
  // The full listing also shows that no temporary file of the save is left behind.
  EXPECT_EQ(testing_support::listDirectory(t.programDir.path()),
            (std::vector<std::string>{"KONTO.LST", "TALOBUCH.ICN", "Y0000012.345"}));
}

// Option 0 turns the backups on. The first save finds nothing to keep; the second one moves the
// file of the first to the name with Z before the new one takes its place.
TEST_F(LoadSaveTest, SavingTwiceWithBackupsKeepsThePreviousFileAsZ) {
  setOption(0, 1);
  preload("12345", two_);
  save();
  t.script().check([this](Machine&) { ASSERT_TRUE(account().insertBooking(booking("03.03.1995", 1, "+", "ZINS"))); });
  save();
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
  EXPECT_EQ(readBytes(data("Z0000012.345")), accountFile(two_));
  // The sizes tell the versions apart: two records in the backup and three in the current file.
  EXPECT_EQ(readBytes(data("Y0000012.345")).size(), 3 * Booking::kSize);
  // The entry is updated in place instead of added a second time: 3 bookings and 7.5 - 20 + 1 =
  // -11.5.
  EXPECT_EQ(readBytes(data("KONTO.LST")), listEntry("12345", 3, 11.5, "-"));
}

// Two saves are needed, as only the second has an earlier file that could be turned into a backup.
// The odd three bytes would be gone if it were.
TEST_F(LoadSaveTest, SavingWithoutBackupsLeavesAnOldZAlone) {
  writeBytes(data("Z0000012.345"), {1, 2, 3});
  preload("12345", two_);
  save();
  save();
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
  EXPECT_EQ(readBytes(data("Z0000012.345")), (Bytes{1, 2, 3}));
}

// Saving under another number makes a copy. The first file and its list entry stay, and the new
// entry goes behind the old one.
TEST_F(LoadSaveTest, SaveUnderANewNumberAppendsAnEntry) {
  preload("12345", two_);
  save();
  save("777");
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
  EXPECT_EQ(readBytes(data("Y0000012.345")), accountFile(two_));
  EXPECT_EQ(readBytes(data("Y0000000.777")), accountFile(two_));
  Bytes both = listEntry("12345", 2, 12.5, "-");
  testing_support::append(both, listEntry("777", 2, 12.5, "-"));
  EXPECT_EQ(readBytes(data("KONTO.LST")), both);
}

TEST_F(LoadSaveTest, SaveRefusesEmptyAccountsCancelsAndBadNumbers) {
  // With no bookings the click is refused at once, so no window is open that the next steps would
  // have to close.
  t.script().click(kSaveX, kIconY);
  t.look([this] { EXPECT_EQ(t.statusText(), "FEHLER: KONTO OHNE BUCHUNG"); });
  preload("", two_);
  t.script().click(kSaveX, kIconY).key("Esc");
  t.look([this] { EXPECT_EQ(t.statusText(), "FUNKTION SPEICHERN ABGEBROCHEN.."); });
  save("");  // no number typed: the empty number cancels too
  t.look([this] { EXPECT_EQ(t.statusText(), "FUNKTION SPEICHERN ABGEBROCHEN.."); });
  // This is typed as ..\X. The number becomes part of a file name, so it has to be checked before
  // a path is built from it.
  save("..\\X");  // the editor types "\" (not "/"), which would leave the data directory
  t.look([this] {
    EXPECT_EQ(t.statusText(), "FEHLER: UNGÜLTIGE KONTONUMMER.."_cp);
    EXPECT_FALSE(account().saved());
  });
  // None of the refused saves may mark the account as saved, so quitting still asks and N is
  // needed to get out.
  t.script().key("Alt-X").key("N");
  ASSERT_TRUE(t.run());
  EXPECT_EQ(testing_support::listDirectory(t.programDir.path()), (std::vector<std::string>{"TALOBUCH.ICN"}));
}

// The save window by mouse and Ctrl-S: a click on the field types the
// number, Esc there brings back the account's number, the close box cancels,
// the SAVE icon and Ctrl-S save.
TEST_F(LoadSaveTest, TheSaveWindowByMouseAndCtrlS) {
  preload("12345", two_);
  // Clicking the field starts the typing just as Ctrl-E does. The lambda queues its steps at once,
  // so the calls below keep their order in the script.
  const auto typed = [this](const char* number) {
    t.script().click(kSaveX, kIconY).click(300, 277).key("Ctrl-L").type(number).key("Enter");
  };
  typed("777");
  // The close box drops the typed 777 with the window, which is why the number is typed again for
  // the next attempt.
  t.script().click(190, 195);
  t.look([this] { EXPECT_EQ(t.statusText(), "FUNKTION SPEICHERN ABGEBROCHEN.."); });
  typed("777");
  t.script().click(215, 235);
  t.look([this] {
    EXPECT_EQ(t.statusText(), "SCHREIBE DATEI: KONTO.LST");
    EXPECT_EQ(account().number, "777");
  });
  // Esc ends only the typing here, not the window. The 5 is dropped, the field shows 777 again,
  // and Ctrl-S saves under that number.
  t.script().click(kSaveX, kIconY).click(300, 277).key("Ctrl-L").type("5").key("Esc").key("Ctrl-S");
  t.look([this] { EXPECT_EQ(account().number, "777"); });
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
  // A file for 12345 or for 5 would show that a dropped number had been used.
  EXPECT_EQ(testing_support::listDirectory(t.programDir.path()),
            (std::vector<std::string>{"KONTO.LST", "TALOBUCH.ICN", "Y0000000.777"}));
  EXPECT_EQ(readBytes(data("KONTO.LST")), listEntry("777", 2, 12.5, "-"));
}

TEST_F(LoadSaveTest, AFullDiskIsReportedAndLosesNothing) {
  writeBytes(data("Y0000012.345"), {9, 9});
  // The new file goes to a temporary name first; its write finds the disk full.
  preload("12345", two_);
  // The disk error is armed as a step right before the save, so nothing done during the start can
  // use it up.
  t.script().check(
      [](Machine&) { files::fault::arm(1, files::fault::Effect::Fail, files::fault::Step::Write, ENOSPC); });
  save();
  t.look([this] {
    EXPECT_EQ(t.statusText(), "FEHLER: SCHREIBFEHLER");
    EXPECT_FALSE(account().saved());
  });
  t.script().key("Alt-X").key("N");
  ASSERT_TRUE(t.run());
  // The armed error is not part of the fixture and would outlive this test if it had not been used
  // up, so it is cleared by hand.
  files::fault::disarm();
  // The old file must survive because the new content never got past its temporary name. Without a
  // written account file the list must not be started either.
  EXPECT_EQ(readBytes(data("Y0000012.345")), (Bytes{9, 9}));
  EXPECT_FALSE(std::filesystem::exists(data("KONTO.LST")));
}

TEST_F(LoadSaveTest, AReadOnlyAccountFileOrAMissingDirectoryIsReported) {
  writeBytes(data("Y0000012.345"), {9, 9});
  chmod(data("Y0000012.345").c_str(), 0444);
  preload("12345", two_);
  save();
  t.look([this] {
    EXPECT_EQ(t.statusText(), "FEHLER: ZUGRIFF VERWEIGERT");
    EXPECT_FALSE(account().saved());
    // The path is changed inside the step, after the first failure was checked, so the second save
    // meets a different error with the same bookings.
    t.talobuch.settings.dataPath = t.programDir / "FEHLT/";
  });
  save();
  t.look([this] { EXPECT_EQ(t.statusText(), "FEHLER: PFAD NICHT GEFUNDEN"); });
  t.script().key("Alt-X").key("N");
  ASSERT_TRUE(t.run());
  EXPECT_EQ(readBytes(data("Y0000012.345")), (Bytes{9, 9}));
  // The missing directory is not created by the save, and no list appears after either failure.
  EXPECT_EQ(testing_support::listDirectory(t.programDir.path()),
            (std::vector<std::string>{"TALOBUCH.ICN", "Y0000012.345"}));
}

TEST_F(LoadSaveTest, ChooserSortsAndLoads) {
  // The entries are stored unsorted on purpose. The one for 33333 claims no bookings although its
  // file has two, so the count checked after the load must come from the file and not from the
  // list.
  Bytes list = listEntry("54321", 1, 5, "+");
  testing_support::append(list, listEntry("12345", 2, 12.5, "-"));
  testing_support::append(list, listEntry("33333", 0, 0, "+"));
  writeBytes(data("KONTO.LST"), list);
  writeBytes(data("Y0000033.333"), accountFile(two_));
  t.script().click(kLoadX, kIconY);
  t.look([this] {
    // number at column 1, count in 13-16, balance in 18-27, sign at 29
    EXPECT_EQ(chooserLine(1, true), "12345          2      12.50 - ");
    EXPECT_EQ(chooserLine(2, false), "33333          0       0.00 + ");
    EXPECT_EQ(chooserLine(3, false), "54321          1       5.00 + ");
    EXPECT_EQ(chooserLine(4, false), "[NEU]          0       0.00 + ");
    EXPECT_EQ(rowText(t.machine.screen, 199, 111, 369, 0), "KONTONUMMER  EIN      STAND +/-");
    EXPECT_EQ(t.statusText(), "LESE DATEI: KONTO.LST..");
  });
  // One step down from 12345 reaches 33333 in the sorted list, which is the last of the three in
  // the file.
  t.script().key("Down").key("Enter");
  t.look([this] {
    EXPECT_EQ(account().number, "33333");
    EXPECT_EQ(account().count(), 2);
    EXPECT_EQ(account().currentPosition(), 2);  // the last booking
    EXPECT_TRUE(account().saved());
    EXPECT_EQ(t.statusText(), "BITTE WARTEN, LADE KONTO..");
    EXPECT_EQ(rowText(t.machine.screen, 7, 501, 638, 0), "33333");
    EXPECT_EQ(t.px(200, 300), 6);  // the chooser's lower part is desktop again
  });
  t.script().key("Alt-X");
  EXPECT_TRUE(t.run());
}

// Eight entries and the line for a new account make nine lines, of which seven are visible, so the
// offset runs from 0 to 2.
TEST_F(LoadSaveTest, ChooserScrollsNineEntries) {
  Bytes list;
  for (int i = 1; i <= 8; ++i) testing_support::append(list, listEntry("1000" + std::to_string(i), 0, 0, "+"));
  writeBytes(data("KONTO.LST"), list);
  t.script().click(kLoadX, kIconY);
  for (int i = 0; i < 6; ++i) t.script().key("Down");
  t.look([this] { EXPECT_EQ(chooserLine(7, true).substr(0, 5), "10007"); });
  t.script().key("Down");
  t.look([this] {
    EXPECT_EQ(chooserLine(1, false).substr(0, 5), "10002");
    EXPECT_EQ(chooserLine(7, true).substr(0, 5), "10008");
  });
  // The first of these reaches the ninth line. The second has nowhere to go and must change
  // neither the offset nor the selection.
  t.script().key("Down").key("Down");  // offset 2 is the end
  t.look([this] {
    EXPECT_EQ(chooserLine(1, false).substr(0, 5), "10003");
    EXPECT_EQ(chooserLine(7, true).substr(0, 5), "[NEU]");
  });
  // Seven steps up from the ninth line lead to the second entry. Six only move the selection to
  // the top of the window, and the last one scrolls.
  t.script().key("Up").key("Up").key("Up").key("Up").key("Up").key("Up").key("Up");
  t.look([this] { EXPECT_EQ(chooserLine(1, true).substr(0, 5), "10002"); });
  t.script().key("Esc");
  t.look([this] { EXPECT_EQ(t.statusText(), "FUNKTION LADEN ABGEBROCHEN.."); });
  t.script().key("Alt-X");
  EXPECT_TRUE(t.run());
}

TEST_F(LoadSaveTest, NewAccountAnsweredNoAndYes) {
  preload("111", two_);
  // The account is marked as saved so that the load goes straight to the chooser without the save
  // question.
  t.script().check([this](Machine&) { account().setSaved(true); });
  t.script().click(kLoadX, kIconY);
  t.look([this] {
    EXPECT_EQ(t.statusText(), "KONTO.LST OHNE EINTRÄGE.."_cp);
    EXPECT_EQ(chooserLine(1, true).substr(0, 5), "[NEU]");
  });
  t.script().key("Enter").type("777").key("Enter");
  // The status already says that no account was made while the question is still open. N can
  // therefore simply leave it standing, and J has to clear it.
  t.look([this] {
    EXPECT_EQ(rowText(t.machine.screen, 214, 181, 459, 13), "KONTO 777 NEU ANLEGEN");
    EXPECT_EQ(t.statusText(), "FEHLER: KEIN KONTO ANGELEGT..");
  });
  t.script().key("N");
  t.look([this] {
    EXPECT_EQ(account().number, "111");
    EXPECT_EQ(account().count(), 2);
  });
  // Only J may empty the current account. Until then 111 and its two bookings stay in place,
  // however far the dialog has gone.
  t.script().click(kLoadX, kIconY).key("Enter").type("777").key("Enter").key("J");
  t.look([this] {
    EXPECT_EQ(account().number, "777");
    EXPECT_EQ(account().count(), 0);
    EXPECT_EQ(rowText(t.machine.screen, 7, 501, 638, 0), "777");
    EXPECT_EQ(t.statusText(), "");
  });
  t.script().key("Alt-X");
  EXPECT_TRUE(t.run());
}

// Both answers to the save question lead on to the chooser: N drops the changes, J saves them
// first.
TEST_F(LoadSaveTest, LoadingWithUnsavedChanges) {
  writeBytes(data("KONTO.LST"), listEntry("33333", 2, 12.5, "-"));
  writeBytes(data("Y0000033.333"), accountFile(two_));
  preload("111", {booking("05.03.1995", 1, "+", "NEU")});
  t.script().click(kLoadX, kIconY);
  t.look([this] { EXPECT_EQ(rowText(t.machine.screen, 214, 181, 459, 13), "111 SPEICHERN"); });
  t.script().key("N").key("Enter");  // not saved; the first entry loaded
  t.look([this] {
    EXPECT_EQ(account().number, "33333");
    EXPECT_EQ(account().count(), 2);
  });
  t.script().check([this](Machine&) { ASSERT_TRUE(account().insertBooking(booking("09.03.1995", 3, "+", "MEHR"))); });
  // Three records instead of two show that the added booking went out before the same account is
  // read back in.
  t.script().click(kLoadX, kIconY).key("J").key("Enter");  // yes: the save window, Enter saves under 33333
  t.look([this] {
    EXPECT_EQ(readBytes(data("Y0000033.333")).size(), 3 * Booking::kSize);
    EXPECT_EQ(account().count(), 0);  // saved and emptied before the chooser
  });
  t.script().key("Enter");
  t.look([this] { EXPECT_EQ(account().count(), 3); });
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
  // The booking dropped with N must not have been written under its old number on the way.
  EXPECT_FALSE(std::filesystem::exists(data("Y0000000.111")));
}

TEST_F(LoadSaveTest, MalformedAccountFile) {
  writeBytes(data("KONTO.LST"), listEntry("33333", 2, 12.5, "-"));
  Bytes bad = accountFile(two_);
  bad.push_back(0);  // 105 bytes: not a multiple of 52
  writeBytes(data("Y0000033.333"), bad);
  t.script().click(kLoadX, kIconY).key("Enter");
  // The refused load leaves an empty account with no number shown, instead of the two records that
  // could have been read.
  t.look([this] {
    EXPECT_EQ(t.statusText(), "FEHLER: UNGÜLTIGES DATEIFORMAT"_cp);
    EXPECT_EQ(account().count(), 0);
    EXPECT_EQ(rowText(t.machine.screen, 7, 501, 638, 0), "");
  });
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
  EXPECT_EQ(readBytes(data("Y0000033.333")), bad);
}

TEST_F(LoadSaveTest, QuitAsksOnceForAChangedAccount) {
  preload("12345", two_);
  t.script().key("Alt-X");
  t.look([this] { EXPECT_EQ(rowText(t.machine.screen, 214, 181, 459, 13), "12345 SPEICHERN"); });
  t.script().key("J").key("Enter");  // the save window
  ASSERT_TRUE(t.run());
  // All steps used up means that the quit asked once and ended right after the save.
  EXPECT_TRUE(t.backend.script().steps().empty());
  EXPECT_EQ(readBytes(data("Y0000012.345")), accountFile(two_));
  // Saving on the way out empties the account, so nothing is left that a second question could be
  // about.
  EXPECT_EQ(t.talobuch.account.count(), 0);  // saved with the account emptied

  // An account without a number still has bookings to lose, so the question comes as well, just
  // with no number in its text.
  TalobuchRun noNumber;
  noNumber.script().check(
      [&](Machine&) { ASSERT_TRUE(noNumber.talobuch.account.insertBooking(booking("01.03.1995", 1, "+", "X"))); });
  noNumber.script().key("Alt-X");
  noNumber.script().check([&](Machine& m) { EXPECT_EQ(rowText(m.screen, 214, 181, 459, 13), "SPEICHERN"); });
  noNumber.script().key("N");
  EXPECT_TRUE(noNumber.run());
  EXPECT_EQ(testing_support::listDirectory(noNumber.programDir.path()), (std::vector<std::string>{"TALOBUCH.ICN"}));
}

TEST_F(LoadSaveTest, ChooserTableIsBoundedAndShortNumbersSortFirst) {
  Bytes list;
  // The numbers run from 90000 down to 89701. With the three short ones appended below, the file
  // holds 303 records, more than the chooser takes.
  for (int i = 0; i < 300; ++i) testing_support::append(list, listEntry(std::to_string(90000 - i), 0, 0, "+"));
  testing_support::append(list, listEntry("1234", 0, 0, "+"));
  testing_support::append(list, listEntry("12345", 0, 0, "+"));
  testing_support::append(list, listEntry("1", 0, 0, "+"));
  writeBytes(data("KONTO.LST"), list);
  t.look([this] {
    const auto entries = account::readAccountList(t.talobuch.session);
    ASSERT_EQ(entries.size(), account::kChooserCapacity);  // 254 records and "[NEU]"
    EXPECT_EQ(entries.back().accountNumber, "[NEU]");
    // 90000 - 253 = 89747 is the 254th record. The entry "1" would sort ahead of it but lies
    // behind the limit, so the cut is made in file order before the sorting.
    EXPECT_EQ(entries.front().accountNumber, "89747");  // 90000 down to 89747: the records after the 254th are not read
  });
  t.look([] {
    std::vector<AccountListEntry> e = {{"12345", 0, 0, "+"}, {"1234", 0, 0, "+"}, {"1", 0, 0, "+"}, {"2", 0, 0, "+"}};
    // The numbers are compared as text: "1" goes before "1234" because a prefix is smaller, and
    // "2" comes after "12345" although its value is less.
    account::sortAccountList(e);
    EXPECT_EQ(e[0].accountNumber, "1");
    EXPECT_EQ(e[1].accountNumber, "1234");
    EXPECT_EQ(e[2].accountNumber, "12345");
    EXPECT_EQ(e[3].accountNumber, "2");
  });
  t.script().key("Alt-X");
  EXPECT_TRUE(t.run());
}

// A reload goes by the account number alone and needs no list. It asks nothing, so the unsaved
// booking is dropped in favour of the two in the file.
TEST_F(LoadSaveTest, ReloadReadsTheFileOfTheCurrentNumberAgain) {
  writeBytes(data("Y0000033.333"), accountFile(two_));
  preload("33333", {booking("09.03.1995", 3, "+", "UNGESPEICHERT")});
  t.look([this] {
    account::reloadAccount(t.talobuch.session);
    EXPECT_EQ(account().count(), 2);
    EXPECT_EQ(account().currentPosition(), 2);
    EXPECT_TRUE(account().saved());
    EXPECT_EQ(account().balance(), -12.5);
    // There is no file for this number, so the second reload has to fail before it clears the
    // account.
    account().number = "44444";
    account::reloadAccount(t.talobuch.session);
    EXPECT_EQ(t.statusText(), "FEHLER: DATEI NICHT GEFUNDEN");
    EXPECT_EQ(account().count(), 2);  // nothing read, nothing lost
  });
  t.script().key("Alt-X");
  EXPECT_TRUE(t.run());
}

// The save window waits for a click on its field or icon, so the pointer
// shows while it is open, whether the save icon or the load's question
// opened it, and after the number was typed.
TEST_F(LoadSaveTest, ThePointerShowsInTheSaveWindow) {
  preload("", two_);
  // The flag is copied into the inner lambda because the parameter no longer exists when the step
  // runs.
  const auto pointerShown = [this](bool shown) {
    t.look([this, shown] { EXPECT_EQ(t.machine.mouse.pointerVisible(), shown); });
  };
  t.script().click(kSaveX, kIconY);
  pointerShown(true);
  t.script().key("Ctrl-E");
  pointerShown(false);  // hidden while the number is typed
  t.script().type("777").key("Enter");
  pointerShown(true);
  t.script().key("Esc");
  pointerShown(true);
  // The cancelled save left the account unsaved, so the load asks and J opens the save window by
  // the second way.
  t.script().click(kLoadX, kIconY).key("J");
  pointerShown(true);
  t.script().key("Esc").key("Alt-X").key("N");
  ASSERT_TRUE(t.run());
}

// The chooser is worked with the mouse, so its pointer shows; the main
// screen has it back after a chosen account and after a new one.
TEST_F(LoadSaveTest, ThePointerShowsInTheChooserAndAfterIt) {
  writeBytes(data("KONTO.LST"), listEntry("33333", 2, 12.5, "-"));
  writeBytes(data("Y0000033.333"), accountFile(two_));
  const auto pointerShown = [this](bool shown) {
    t.look([this, shown] { EXPECT_EQ(t.machine.mouse.pointerVisible(), shown); });
  };
  t.script().click(kLoadX, kIconY);
  pointerShown(true);
  t.script().key("Enter");
  t.look([this] { EXPECT_EQ(account().number, "33333"); });
  pointerShown(true);
  // The loaded account is unchanged, so no question comes in between. With one entry in the list,
  // a single step down reaches the line for a new account.
  t.script().click(kLoadX, kIconY).key("Down").key("Enter");
  pointerShown(false);  // hidden while the new number is typed
  t.script().type("777").key("Enter").key("J");
  t.look([this] { EXPECT_EQ(account().number, "777"); });
  pointerShown(true);
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
}
