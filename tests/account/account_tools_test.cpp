// The account tools run in TALOBUCH, each case with the files of the data
// directory before and after.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "account/ui/load_save.h"
#include "files/fault_injection.h"
#include "platform/cp437.h"
#include "records/real48.h"
#include "settings/master_data.h"
#include "settings/settings.h"
#include "tests/support/account_bytes.h"
#include "tests/support/child_process.h"
#include "tests/support/talobuch_run.h"

using account::Booking;
using platform::Machine;
using platform::scripted::rowText;
using testing_support::accountFile;
using testing_support::Bytes;
using testing_support::listEntry;
using testing_support::readBytes;
using testing_support::writeBytes;

namespace {

Booking booking(const std::string& date, double amount, const std::string& sign, const std::string& text) {
  return {date, text, records::roundToReal48(amount), sign, "1"};
}

const std::vector<Booking> kCurrent = {booking("01.03.1995", 100, "+", "LOHN"), booking("02.03.1995", 30, "-", "MIETE"),
                                       booking("03.03.1995", 5, "-", "BROT")};
const std::vector<Booking> kBackup = {booking("01.03.1995", 100, "+", "LOHN"), booking("02.03.1995", 30, "-", "MIETE")};

Bytes masterData(const std::string& number, const std::string& owner) {
  settings::MasterData m;
  m.accountNumber = number;
  m.owner = owner;
  std::array<std::uint8_t, settings::MasterData::kSize> r{};
  m.write(r);
  return Bytes(r.begin(), r.end());
}

Bytes concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) testing_support::append(out, p);
  return out;
}

class AccountToolsTest : public ::testing::Test {
 protected:
  std::string data(const std::string& name) const { return t.programDir / name; }
  std::string current() const { return data("Y0000004.711"); }
  std::string backup() const { return data("Z0000004.711"); }
  account::Account& account() { return t.talobuch.account; }
  // Account 4711 with its file, backup, two KONTO.LST entries among others
  // and master data, loaded from its file.
  void setUp(bool withCurrent = true, bool withBackup = true) {
    if (withCurrent) writeBytes(current(), accountFile(kCurrent));
    if (withBackup) writeBytes(backup(), accountFile(kBackup));
    writeBytes(data("KONTO.LST"), concat({listEntry("123", 1, 5, "+"), listEntry("4711", 3, 65, "+"),
                                          listEntry("99", 2, 7, "-"), listEntry("4711", 3, 65, "+")}));
    writeBytes(data("STAMM.DAT"), concat({masterData("4711", "ICH"), masterData("123", "DU")}));
    t.script().check([this, withCurrent](Machine&) {
      account().number = "4711";
      if (withCurrent) {
        account::reloadAccount(t.talobuch.session);
      } else {
        for (const Booking& b : kCurrent) ASSERT_TRUE(account().appendBooking(b));
        account().setSaved(false);
      }
    });
  }
  platform::scripted::Script& open() { return t.script().click(595, 270); }
  // The files of the data directory but the icon file.
  std::vector<std::string> files() const {
    std::vector<std::string> names = testing_support::listDirectory(t.programDir.path());
    std::erase(names, "TALOBUCH.ICN");
    return names;
  }
  std::string question() const { return rowText(t.machine.screen, 214, 181, 459, 13); }
  bool noticeShown() const { return rowText(t.machine.screen, 296, 250, 520, 11) == "HINWEIS"; }
  void finish() {
    t.script().key("Esc").key("Alt-X").key("N");
    ASSERT_TRUE(t.run());
  }

  TalobuchRun t;
};

TEST_F(AccountToolsTest, NoAccountLoaded) {
  open();
  t.look([this] {
    EXPECT_EQ(t.statusText(), "FEHLER: KEIN KONTO GELADEN");
    EXPECT_EQ(t.px(300, 300), 6);
  });
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
}

