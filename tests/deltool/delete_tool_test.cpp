/*
 * Runs the account deletion tool inside the test process on a temporary program folder and checks
 * both what it prints and what it leaves on disk. A test writes the two record lists and the
 * account's files, calls the tool with its arguments, and compares the printed lines and whole
 * files with freshly built ones, so one stray byte fails. The expected lines follow the tool's
 * order: list entry, master record, account file, backup. The later tests add faults, child
 * processes and a second run at the same time to show that the lists survive them.
 */
#include "deltool/delete_tool.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>

#include "account/account_list.h"
#include "files/fault_injection.h"
#include "settings/master_data.h"
#include "settings/settings.h"
#include "tests/support/child_process.h"
#include "tests/support/program_with_data.h"
#include "tests/support/record_bytes.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::Bytes;
using testing_support::listDirectory;
using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;
using Lines = std::vector<std::string>;

// Entries built here differ in the number alone, so comparing two lists comes down to which
// numbers they hold and in which order. The number is taken as code page 437 bytes, not UTF-8: a
// test with "Ä" passes \x8E.
Bytes listEntry(const std::string& number) {
  std::array<std::uint8_t, account::AccountListEntry::kSize> bytes{};
  account::AccountListEntry{number, 3, 12.5, "+"}.write(bytes);
  return {bytes.begin(), bytes.end()};
}

// The owner repeats the number, so a record put together from parts of two others equals no
// expected record.
Bytes masterRecord(const std::string& number) {
  std::array<std::uint8_t, settings::MasterData::kSize> bytes{};
  settings::MasterData m;
  m.accountNumber = number;
  m.owner = "OWNER " + number;
  m.write(bytes);
  return {bytes.begin(), bytes.end()};
}

// The order and duplicates of the numbers are kept, and an empty list gives an empty file. The
// element type is spelled out because a template cannot deduce it from a braced list at the call.
template <typename Make>
Bytes records(Make make, std::initializer_list<std::string> numbers) {
  Bytes out;
  for (const std::string& n : numbers) {
    testing_support::append(out, make(n));
  }
  return out;
}

// A program folder with a TALOBUCH.CFG that points to a data directory
// elsewhere.
class DeleteTool : public ::testing::Test {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so no test works with empty paths.
  // Both paths are used as plain prefixes (data + "KONTO.LST") and therefore have to end in a
  // slash.
  void SetUp() override { ASSERT_TRUE(testing_support::makeProgramWithData(root, program, data)); }

  // Takes the number as it stands in the file name: filled with zeros to ten characters, with a
  // dot after the seventh, so account 123 is "0000000.123". Y is the account file and Z its
  // backup.
  void addAccount(const std::string& fileNumber) {
    writeBytes(data + "Y" + fileNumber, {1});
    writeBytes(data + "Z" + fileNumber, {2});
  }

  // Splits the output into lines however the tool cuts its writes: a newline opens a new element
  // and other bytes go to the last one. "a\nb\n" gives "a", "b" and "", and the empty rest is
  // dropped. The first element exists from the start because back() needs one.
  Lines run(std::vector<std::string> arguments) {
    Lines lines{""};
    platform::Terminal terminal(
        [&](std::string_view bytes) {
          for (const char c : bytes) {
            if (c == '\n') {
              lines.emplace_back();
            } else {
              lines.back() += c;
            }
          }
        },
        false, "UTF-8");
    // The exit code is 0 even for runs that print FEHLER lines, so tests tell success from failure
    // by the text alone.
    EXPECT_EQ(deltool::runDeleteTool(arguments, program, terminal), 0);
    lines.pop_back();  // after the last newline
    return lines;
  }

  TempDir root;
  std::string program, data;
};

