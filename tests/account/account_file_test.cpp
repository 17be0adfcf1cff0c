// The account file read into the account, and one booking appended to it.
#include "account/account_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "account/account.h"
#include "files/dos_error.h"
#include "platform/cp437.h"
#include "tests/support/account_bytes.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace account;
using testing_support::accountFile;
using testing_support::append;
using testing_support::Bytes;
using testing_support::readBytes;
using testing_support::writeBytes;

const Booking kWage{"01.03.1995", "LOHN", 7.5, "+", "1"};
const Booking kRent{"02.03.1995", "MIETE", 20, "-", "6"};

class AccountFile : public ::testing::Test {
 protected:
  std::string path() const { return dir / "Y0000012.345"; }
  testing_support::TempDir dir;
  Account account;
};

TEST_F(AccountFile, ReadsEveryBookingOrRefusesTheWholeFile) {
  struct Case {
    Bytes file;
    LoadResult result;
    int count;
  };
  Bytes shortTail = testing_support::accountFile({kWage, kRent});
  shortTail.push_back(0);
  const Case cases[] = {
      {testing_support::accountFile({kWage, kRent}), LoadResult::Loaded, 2},
      {{}, LoadResult::Loaded, 0},
      {shortTail, LoadResult::Malformed, 0},
  };
  for (const Case& c : cases) {
    writeBytes(path(), c.file);
    EXPECT_EQ(readAccountFile(account, path()), c.result);
    EXPECT_EQ(account.count(), c.count);
  }
  EXPECT_EQ(accountFileBytes(account), Bytes{});
  ASSERT_EQ(readAccountFile(account, path()), LoadResult::Malformed);
  writeBytes(path(), testing_support::accountFile({kWage, kRent}));
  ASSERT_EQ(readAccountFile(account, path()), LoadResult::Loaded);
  EXPECT_EQ(account.currentPosition(), 2);
  EXPECT_EQ(account.balance(), -12.5);
  EXPECT_EQ(accountFileBytes(account), testing_support::accountFile({kWage, kRent}));
  // A missing file leaves the account alone.
  EXPECT_EQ(readAccountFile(account, dir / "Y0000000.001"), LoadResult::NotOpened);
  EXPECT_EQ(account.count(), 2);
}

TEST_F(AccountFile, MoreBookingsThanTheMemoryHoldsAreRefused) {
  Bytes big;
  for (int i = 0; i < 6667; ++i) testing_support::append(big, testing_support::accountFile({kWage}));
  writeBytes(path(), big);
  EXPECT_EQ(readAccountFile(account, path()), LoadResult::TooLarge);
  EXPECT_EQ(account.count(), 0);
}

// A sparse account file of 60 GB: refused by the load and by an append
// before anything of it is read, with the capacity text; the file stays.
TEST_F(AccountFile, AFileOfAbsurdSizeIsNeitherLoadedNorAppendedTo) {
  testing_support::writeSparseFile(path(), 60ull << 30, testing_support::accountFile({kRent}));
  const Bytes before = testing_support::sparseFileBytes(path());
  EXPECT_EQ(readAccountFile(account, path()), LoadResult::TooLarge);
  EXPECT_EQ(account.count(), 0);
  files::setLastDosError(0);
  EXPECT_EQ(testing_support::appendAsAnotherProgram(path(), kWage), AppendResult::Failed);
  EXPECT_EQ(files::dosErrorText(), "FEHLER: KAPAZITÄTSGRENZE ERREICHT"_cp);
  EXPECT_EQ(testing_support::sparseFileBytes(path()), before);
}

// Whatever is appended still loads: a damaged file or one at the load limit
// is left as it is.
TEST_F(AccountFile, AnAppendGoesAfterTheLastRecordOrLeavesADamagedOrFullFileAlone) {
  Bytes withTail = testing_support::accountFile({kRent});
  testing_support::append(withTail, Bytes{1, 2, 3});
  const Bytes cut(withTail.begin(), withTail.begin() + 51);
  Bytes almostFull, full;
  for (std::size_t i = 0; i + 1 < Account::kMaxLoadedBookings; ++i)
    testing_support::append(almostFull, testing_support::accountFile({kRent}));
  full = almostFull;
  testing_support::append(full, testing_support::accountFile({kRent}));
  struct Case {
    const char* what;
    Bytes file;
    AppendResult result;
  } cases[] = {
      {"whole records", testing_support::accountFile({kRent}), AppendResult::Appended},
      {"a short tail", withTail, AppendResult::Damaged},
      {"one record cut short", cut, AppendResult::Damaged},
      {"one below the limit", almostFull, AppendResult::Appended},
      {"at the limit", full, AppendResult::Full},
  };
  for (const Case& c : cases) {
    writeBytes(path(), c.file);
    EXPECT_EQ(testing_support::appendAsAnotherProgram(path(), kWage), c.result) << c.what;
    Bytes expected = c.file;
    if (c.result == AppendResult::Appended) testing_support::append(expected, testing_support::accountFile({kWage}));
    EXPECT_EQ(readBytes(path()), expected) << c.what;  // after the later date: no sorting
  }
  // The file at the limit, left as it was, still loads.
  EXPECT_EQ(readAccountFile(account, path()), LoadResult::Loaded);
  EXPECT_EQ(static_cast<std::size_t>(account.count()), Account::kMaxLoadedBookings);
}