TEST_F(AccountToolsTest, TheWindow) {
  setUp();
  open();
  t.look([this] {
    EXPECT_EQ(rowText(t.machine.screen, 256, 180, 490, 11), "TOOLS");
    EXPECT_EQ(rowText(t.machine.screen, 284, 211, 479, 0), std::string("KONTO LÖSCHEN"_cp));
    EXPECT_EQ(rowText(t.machine.screen, 309, 211, 479, 0), std::string("BACKUP LÖSCHEN"_cp));
    EXPECT_EQ(rowText(t.machine.screen, 334, 211, 479, 0), std::string("KONTO MIT BACKUP TAUSCHEN"_cp));
    EXPECT_EQ(rowText(t.machine.screen, 334, 161, 199, 0), "F3");
    EXPECT_EQ(t.px(580, 255), 0);  // the icon pressed
    EXPECT_EQ(rowText(t.machine.screen, 449, 1, 159, 0), "ESC EXIT");
    EXPECT_EQ(rowText(t.machine.screen, 449, 161, 319, 0), "TASTE F1");
  });
  // F1 answered no changes nothing; OK and the close box leave.
  t.script().key("F1");
  t.look([this] { EXPECT_EQ(question(), "KONTO 4711 LOESCHEN"); });
  t.script().key("N").click(465, 375);
  t.look([this] {
    EXPECT_EQ(t.px(300, 300), 6);
    EXPECT_EQ(t.px(580, 255), 7);
  });
  open().click(150, 255);
  t.look([this] { EXPECT_EQ(t.px(300, 300), 6); });
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
  EXPECT_EQ(readBytes(current()), accountFile(kCurrent));
}

TEST_F(AccountToolsTest, DeletingTheAccountAndSavingItAgain) {
  setUp();
  open().key("F1").key("J");
  t.look([this] {
    EXPECT_EQ(t.statusText(), "KONTO 4711 GELOESCHT");
    EXPECT_TRUE(noticeShown());
    EXPECT_EQ(rowText(t.machine.screen, 320, 215, 525, 0), "UM  DAS GELOESCHTE  KONTO  ZU RETTEN");
    EXPECT_EQ(rowText(t.machine.screen, 350, 215, 525, 0), "EIN ANDERES KONTO LADEN.");
    EXPECT_EQ(files(), (std::vector<std::string>{"KONTO.LST", "STAMM.DAT", "Z0000004.711"}));
    // Both entries of the number are gone, the others keep their order.
    EXPECT_EQ(readBytes(data("KONTO.LST")), concat({listEntry("123", 1, 5, "+"), listEntry("99", 2, 7, "-")}));
    EXPECT_EQ(readBytes(data("STAMM.DAT")), masterData("123", "DU"));
    EXPECT_EQ(account().count(), 3);  // the bookings stay in memory
  });
  t.script().key("Enter");
  t.look([this] { EXPECT_FALSE(noticeShown()); });
  // Saved again from the main screen.
  t.script().key("Esc").click(595, 70).key("Enter");
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
  EXPECT_EQ(readBytes(current()), accountFile(kCurrent));
  EXPECT_EQ(readBytes(data("KONTO.LST")),
            concat({listEntry("123", 1, 5, "+"), listEntry("99", 2, 7, "-"), listEntry("4711", 3, 65, "+")}));
  EXPECT_EQ(readBytes(data("STAMM.DAT")), masterData("123", "DU"));  // master data stays deleted
}

// The notice stays on a click beside its controls and is left by Esc, by
// its OK icon and by its close box; the account is saved again after each.
TEST_F(AccountToolsTest, TheNoticeIsLeftByEscOkAndItsCloseBox) {
  setUp();
  const struct {
    int x, y;  // clicked; none: Esc
  } leaves[] = {{0, 0}, {505, 360}, {215, 300}};
  for (const auto& l : leaves) {
    open().key("F1").key("J").click(400, 330);
    t.look([this] { EXPECT_TRUE(noticeShown()); });
    if (l.x == 0) {
      t.script().key("Esc");
    } else {
      t.script().click(l.x, l.y);
    }
    t.look([this, l] { EXPECT_FALSE(noticeShown()) << l.x; });
    t.script().key("Esc").click(595, 70).key("Enter");
  }
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
  EXPECT_EQ(readBytes(current()), accountFile(kCurrent));
}