TEST_F(DeleteTool, RemovesEntryRecordFileAndBackup) {
  writeBytes(data + "KONTO.LST", records(listEntry, {"111", "123", "456"}));
  // 1234 begins with the number to be removed and has to stay: the whole number is compared, not
  // its beginning.
  writeBytes(data + "STAMM.DAT", records(masterRecord, {"123", "1234", "789"}));
  addAccount("0000000.123");
  addAccount("0000000.456");

  EXPECT_EQ(run({"123"}), (Lines{"OK: Eintrag 123 aus KONTO.LST entfernt..", "OK: Eintrag 123 aus STAMM.DAT entfernt..",
                                 "OK: 123 gelöscht..", "OK: Backup 123 gelöscht.."}));
  EXPECT_EQ(readBytes(data + "KONTO.LST"), records(listEntry, {"111", "456"}));
  EXPECT_EQ(readBytes(data + "STAMM.DAT"), records(masterRecord, {"1234", "789"}));
  EXPECT_EQ(listDirectory(data), (Lines{"KONTO.LST", "STAMM.DAT", "Y0000000.456", "Z0000000.456"}));
  EXPECT_EQ(listDirectory(program), Lines{"TALOBUCH.CFG"});
}

// The import memory is part of the account: it goes with it, silently, and
// another account's stays.
TEST_F(DeleteTool, TheImportMemoryGoesWithTheAccount) {
  writeBytes(data + "KONTO.LST", records(listEntry, {"123", "456"}));
  addAccount("0000000.123");
  addAccount("0000000.456");
  writeBytes(data + "I0000000.123", {'k', '\n'});
  writeBytes(data + "I0000000.456", {'k', '\n'});

  EXPECT_EQ(run({"123"}), (Lines{"OK: Eintrag 123 aus KONTO.LST entfernt..", "FEHLER: DATEI NICHT GEFUNDEN",
                                 "OK: 123 gelöscht..", "OK: Backup 123 gelöscht.."}));
  EXPECT_EQ(listDirectory(data), (Lines{"I0000000.456", "KONTO.LST", "Y0000000.456", "Z0000000.456"}));
}

// KONTO.LST and STAMM.DAT of 60 GB (sparse): the capacity text at once, the
// lists as they were; the account's files still go.
TEST_F(DeleteTool, ListsOfAbsurdSizeAreLeftUnread) {
  // The list does hold an entry for 123, so an OK line would show that the tool had read it
  // despite its size. The ull suffix matters: 60 << 30 does not fit in a 32-bit int.
  testing_support::writeSparseFile(data + "KONTO.LST", 60ull << 30, records(listEntry, {"123"}));
  testing_support::writeSparseFile(data + "STAMM.DAT", 60ull << 30, records(masterRecord, {"123"}));
  const Bytes list = testing_support::sparseFileBytes(data + "KONTO.LST");
  const Bytes master = testing_support::sparseFileBytes(data + "STAMM.DAT");
  addAccount("0000000.123");
  EXPECT_EQ(run({"123"}), (Lines{"FEHLER: KAPAZITÄTSGRENZE ERREICHT", "FEHLER: KAPAZITÄTSGRENZE ERREICHT",
                                 "OK: 123 gelöscht..", "OK: Backup 123 gelöscht.."}));
  EXPECT_EQ(testing_support::sparseFileBytes(data + "KONTO.LST"), list);
  EXPECT_EQ(testing_support::sparseFileBytes(data + "STAMM.DAT"), master);
  EXPECT_EQ(listDirectory(data), (Lines{"KONTO.LST", "STAMM.DAT"}));
}

TEST_F(DeleteTool, TheSecondRunFindsNothingToRemove) {
  writeBytes(data + "KONTO.LST", records(listEntry, {"111", "123"}));
  writeBytes(data + "STAMM.DAT", records(masterRecord, {"123"}));
  addAccount("0000000.123");
  run({"123"});
  const Bytes list = readBytes(data + "KONTO.LST");
  // A number absent from both lists gets no message; the single line is for the missing account
  // file, and the missing backup is not mentioned.
  EXPECT_EQ(run({"123"}), Lines{"FEHLER: DATEI NICHT GEFUNDEN"});
  EXPECT_EQ(readBytes(data + "KONTO.LST"), list);
  EXPECT_TRUE(readBytes(data + "STAMM.DAT").empty());
  EXPECT_EQ(listDirectory(data), (Lines{"KONTO.LST", "STAMM.DAT"}));
}

