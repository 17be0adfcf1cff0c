// A save, a KONTO.LST update and an appended booking, failed or ended at
// every step that changes the disk: the account file's name always holds
// a complete file (the old or the new bookings), the backup a complete
// older one, and the next save leaves no temporary file behind.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "account/account.h"
#include "account/account_file.h"
#include "account/account_list.h"
#include "files/fault_injection.h"
#include "tests/support/account_bytes.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace account;
using files::fault::Effect;
using testing_support::Bytes;
using testing_support::listDirectory;
using testing_support::readBytes;
using testing_support::writeBytes;
using Names = std::vector<std::string>;

// The sets A, AB and ABC differ in length, so comparing bytes tells which generation a file holds.
const Booking kA{"01.03.1995", "LOHN", 7.5, "+", "1"};
const Booking kB{"02.03.1995", "MIETE", 20, "-", "6"};
const Booking kC{"03.03.1995", "ZINS", 1, "+", "1"};

// Keeps three generations of one account, one each in Z, Y and memory. A completed save with a
// backup moves them up by one: Z then holds A and B, Y all three.
class CrashSafety : public ::testing::Test {
 protected:
  // The fault setting is not part of the fixture object, so a test left early by an ASSERT would
  // otherwise hand its armed fault to the next one.
  void TearDown() override { files::fault::disarm(); }

  // Y holds A and B, Z holds A; the account in memory A, B and C.
  void prepare() {
    // Starting from an empty directory keeps a temporary file of the previous round from being
    // blamed on this one.
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directories(dir.path());
    writeBytes(y(), older());
    writeBytes(z(), oldest());
    account.resetAccount();
    account.number = "12345";
    for (const Booking& b : {kA, kB, kC}) ASSERT_TRUE(account.appendBooking(b));
    // The files were just written directly, not through the account, so no origin may carry over
    // from the previous round.
    account.origin.reset();
  }
  SaveResult save() {
    return saveAccount(account, {.current = y(), .backup = z(), .makeBackup = true, .backupMade = [](bool) {}}).result;
  }
  // The save as the next session runs it, unarmed.
  void saveAgainAndCheckClean(const std::string& when) {
    // The retry starts from whatever the broken save left. The exact listing catches a leftover
    // temporary file; the content of Z is not compared, as it depends on how far the first save
    // got.
    files::fault::disarm();
    ASSERT_EQ(save(), SaveResult::Saved) << when;
    EXPECT_EQ(readBytes(y()), newest()) << when;
    EXPECT_EQ(listDirectory(dir.path()), (Names{"Y0000012.345", "Z0000012.345"})) << when;
  }
  // Each name is judged alone, since a save can stop between replacing the backup and replacing
  // the current file. A truncated or mixed file equals neither generation.
  void expectCompleteFiles(const std::string& when) {
    const Bytes nowY = readBytes(y()), nowZ = readBytes(z());
    EXPECT_TRUE(nowY == older() || nowY == newest()) << when;
    EXPECT_TRUE(nowZ == oldest() || nowZ == older()) << when;
  }
  // Disarming right before the save and reading the counter right after it makes the count cover
  // this one save. It leaves the files already saved, so callers prepare again before each round.
  int stepsOfASave() {
    prepare();
    files::fault::disarm();
    EXPECT_EQ(save(), SaveResult::Saved);
    return files::fault::stepsTaken();
  }

  static Bytes oldest() { return testing_support::accountFile({kA}); }
  static Bytes older() { return testing_support::accountFile({kA, kB}); }
  static Bytes newest() { return testing_support::accountFile({kA, kB, kC}); }
  std::string y() const { return dir / "Y0000012.345"; }
  std::string z() const { return dir / "Z0000012.345"; }

  testing_support::TempDir dir;
  Account account;
};

TEST_F(CrashSafety, ASaveFailingAtAnyStepLeavesCompleteFiles) {
  const int steps = stepsOfASave();
  // Without a lower bound, a counter stuck at 0 would let the loop run no round and the test pass.
  ASSERT_GE(steps, 6);  // create, write, sync, link, rename, rename, directory sync
  for (int n = 1; n <= steps; ++n) {
    const std::string when = "step " + std::to_string(n);
    prepare();
    files::fault::arm(n, Effect::Fail);
    const SaveResult result = save();
    expectCompleteFiles(when);
    // The result itself is not asserted: a save can succeed despite a failed step, such as the
    // link. Only a reported success commits Y to the new bookings; after a reported failure either
    // generation is accepted.
    if (result == SaveResult::Saved) {
      EXPECT_EQ(readBytes(y()), newest()) << when;
    }
    saveAgainAndCheckClean(when);
  }
}

TEST_F(CrashSafety, ASaveEndedAtAnyStepLeavesCompleteFiles) {
  const int steps = stepsOfASave();
  for (int n = 1; n <= steps; ++n) {
    const std::string when = "step " + std::to_string(n);
    prepare();
    // EndRun ends the whole process, so the fault is armed and met in a child, while the account
    // in this process stays usable for the retry.
    const int code = testing_support::runInChild([&] {
      files::fault::arm(n, Effect::EndRun);
      save();
      return 0;
    });
    // The child returns 0 if the save gets past step n, so this code proves that the run really
    // ended there.
    EXPECT_EQ(code, files::fault::kEndRunExitCode) << when;
    expectCompleteFiles(when);
    saveAgainAndCheckClean(when);
  }
}