TEST_F(AccountToolsTest, DeletingAnAccountNeverSaved) {
  setUp(false, false);
  open().click(300, 287).key("J");
  t.look([this] {
    EXPECT_EQ(t.statusText(), "FEHLER: DATEI NICHT GEFUNDEN");
    EXPECT_FALSE(noticeShown());
    EXPECT_EQ(readBytes(data("KONTO.LST")), concat({listEntry("123", 1, 5, "+"), listEntry("99", 2, 7, "-")}));
    EXPECT_EQ(readBytes(data("STAMM.DAT")), masterData("123", "DU"));
  });
  finish();
}

TEST_F(AccountToolsTest, DeletingTheBackupTwice) {
  setUp();
  open().key("F2");
  t.look([this] { EXPECT_EQ(question(), "BACKUP 4711 LOESCHEN"); });
  t.script().key("J");
  t.look([this] {
    EXPECT_EQ(files(), (std::vector<std::string>{"KONTO.LST", "STAMM.DAT", "Y0000004.711"}));
    EXPECT_EQ(t.statusText(), "");
  });
  t.script().click(300, 312).key("J");
  t.look([this] { EXPECT_EQ(t.statusText(), "FEHLER: DATEI NICHT GEFUNDEN"); });
  finish();
}

TEST_F(AccountToolsTest, SwappingWithoutABackupChangesNothing) {
  setUp(true, false);
  open().key("F3");
  t.look([this] { EXPECT_EQ(question(), "KONTO 4711 BACKUP TAUSCHEN"); });
  t.script().key("J");
  t.look([this] {
    EXPECT_EQ(t.statusText(), "FEHLER: DATEI NICHT GEFUNDEN");
    EXPECT_EQ(files(), (std::vector<std::string>{"KONTO.LST", "STAMM.DAT", "Y0000004.711"}));
    EXPECT_EQ(readBytes(current()), accountFile(kCurrent));
    EXPECT_EQ(account().count(), 3);
  });
  finish();
}

// Without the account file (never saved, or just deleted with F1) the
// exchange would stop after its first rename and leave the backup under
// TEMP.KTO, which blocks every later exchange: nothing is renamed.
TEST_F(AccountToolsTest, SwappingWithoutTheAccountFileChangesNothing) {
  setUp();
  open().key("F1").key("J").key("Enter").key("F3").key("J");
  t.look([this] {
    EXPECT_EQ(t.statusText(), "FEHLER: DATEI NICHT GEFUNDEN");
    EXPECT_EQ(files(), (std::vector<std::string>{"KONTO.LST", "STAMM.DAT", "Z0000004.711"}));
    EXPECT_EQ(readBytes(backup()), accountFile(kBackup));
    EXPECT_EQ(account().count(), 3);
  });
  finish();
}

TEST_F(AccountToolsTest, SwappingTwiceRestoresTheFirstState) {
  setUp();
  const Bytes list = readBytes(data("KONTO.LST"));
  open().key("F3").key("J");
  t.look([this] {
    EXPECT_EQ(readBytes(current()), accountFile(kBackup));
    EXPECT_EQ(readBytes(backup()), accountFile(kCurrent));
    EXPECT_EQ(account().count(), 2);  // the former backup is loaded
    EXPECT_EQ(account().balance(), 70.0);
    EXPECT_EQ(readBytes(data("KONTO.LST")), concat({listEntry("123", 1, 5, "+"), listEntry("4711", 2, 70, "+"),
                                                    listEntry("99", 2, 7, "-"), listEntry("4711", 2, 70, "+")}));
    EXPECT_EQ(files(), (std::vector<std::string>{"KONTO.LST", "STAMM.DAT", "Y0000004.711", "Z0000004.711"}));
    EXPECT_EQ(rowText(t.machine.screen, 74, 271, 319, 3), "2");  // the booking window shows it
  });
  t.script().click(300, 337).key("J");
  finish();
  EXPECT_EQ(readBytes(current()), accountFile(kCurrent));
  EXPECT_EQ(readBytes(backup()), accountFile(kBackup));
  EXPECT_EQ(readBytes(data("KONTO.LST")), list);
  EXPECT_EQ(t.talobuch.account.count(), 3);
}