TEST_F(DeleteTool, TheArgumentIsUpperCased) {
  // \x8E is "Ä" in code page 437, so the UTF-8 argument "abcä" has to be both converted and
  // upper-cased to match. The entry "abc" shows that stored numbers are compared as they are.
  writeBytes(data + "KONTO.LST", records(listEntry, {"ABC\x8E", "abc"}));
  writeBytes(data + "STAMM.DAT", Bytes{});
  addAccount("000000A.BC\xC3\x84");  // "ABCÄ" on the host
  EXPECT_EQ(run({"abcä"}),
            (Lines{"OK: Eintrag ABCÄ aus KONTO.LST entfernt..", "OK: ABCÄ gelöscht..", "OK: Backup ABCÄ gelöscht.."}));
  EXPECT_EQ(readBytes(data + "KONTO.LST"), records(listEntry, {"abc"}));
}

TEST_F(DeleteTool, LeadingZerosNameTheSameFilesButNotTheSameEntry) {
  writeBytes(data + "KONTO.LST", records(listEntry, {"123"}));
  writeBytes(data + "STAMM.DAT", records(masterRecord, {"123"}));
  addAccount("0000000.123");
  // Filled to ten characters, 0123 and 123 both become 0000000123 and so name the same files. The
  // lists compare the text, where "0123" is not "123", so no entry line appears.
  EXPECT_EQ(run({"0123"}), (Lines{"OK: 0123 gelöscht..", "OK: Backup 0123 gelöscht.."}));
  EXPECT_EQ(readBytes(data + "KONTO.LST"), records(listEntry, {"123"}));
}

TEST_F(DeleteTool, TenCharactersAreANumberElevenAreNot) {
  // This entry is the first ten characters of the eleven tried first. Cutting the argument short
  // instead of refusing it would delete this account.
  writeBytes(data + "KONTO.LST", records(listEntry, {"1234567890"}));
  writeBytes(data + "STAMM.DAT", Bytes{});
  addAccount("1234567.890");
  EXPECT_EQ(run({"12345678901"}), (Lines{"FEHLER: Ungültige Kontonummer..", "FEHLER: Ungültiger Parameter.."}));
  EXPECT_EQ(listDirectory(data), (Lines{"KONTO.LST", "STAMM.DAT", "Y1234567.890", "Z1234567.890"}));
  EXPECT_EQ(run({"1234567890", "ignored"}), (Lines{"OK: Eintrag 1234567890 aus KONTO.LST entfernt..",
                                                   "OK: 1234567890 gelöscht..", "OK: Backup 1234567890 gelöscht.."}));
}

TEST_F(DeleteTool, NumbersThatWouldLeaveTheDataDirectoryTouchNothing) {
  // Files a path through ".." or a drive could reach.
  writeBytes(root / "Y0000000.123", {1});
  writeBytes(root / "KONTO.LST", records(listEntry, {"../Y", "123"}));
  writeBytes(data + "KONTO.LST", records(listEntry, {"../Y", "..\\Y"}));
  const Lines before = listDirectory(root.path());
  // Tried are parent steps with either slash, an absolute path, a drive, a character that code
  // page 437 lacks (the euro sign) and a control byte. The euro literal is split because "\xAC3"
  // would be read as one hex escape.
  for (const std::string argument : {"../123", "..\\123", "/123", "C:123",
                                     "12\xE2\x82\xAC"
                                     "3",
                                     "\x01"}) {
    // Exactly two lines also means the refusal comes before the lists are opened: STAMM.DAT is
    // missing here, yet nothing reports it.
    EXPECT_EQ(run({argument}), (Lines{"FEHLER: Ungültige Kontonummer..", "FEHLER: Ungültiger Parameter.."}))
        << argument;
  }
  EXPECT_EQ(listDirectory(root.path()), before);
  EXPECT_EQ(listDirectory(data), Lines{"KONTO.LST"});
  EXPECT_EQ(readBytes(data + "KONTO.LST"), records(listEntry, {"../Y", "..\\Y"}));
}

TEST_F(DeleteTool, WithoutArgumentShowsTheSyntax) {
  // The last element is a blank line the tool really prints, since run() drops only what follows
  // the final newline.
  EXPECT_EQ(run({}), (Lines{"TALOWEG - Löschen eines Kontos mit Eintrag, Stammdaten, Kontodatei und Backup",
                            "Syntax: TALOWEG [Kontonummer]", ""}));
  EXPECT_EQ(listDirectory(data), Lines{});
}

