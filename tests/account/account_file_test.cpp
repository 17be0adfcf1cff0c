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
  EXPECT_EQ(appendBookingToFile(path(), kWage), AppendResult::Failed);
  EXPECT_EQ(files::dosErrorText(), "FEHLER: KAPAZITÄTSGRENZE ERREICHT"_cp);
  EXPECT_EQ(testing_support::sparseFileBytes(path()), before);
}

TEST_F(AccountFile, AnAppendedBookingGoesAfterTheLastWholeRecord) {
  Bytes withTail = testing_support::accountFile({kRent});
  testing_support::append(withTail, Bytes{1, 2, 3});
  writeBytes(path(), withTail);
  EXPECT_EQ(appendBookingToFile(path(), kWage), AppendResult::Appended);
  EXPECT_EQ(readBytes(path()), testing_support::accountFile({kRent, kWage}));  // after the later date: no sorting
}

TEST_F(AccountFile, AFailedAppendLeavesTheFileAsItWas) {
  EXPECT_EQ(appendBookingToFile(path(), kWage), AppendResult::Missing);
  EXPECT_EQ(files::lastDosError(), 2);
  writeBytes(path(), testing_support::accountFile({kRent}));
  chmod(path().c_str(), 0444);
  EXPECT_EQ(appendBookingToFile(path(), kWage), AppendResult::Failed);
  EXPECT_EQ(files::lastDosError(), 5);
  EXPECT_EQ(readBytes(path()), testing_support::accountFile({kRent}));
}

}  // namespace