TEST_F(AccountToolsTest, UnsavedChangesAreOfferedForSavingBeforeASwap) {
  setUp();
  t.script().check([this](Machine&) { ASSERT_TRUE(account().insertBooking(booking("04.03.1995", 1, "+", "ZINS"))); });
  open().key("F3").key("J");
  t.look([this] { EXPECT_EQ(question(), "4711 SPEICHERN"); });
  // No: the exchange goes on and the change is dropped, as asked.
  t.script().key("N");
  t.look([this] {
    EXPECT_EQ(readBytes(current()), accountFile(kBackup));
    EXPECT_EQ(account().count(), 2);
  });
  finish();
}

// Saved before the exchange into the account's own file, without the save
// window and without rotating the backup, which is about to become the
// account: the changes end up in the backup, nothing is lost. A save that
// fails stops the exchange.
TEST_F(AccountToolsTest, ASaveBeforeASwapKeepsTheBackup) {
  const std::vector<Booking> changed = {kCurrent[0], kCurrent[1], kCurrent[2], booking("04.03.1995", 1, "+", "ZINS")};
  for (const bool saveFails : {false, true}) {
    TalobuchRun run;
    const std::string dir = run.programDir.path();
    writeBytes(dir + "Y0000004.711", accountFile(kCurrent));
    writeBytes(dir + "Z0000004.711", accountFile(kBackup));
    writeBytes(dir + "KONTO.LST", listEntry("4711", 3, 65, "+"));
    if (saveFails) chmod((dir + "Y0000004.711").c_str(), 0444);
    run.script().check([&](Machine&) {
      run.talobuch.settings.options[settings::kBackupFiles] = 1;
      run.talobuch.account.number = "4711";
      account::reloadAccount(run.talobuch.session);
      ASSERT_TRUE(run.talobuch.account.insertBooking(changed[3]));
    });
    run.script().click(595, 270).key("F3").key("J").key("J").check([&](Machine&) {
      if (saveFails) {
        EXPECT_EQ(run.statusText(), "FEHLER: ZUGRIFF VERWEIGERT");
        EXPECT_EQ(run.talobuch.account.count(), 4);
      } else {
        EXPECT_EQ(run.talobuch.account.count(), 2);  // the former backup is loaded
        EXPECT_EQ(readBytes(dir + "KONTO.LST"), listEntry("4711", 2, 70, "+"));
      }
    });
    run.script().key("Esc").key("Alt-X").key("N");
    ASSERT_TRUE(run.run());
    EXPECT_EQ(readBytes(dir + "Y0000004.711"), accountFile(saveFails ? kCurrent : kBackup)) << saveFails;
    EXPECT_EQ(readBytes(dir + "Z0000004.711"), accountFile(saveFails ? kBackup : changed)) << saveFails;
  }
}

// A TEMP.KTO left behind by an exchange that failed halfway holds an
// account's data: it is never overwritten, the first rename fails.
TEST_F(AccountToolsTest, ALeftoverTemporaryFileStopsTheSwap) {
  setUp();
  const Bytes leftover = accountFile({booking("09.09.1994", 7, "+", "ALT")});
  writeBytes(data("TEMP.KTO"), leftover);
  open().key("F3").key("J");
  t.look([this] {
    EXPECT_EQ(t.statusText(), "FEHLER: ZUGRIFF VERWEIGERT");
    EXPECT_EQ(account().count(), 3);
  });
  finish();
  EXPECT_EQ(readBytes(data("TEMP.KTO")), leftover);
  EXPECT_EQ(readBytes(current()), accountFile(kCurrent));
  EXPECT_EQ(readBytes(backup()), accountFile(kBackup));
}