// Where the file system has no hard links (a FAT stick refuses link), the
// backup is a copy; any other link failure leaves the old backup and the
// save goes on.
TEST_F(CrashSafety, ABackupWithoutHardLinksIsACopy) {
  const struct {
    int error;
    bool copied;
  } cases[] = {{EPERM, true}, {EXDEV, true}, {EOPNOTSUPP, true}, {EIO, false}};
  for (const auto& c : cases) {
    const std::string when = std::strerror(c.error);
    prepare();
    std::optional<bool> made;
    // Only link steps count here, so 1 means the first link, whatever number it has among all the
    // steps.
    files::fault::arm(1, Effect::Fail, files::fault::Step::Link, c.error);
    ASSERT_EQ(saveAccount(account,
                          {.current = y(), .backup = z(), .makeBackup = true, .backupMade = [&](bool m) { made = m; }})
                  .result,
              SaveResult::Saved)
        << when;
    // An empty made equals neither true nor false, so this also fails if the callback never ran.
    EXPECT_EQ(made, c.copied) << when;
    EXPECT_EQ(readBytes(y()), newest()) << when;
    // After EIO the two files are two generations apart: Y holds A, B and C while Z still holds
    // only A.
    EXPECT_EQ(readBytes(z()), c.copied ? older() : oldest()) << when;
    EXPECT_EQ(listDirectory(dir.path()), (Names{"Y0000012.345", "Z0000012.345"})) << when;
  }
}

TEST_F(CrashSafety, TheAccountListFailingOrEndedAtAnyStepHoldsTheOldOrTheNewEntries) {
  const auto entry = [](const std::string& number, std::int16_t count) {
    std::array<std::uint8_t, AccountListEntry::kSize> r{};
    AccountListEntry{number, count, 12.5, "-"}.write(r);
    return Bytes(r.begin(), r.end());
  };
  Bytes before = entry("777", 1);
  // This entry describes A and B: 7.5 - 20 = -12.5, stored as an amount and a sign. The entry for
  // 777 belongs to another account and has to survive the update.
  testing_support::append(before, entry("12345", 2));
  const std::string list = dir / "KONTO.LST";
  account.number = "12345";
  for (const Booking& b : {kA, kB, kC}) ASSERT_TRUE(account.appendBooking(b));
  // The expected list comes from an undisturbed update, so this test checks all or nothing, not
  // whether the entry's fields are right. The same run supplies the step count read below.
  const Bytes updated = [&] {
    writeBytes(list, before);
    files::fault::disarm();
    EXPECT_TRUE(updateAccountList(account, dir.path()));
    return readBytes(list);
  }();
  const int steps = files::fault::stepsTaken();
  ASSERT_GE(steps, 4);
  for (int n = 1; n <= steps; ++n) {
    for (const Effect effect : {Effect::Fail, Effect::EndRun}) {
      const std::string when = "step " + std::to_string(n) + (effect == Effect::Fail ? " failed" : " ended");
      writeBytes(list, before);
      // The exit code is ignored because either list is acceptable whether the update failed or
      // was ended.
      testing_support::runInChild([&] {
        files::fault::arm(n, effect);
        return updateAccountList(account, dir.path()) ? 0 : 1;
      });
      const Bytes now = readBytes(list);
      EXPECT_TRUE(now == before || now == updated) << when;
      files::fault::disarm();
      // The list is not restored first: the update must reach the same bytes from the old list and
      // from one already updated, without adding a second entry.
      ASSERT_TRUE(updateAccountList(account, dir.path())) << when;
      EXPECT_EQ(readBytes(list), updated) << when;
      EXPECT_EQ(listDirectory(dir.path()), Names{"KONTO.LST"}) << when;
    }
  }
}

TEST_F(CrashSafety, AnAppendedBookingIsAllOrNothingAtAnyStep) {
  writeBytes(y(), older());
  files::fault::disarm();
  ASSERT_EQ(testing_support::appendAsAnotherProgram(y(), kC), AppendResult::Appended);
  const int steps = files::fault::stepsTaken();
  for (int n = 1; n <= steps; ++n) {
    for (const Effect effect : {Effect::Fail, Effect::EndRun}) {
      const std::string when = "step " + std::to_string(n) + (effect == Effect::Fail ? " failed" : " ended");
      writeBytes(y(), older());
      // 0 means appended and 1 a reported failure. A run that was ended could report nothing, so
      // only the old-or-new check binds it.
      const int code = testing_support::runInChild([&] {
        files::fault::arm(n, effect);
        return testing_support::appendAsAnotherProgram(y(), kC) == AppendResult::Appended ? 0 : 1;
      });
      const Bytes now = readBytes(y());
      EXPECT_TRUE(now == older() || now == newest()) << when;
      if (code == 0) {
        EXPECT_EQ(now, newest()) << when;
      } else if (code == 1) {
        EXPECT_EQ(now, older()) << when;  // a reported failure leaves the old length
      }
      files::fault::disarm();
      // Unlike the list update, an append cannot simply be repeated: if C had already reached the
      // file, a second run would add it twice. The old file is therefore put back first.
      writeBytes(y(), older());
      ASSERT_EQ(testing_support::appendAsAnotherProgram(y(), kC), AppendResult::Appended) << when;
      EXPECT_EQ(listDirectory(dir.path()), Names{"Y0000012.345"}) << when;
    }
  }
}

}  // namespace