TEST_F(DeleteTool, WithoutConfigurationWorksInTheProgramFolder) {
  std::filesystem::remove(program + "TALOBUCH.CFG");
  writeBytes(program + "KONTO.LST", records(listEntry, {"7"}));
  writeBytes(program + "STAMM.DAT", records(masterRecord, {"7"}));
  writeBytes(program + "Y0000000.007", {1});
  // The same file name in the former data directory, which has to survive because that directory
  // is no longer configured.
  writeBytes(data + "Y0000000.007", {1});
  EXPECT_EQ(run({"7"}), (Lines{"OK: Eintrag 7 aus KONTO.LST entfernt..", "OK: Eintrag 7 aus STAMM.DAT entfernt..",
                               "OK: 7 gelöscht.."}));
  EXPECT_EQ(listDirectory(program), (Lines{"KONTO.LST", "STAMM.DAT"}));
  EXPECT_EQ(listDirectory(data), Lines{"Y0000000.007"});
}

TEST_F(DeleteTool, MissingListFilesAreReportedAndTheToolGoesOn) {
  addAccount("0000000.123");
  EXPECT_EQ(run({"123"}), (Lines{"FEHLER: DATEI NICHT GEFUNDEN", "FEHLER: DATEI NICHT GEFUNDEN", "OK: 123 gelöscht..",
                                 "OK: Backup 123 gelöscht.."}));
}

TEST_F(DeleteTool, AListThatCannotBeReplacedStaysAsItWas) {
  const Bytes list = records(listEntry, {"123", "456"});
  writeBytes(data + "KONTO.LST", list);
  chmod((data + "KONTO.LST").c_str(), 0444);
  writeBytes(data + "STAMM.DAT", records(masterRecord, {"123"}));
  addAccount("0000000.123");
  // A refused list does not stop the run: the other list and the account's files are still
  // handled, so the entry in KONTO.LST outlives its account file.
  EXPECT_EQ(run({"123"}), (Lines{"FEHLER: ZUGRIFF VERWEIGERT", "OK: Eintrag 123 aus STAMM.DAT entfernt..",
                                 "OK: 123 gelöscht..", "OK: Backup 123 gelöscht.."}));
  EXPECT_EQ(readBytes(data + "KONTO.LST"), list);
}

TEST_F(DeleteTool, WhenTheScratchFileCannotBeMadeTheToolStops) {
  const Bytes list = records(listEntry, {"123"});
  writeBytes(data + "KONTO.LST", list);
  addAccount("0000000.123");
  files::fault::arm(1, files::fault::Effect::Fail, files::fault::Step::Create, EACCES);
  // The text is the same as for a read-only list, but there the run goes on, while here it ends
  // after one line with the account's files in place.
  EXPECT_EQ(run({"123"}), Lines{"FEHLER: ZUGRIFF VERWEIGERT"});
  files::fault::disarm();
  EXPECT_EQ(readBytes(data + "KONTO.LST"), list);
  EXPECT_EQ(listDirectory(data), (Lines{"KONTO.LST", "Y0000000.123", "Z0000000.123"}));
}

TEST_F(DeleteTool, SpecialFilesInPlaceOfTheListsAreReportedAtOnce) {
  // Opening a FIFO for reading normally blocks until a writer comes, and none ever does here, so a
  // plain open would hang the test.
  ASSERT_EQ(mkfifo((data + "KONTO.LST").c_str(), 0644), 0);
  std::filesystem::create_directory(data + "STAMM.DAT");
  addAccount("0000000.123");
  EXPECT_EQ(run({"123"}), (Lines{"FEHLER: ZUGRIFF VERWEIGERT", "FEHLER: ZUGRIFF VERWEIGERT", "OK: 123 gelöscht..",
                                 "OK: Backup 123 gelöscht.."}));
  EXPECT_EQ(listDirectory(data), (Lines{"KONTO.LST", "STAMM.DAT"}));
}