// TALOBUCH ended right before each step of the exchange, then started
// again and the account loaded: it is always found and no TEMP.KTO is left.
// Ended after the backup's second name TEMP.KTO was made, the load removes
// that name: the exchange is undone. Ended before the last rename (no account
// file, its bookings under the backup name, the backup under TEMP.KTO) the
// load completes the exchange and the list follows.
TEST(AccountExchange, EndedBeforeAnyRenameTheAccountIsFoundAgain) {
  using Names = std::vector<std::string>;
  const Bytes current = accountFile(kCurrent), backup = accountFile(kBackup);
  struct Case {
    int endedAt;
    Names namesLeft;
    int countLoaded;
    Bytes y, z, list;
  } cases[] = {
      {1, {"KONTO.LST", "Y0000004.711", "Z0000004.711"}, 3, current, backup, listEntry("4711", 3, 65, "+")},
      {2, {"KONTO.LST", "TEMP.KTO", "Y0000004.711", "Z0000004.711"}, 3, current, backup, listEntry("4711", 3, 65, "+")},
      {3, {"KONTO.LST", "TEMP.KTO", "Z0000004.711"}, 2, backup, current, listEntry("4711", 2, 70, "+")},
  };
  for (const Case& c : cases) {
    TalobuchRun ended;
    const std::string dir = ended.programDir.path();
    writeBytes(dir + "Y0000004.711", current);
    writeBytes(dir + "Z0000004.711", backup);
    writeBytes(dir + "KONTO.LST", listEntry("4711", 3, 65, "+"));
    ended.script().check([&](Machine&) {
      ended.talobuch.account.number = "4711";
      account::reloadAccount(ended.talobuch.session);
    });
    ended.script().click(595, 270).key("F3").check(
        [&](Machine&) { files::fault::arm(c.endedAt, files::fault::Effect::EndRun, files::fault::Step::Any); });
    ended.script().key("J");
    EXPECT_EQ(testing_support::runInChild([&] { return ended.run() ? 0 : 1; }), files::fault::kEndRunExitCode);
    Names names = testing_support::listDirectory(dir);
    std::erase(names, "TALOBUCH.ICN");
    EXPECT_EQ(names, c.namesLeft) << c.endedAt;

    TalobuchRun later;
    later.script().check([&](Machine&) { later.talobuch.settings.dataPath = dir; });
    later.script().click(560, 70).key("Enter").check([&](Machine&) {
      EXPECT_EQ(later.talobuch.account.number, "4711") << c.endedAt;
      EXPECT_EQ(later.talobuch.account.count(), c.countLoaded) << c.endedAt;
    });
    later.script().key("Alt-X");
    ASSERT_TRUE(later.run());
    EXPECT_EQ(readBytes(dir + "Y0000004.711"), c.y) << c.endedAt;
    EXPECT_EQ(readBytes(dir + "Z0000004.711"), c.z) << c.endedAt;
    EXPECT_FALSE(std::filesystem::exists(dir + "TEMP.KTO")) << c.endedAt;
    EXPECT_EQ(readBytes(dir + "KONTO.LST"), c.list) << c.endedAt;
  }
}

// The last rename refused: F3 again completes that exchange, once.
TEST_F(AccountToolsTest, AnExchangeLeftHalfwayIsCompletedByTheNext) {
  setUp();
  open().key("F3").check(
      [](Machine&) { files::fault::arm(2, files::fault::Effect::Fail, files::fault::Step::Rename, EACCES); });
  t.script().key("J").check([](Machine&) { files::fault::disarm(); });
  t.look([this] {
    EXPECT_EQ(t.statusText(), "FEHLER: ZUGRIFF VERWEIGERT");
    EXPECT_EQ(files(), (std::vector<std::string>{"KONTO.LST", "STAMM.DAT", "TEMP.KTO", "Z0000004.711"}));
  });
  t.script().key("F3").key("J");
  t.look([this] {
    EXPECT_EQ(files(), (std::vector<std::string>{"KONTO.LST", "STAMM.DAT", "Y0000004.711", "Z0000004.711"}));
    EXPECT_EQ(readBytes(current()), accountFile(kBackup));
    EXPECT_EQ(readBytes(backup()), accountFile(kCurrent));
    EXPECT_EQ(account().count(), 2);
    EXPECT_EQ(readBytes(data("KONTO.LST")), concat({listEntry("123", 1, 5, "+"), listEntry("4711", 2, 70, "+"),
                                                    listEntry("99", 2, 7, "-"), listEntry("4711", 2, 70, "+")}));
  });
  finish();
}