TEST_F(AccountFile, TheAppendCheckCountsWholeRecordsAgainstTheLoadLimit) {
  struct Case {
    std::uint64_t size;
    std::size_t adding;
    AppendCheck check;
  } cases[] = {
      {0, 1, AppendCheck::Fits},
      {51, 1, AppendCheck::Damaged},
      {52 * 6665, 1, AppendCheck::Fits},
      {52 * 6665, 2, AppendCheck::Full},
      {52 * 6666, 0, AppendCheck::Fits},
      {52 * 6666, 1, AppendCheck::Full},
      {52ull * 6666 + 1, 0, AppendCheck::Damaged},
      {52ull << 40, 1, AppendCheck::Full},
  };
  for (const Case& c : cases) EXPECT_EQ(checkAccountAppend(c.size, c.adding), c.check) << c.size << " " << c.adding;
}

// A save over the account's own file changed since the load: appended
// bookings are taken in, the same bytes written again change nothing, any
// other change is left alone with the count of bookings the save would
// remove.
TEST_F(AccountFile, ASaveOverAChangedFileTakesInAppendsOrLeavesItAlone) {
  const Booking kOrder{"02.03.1995", "DAUERAUFTRAG", 5, "-", "6"};
  Booking markedWage = kWage;
  markedWage.type = "A";
  struct Case {
    const char* what;
    Bytes onDisk;
    SaveResult result;
    int merged, dropped;
    Bytes written;  // the file afterwards
  } cases[] = {
      {"the same bytes again", accountFile({kWage, kRent}), SaveResult::Saved, 0, 0, accountFile({kWage, kRent})},
      {"two appended", accountFile({kWage, kRent, kOrder, kWage}), SaveResult::Saved, 2, 0,
       accountFile({kWage, kWage, kRent, kOrder})},
      {"rewritten", accountFile({markedWage, kOrder}), SaveResult::Changed, 0, 2, accountFile({markedWage, kOrder})},
      {"removed", Bytes{}, SaveResult::Changed, 0, 0, Bytes{}},
  };
  for (const Case& c : cases) {
    writeBytes(path(), accountFile({kWage, kRent}));
    ASSERT_EQ(readAccountFile(account, path()), LoadResult::Loaded);
    writeBytes(path(), c.onDisk);
    const AccountSave save = saveAccount(account, {.current = path()});
    EXPECT_EQ(save.result, c.result) << c.what;
    EXPECT_EQ(save.merged, c.merged) << c.what;
    EXPECT_EQ(save.dropped, c.dropped) << c.what;
    EXPECT_EQ(readBytes(path()), c.written) << c.what;
  }
  // Appended bookings that would take the account beyond what a load holds,
  // with one entered since the load: left alone, all of them counted.
  writeBytes(path(), accountFile({kWage, kRent}));
  ASSERT_EQ(readAccountFile(account, path()), LoadResult::Loaded);
  ASSERT_TRUE(account.insertBooking(kOrder));
  Bytes full = accountFile({kWage, kRent});
  for (std::size_t i = 2; i < Account::kMaxLoadedBookings; ++i) append(full, accountFile({kRent}));
  writeBytes(path(), full);
  const AccountSave beyond = saveAccount(account, {.current = path()});
  EXPECT_EQ(beyond.result, SaveResult::Changed);
  EXPECT_EQ(beyond.dropped, static_cast<int>(Account::kMaxLoadedBookings) - 2);
  EXPECT_EQ(account.count(), 3);
  EXPECT_EQ(readBytes(path()), full);
  // A refused file is not known: it is left alone, without a count.
  writeBytes(path(), {1, 2, 3});
  ASSERT_EQ(readAccountFile(account, path()), LoadResult::Malformed);
  ASSERT_TRUE(account.appendBooking(kWage));
  writeBytes(path(), accountFile({kRent}));
  EXPECT_EQ(saveAccount(account, {.current = path()}).result, SaveResult::Changed);
  EXPECT_EQ(readBytes(path()), accountFile({kRent}));
}