// The removal failed or ended at every step that changes the disk: each
// list holds the old or the new records, never a mix or another list's
// bytes, and the next run finishes the job and leaves no temporary file.
TEST_F(DeleteTool, ARemovalFailedOrEndedAtAnyStepLosesNothingElse) {
  const Bytes listBefore = records(listEntry, {"111", "123", "456"}), listAfter = records(listEntry, {"111", "456"});
  const Bytes masterBefore = records(masterRecord, {"123", "789"}), masterAfter = records(masterRecord, {"789"});
  // Restores the lists and the account's files but clears nothing else away, so a temporary file
  // left by an earlier step would still show in the directory listing.
  const auto prepare = [&] {
    writeBytes(data + "KONTO.LST", listBefore);
    writeBytes(data + "STAMM.DAT", masterBefore);
    addAccount("0000000.123");
  };
  prepare();
  files::fault::disarm();
  run({"123"});
  const int steps = files::fault::stepsTaken();
  // Guards the loop below: with a count of 0 it would not run once and the test would pass without
  // checking anything.
  ASSERT_GE(steps, 10);
  for (int n = 1; n <= steps; ++n) {
    for (const auto effect : {files::fault::Effect::Fail, files::fault::Effect::EndRun}) {
      const std::string when =
          "step " + std::to_string(n) + (effect == files::fault::Effect::Fail ? " failed" : " ended");
      prepare();
      // The child process is needed because EndRun would otherwise end the test program itself.
      testing_support::runInChild([&] {
        files::fault::arm(n, effect);
        run({"123"});
        return 0;
      });
      const Bytes list = readBytes(data + "KONTO.LST"), master = readBytes(data + "STAMM.DAT");
      // Each list is judged on its own, so one may already be new while the other is still old.
      EXPECT_TRUE(list == listBefore || list == listAfter) << when;
      EXPECT_TRUE(master == masterBefore || master == masterAfter) << when;
      files::fault::disarm();
      run({"123"});
      EXPECT_EQ(readBytes(data + "KONTO.LST"), listAfter) << when;
      EXPECT_EQ(readBytes(data + "STAMM.DAT"), masterAfter) << when;
      EXPECT_EQ(listDirectory(data), (Lines{"KONTO.LST", "STAMM.DAT"})) << when;
    }
  }
}

// Two runs at once for different accounts: each reports its own removals,
// and the lists afterwards hold exactly the records of neither.
TEST_F(DeleteTool, TwoRunsAtOnceLoseNoRemoval) {
  // A stands here twice and B three times, which gives the counts expected from the two children
  // below.
  const Bytes list = records(listEntry, {"1", "A", "2", "B", "A", "3", "B", "B", "4"});
  const Bytes master = records(masterRecord, {"A", "1", "B", "2"});
  const auto removedLines = [&](const std::string& number) {
    const Lines lines = run({number});
    int removed = 0;
    for (const std::string& line : lines)
      removed += line.starts_with("OK: Eintrag " + number + " aus KONTO.LST") ? 1 : 0;
    return removed;
  };
  // How far the two runs overlap is up to the scheduler, so one round proves little; each starts
  // from fresh lists.
  for (int round = 0; round < 100; ++round) {
    writeBytes(data + "KONTO.LST", list);
    writeBytes(data + "STAMM.DAT", master);
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    const auto startRun = [&](const std::string& number) {
      return testing_support::startChild([&, number] {
        // read() returns at end of file only when every write end is closed, the child's inherited
        // copy included. Without this close the child would wait for itself forever.
        close(go[1]);
        char c;
        static_cast<void>(read(go[0], &c, 1));  // both start when the pipe closes
        return removedLines(number);
      });
    };
    const pid_t a = startRun("A"), b = startRun("B");
    close(go[0]);
    // Closing the parent's write end is the start signal, so it has to come after both children
    // exist.
    close(go[1]);
    EXPECT_EQ(testing_support::waitForChild(a), 2) << round;
    EXPECT_EQ(testing_support::waitForChild(b), 3) << round;
    // A run that wrote back a list read before the other's change would bring the other's entries
    // back, and they would show here.
    EXPECT_EQ(readBytes(data + "KONTO.LST"), records(listEntry, {"1", "2", "3", "4"})) << round;
    EXPECT_EQ(readBytes(data + "STAMM.DAT"), records(masterRecord, {"1", "2"})) << round;
    EXPECT_EQ(listDirectory(data), (Lines{"KONTO.LST", "STAMM.DAT"})) << round;
  }
}

}  // namespace