// A TEMP.KTO that cannot be this account's (the account was deleted with
// F1, its backup kept, so KONTO.LST has no entry for it) is left alone: the
// load offers a new account as for any missing file.
TEST_F(AccountToolsTest, AnotherAccountsTemporaryFileIsNeverTaken) {
  setUp();
  const Bytes foreign = accountFile({booking("09.09.1994", 7, "+", "FREMD")});
  open().key("F1").key("J").key("Enter").key("Esc");
  t.script().check([&](Machine&) { writeBytes(data("TEMP.KTO"), foreign); });
  t.script().click(560, 70).key("Ctrl-L").type("4711").key("Enter");
  t.look([this] { EXPECT_EQ(t.statusText(), "FEHLER: KEIN KONTO ANGELEGT.."); });
  t.script().key("N").key("Alt-X").key("N");
  ASSERT_TRUE(t.run());
  EXPECT_EQ(readBytes(data("TEMP.KTO")), foreign);
  EXPECT_EQ(readBytes(backup()), accountFile(kBackup));
  EXPECT_FALSE(std::filesystem::exists(current()));
}

// Another account's exchange ended after its first step: its read-only
// backup has the second name TEMP.KTO. That name is removed by this
// account's exchange, which then goes through; the other backup keeps its
// bytes under its own name.
TEST_F(AccountToolsTest, ATemporaryFileWithASecondNameIsRemovedBeforeTheSwap) {
  setUp();
  const Bytes otherBackup = accountFile({booking("09.09.1994", 7, "+", "FREMD")});
  const std::string other = data("Z0000000.099");
  writeBytes(other, otherBackup);
  ASSERT_EQ(::link(other.c_str(), data("TEMP.KTO").c_str()), 0);
  ASSERT_EQ(::chmod(other.c_str(), 0444), 0);
  open().key("F3").key("J");
  t.look([this] { EXPECT_EQ(account().count(), 2); });
  finish();
  EXPECT_EQ(files(),
            (std::vector<std::string>{"KONTO.LST", "STAMM.DAT", "Y0000004.711", "Z0000000.099", "Z0000004.711"}));
  EXPECT_EQ(readBytes(other), otherBackup);
  EXPECT_EQ(readBytes(current()), accountFile(kBackup));
  EXPECT_EQ(readBytes(backup()), accountFile(kCurrent));
}

// A file system without hard links refuses the second name: the backup is
// renamed to TEMP.KTO instead and the exchange is done all the same.
TEST_F(AccountToolsTest, WithoutHardLinksTheSwapRenamesTheBackupFirst) {
  setUp();
  open().key("F3").check(
      [](Machine&) { files::fault::arm(1, files::fault::Effect::Fail, files::fault::Step::Link, EPERM); });
  t.script().key("J").check([](Machine&) { files::fault::disarm(); });
  t.look([this] {
    EXPECT_EQ(account().count(), 2);
    EXPECT_EQ(files(), (std::vector<std::string>{"KONTO.LST", "STAMM.DAT", "Y0000004.711", "Z0000004.711"}));
    EXPECT_EQ(readBytes(current()), accountFile(kBackup));
    EXPECT_EQ(readBytes(backup()), accountFile(kCurrent));
  });
  finish();
}

// A list that cannot be cleaned is reported in place of the success text;
// the account file is gone all the same, so the notice still comes.
TEST_F(AccountToolsTest, AListNotCleanedIsReported) {
  setUp();
  const Bytes masterDataBefore = readBytes(data("STAMM.DAT"));
  open().key("F1").check([](Machine&) {
    // KONTO.LST's new content is put in place by the first rename, STAMM.DAT's by the second.
    files::fault::arm(2, files::fault::Effect::Fail, files::fault::Step::Rename, EIO);
  });
  t.script().key("J");
  t.look([this, masterDataBefore] {
    files::fault::disarm();
    EXPECT_EQ(t.statusText(), "FEHLER: SCHREIBFEHLER");
    EXPECT_TRUE(noticeShown());
    EXPECT_EQ(files(), (std::vector<std::string>{"KONTO.LST", "STAMM.DAT", "Z0000004.711"}));
    EXPECT_EQ(readBytes(data("KONTO.LST")), concat({listEntry("123", 1, 5, "+"), listEntry("99", 2, 7, "-")}));
    EXPECT_EQ(readBytes(data("STAMM.DAT")), masterDataBefore);
  });
  t.script().key("Enter");
  finish();
}