// Bookings other programs added anywhere in the file since the load (the
// bank import inserts by date, TALOZYK appends), with one typed since: each
// goes in at the place of its date and the save writes them all. A file
// that no longer holds every loaded booking in its order was rewritten: it
// is left alone, with the count of its bookings the save would remove.
TEST_F(AccountFile, ASaveTakesInBookingsAddedAnywhereOrCountsWhatARewriteWouldLose) {
  const Booking kEarly{"15.02.1995", "ZINS", 1, "+", "1"};
  const Booking kFee{"01.03.1995", std::string("GEBÜHR"_cp), 2, "-", "1"};
  const Booking kLate{"10.03.1995", "STROM", 30, "-", "6"};
  const Booking kTyped{"05.03.1995", "GESCHENK", 3, "-", "1"};
  Booking markedRent = kRent;
  markedRent.type = "A";
  struct Case {
    const char* what;
    Bytes onDisk;
    SaveResult result;
    int merged, dropped;
    Bytes written;  // the file afterwards
  } cases[] = {
      {"inserted in the middle", accountFile({kWage, kFee, kRent}), SaveResult::Saved, 1, 0,
       accountFile({kWage, kFee, kRent, kTyped})},
      {"inserted at the start", accountFile({kEarly, kWage, kRent}), SaveResult::Saved, 1, 0,
       accountFile({kEarly, kWage, kRent, kTyped})},
      {"appended", accountFile({kWage, kRent, kLate}), SaveResult::Saved, 1, 0,
       accountFile({kWage, kRent, kTyped, kLate})},
      {"several", accountFile({kEarly, kWage, kFee, kRent, kLate}), SaveResult::Saved, 3, 0,
       accountFile({kEarly, kWage, kFee, kRent, kTyped, kLate})},
      {"equal to a loaded one", accountFile({kWage, kWage, kRent}), SaveResult::Saved, 1, 0,
       accountFile({kWage, kWage, kRent, kTyped})},
      {"equal ones, one appended out of date order", accountFile({kWage, kRent, kRent, kWage}), SaveResult::Saved, 2, 0,
       accountFile({kWage, kWage, kRent, kRent, kTyped})},
      {"a loaded one removed", accountFile({kWage, kFee}), SaveResult::Changed, 0, 1, accountFile({kWage, kFee})},
      {"a loaded one changed", accountFile({kWage, markedRent, kLate}), SaveResult::Changed, 0, 2,
       accountFile({kWage, markedRent, kLate})},
      {"the loaded ones swapped", accountFile({kRent, kWage}), SaveResult::Changed, 0, 0, accountFile({kRent, kWage})},
  };
  for (const Case& c : cases) {
    writeBytes(path(), accountFile({kWage, kRent}));
    ASSERT_EQ(readAccountFile(account, path()), LoadResult::Loaded);
    ASSERT_TRUE(account.insertBooking(kTyped));
    writeBytes(path(), c.onDisk);
    const AccountSave save = saveAccount(account, {.current = path()});
    EXPECT_EQ(save.result, c.result) << c.what;
    EXPECT_EQ(save.merged, c.merged) << c.what;
    EXPECT_EQ(save.dropped, c.dropped) << c.what;
    EXPECT_EQ(readBytes(path()), c.written) << c.what;
    EXPECT_EQ(account.count(), c.result == SaveResult::Saved ? 3 + c.merged : 3) << c.what;
  }
  // A short record after the loaded ones: not taken in, nothing written.
  writeBytes(path(), accountFile({kWage, kRent}));
  ASSERT_EQ(readAccountFile(account, path()), LoadResult::Loaded);
  ASSERT_TRUE(account.insertBooking(kTyped));
  Bytes withTail = accountFile({kWage, kRent});
  append(withTail, Bytes{1, 2, 3});
  writeBytes(path(), withTail);
  EXPECT_EQ(saveAccount(account, {.current = path()}).result, SaveResult::Changed);
  EXPECT_EQ(readBytes(path()), withTail);
  EXPECT_EQ(account.count(), 3);
}

TEST_F(AccountFile, AFailedAppendLeavesTheFileAsItWas) {
  EXPECT_EQ(testing_support::appendAsAnotherProgram(path(), kWage), AppendResult::Missing);
  EXPECT_EQ(files::lastDosError(), 2);
  writeBytes(path(), testing_support::accountFile({kRent}));
  chmod(path().c_str(), 0444);
  EXPECT_EQ(testing_support::appendAsAnotherProgram(path(), kWage), AppendResult::Failed);
  EXPECT_EQ(files::lastDosError(), 5);
  EXPECT_EQ(readBytes(path()), testing_support::accountFile({kRent}));
}

}  // namespace