TEST_F(AccountToolsTest, FailedDeleteAndRenamesLeaveTheNamesReached) {
  // A read-only account file cannot be deleted; the lists are still cleaned.
  {
    TalobuchRun run;
    writeBytes(run.programDir / "Y0000004.711", accountFile(kCurrent));
    writeBytes(run.programDir / "KONTO.LST", listEntry("4711", 3, 65, "+"));
    chmod((run.programDir / "Y0000004.711").c_str(), 0444);
    run.script().check([&](Machine&) {
      run.talobuch.account.number = "4711";
      account::reloadAccount(run.talobuch.session);
    });
    run.script().click(595, 270).key("F1").key("J").check([&](Machine&) {
      EXPECT_EQ(run.statusText(), "FEHLER: ZUGRIFF VERWEIGERT");
      EXPECT_NE(rowText(run.machine.screen, 296, 250, 520, 11), "HINWEIS");
    });
    run.script().key("Esc").key("Alt-X");
    ASSERT_TRUE(run.run());
    EXPECT_EQ(readBytes(run.programDir / "Y0000004.711"), accountFile(kCurrent));
    EXPECT_TRUE(readBytes(run.programDir / "KONTO.LST").empty());
  }
  // The exchange's rename of the account file over the backup refused (the
  // backup's second name TEMP.KTO is removed again, nothing changed), or its
  // last rename refused.
  const struct {
    int failingRename;
    std::vector<std::string> names;
    const char* current;  // which bookings each name holds
    const char* backup;
    const char* temporary;
  } cases[] = {
      {1, {"KONTO.LST", "STAMM.DAT", "Y0000004.711", "Z0000004.711"}, "current", "backup", ""},
      {2, {"KONTO.LST", "STAMM.DAT", "TEMP.KTO", "Z0000004.711"}, "", "current", "backup"},
  };
  for (const auto& c : cases) {
    TalobuchRun run;
    const std::string dir = run.programDir.path();
    writeBytes(dir + "Y0000004.711", accountFile(kCurrent));
    writeBytes(dir + "Z0000004.711", accountFile(kBackup));
    writeBytes(dir + "KONTO.LST", listEntry("4711", 3, 65, "+"));
    writeBytes(dir + "STAMM.DAT", masterData("4711", "ICH"));
    run.script().check([&](Machine&) {
      run.talobuch.account.number = "4711";
      account::reloadAccount(run.talobuch.session);
    });
    run.script().click(595, 270).key("F3").check([&](Machine&) {
      files::fault::arm(c.failingRename, files::fault::Effect::Fail, files::fault::Step::Rename, EACCES);
    });
    run.script().key("J").check([&](Machine&) {
      files::fault::disarm();
      EXPECT_EQ(run.statusText(), "FEHLER: ZUGRIFF VERWEIGERT") << c.failingRename;
      EXPECT_EQ(run.talobuch.account.count(), 3);  // not reloaded
    });
    run.script().key("Esc").key("Alt-X");
    ASSERT_TRUE(run.run());
    std::vector<std::string> names = testing_support::listDirectory(dir);
    std::erase(names, "TALOBUCH.ICN");
    EXPECT_EQ(names, c.names) << c.failingRename;
    auto holds = [&](const std::string& name, const char* which) {
      if (*which == 0) return;
      EXPECT_EQ(readBytes(dir + name), accountFile(std::string(which) == "current" ? kCurrent : kBackup))
          << c.failingRename << " " << name;
    };
    holds("Y0000004.711", c.current);
    holds("Z0000004.711", c.backup);
    holds("TEMP.KTO", c.temporary);
    EXPECT_EQ(readBytes(dir + "KONTO.LST"), listEntry("4711", 3, 65, "+"));
  }
}

}  // namespace
