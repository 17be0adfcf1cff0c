#include "account/account_list.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>

#include "account/account.h"
#include "files/dos_error.h"
#include "tests/support/record_bytes.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace account;
using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::Bytes;

Bytes entryBytes(const AccountListEntry& entry) {
  std::array<std::uint8_t, AccountListEntry::kSize> bytes{};
  entry.write(bytes);
  return {bytes.begin(), bytes.end()};
}

Bytes concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) testing_support::append(out, p);
  return out;
}

class AccountList : public ::testing::Test {
 protected:
  void SetUp() override {
    files::setLastDosError(0);
    account.number = "123";
    ASSERT_TRUE(account.insertBooking({"01.01.1995", "T", 12.5, "-", "1"}));
  }
  std::string listPath() const { return dir / "KONTO.LST"; }

  TempDir dir;
  Account account;
};

TEST(AccountListEntry, NegativeBalanceIsStoredAsAbsoluteValueAndSign) {
  Account a;
  a.number = "123";
  ASSERT_TRUE(a.insertBooking({"01.01.1995", "T", 12.5, "-", "1"}));
  const Bytes expected{3, '1', '2', '3', 0, 0, 0, 0, 0, 0, 0, 1, 0, 0x84, 0, 0, 0, 0, 0x48, 1, '-'};
  EXPECT_EQ(entryBytes(accountListEntryOf(a)), expected);
  AccountListEntry back;
  back.read(std::span<const std::uint8_t, 21>(expected.data(), 21));
  EXPECT_EQ(back.accountNumber, "123");
  EXPECT_EQ(back.count, 1);
  EXPECT_EQ(back.balance, 12.5);
  EXPECT_EQ(back.sign, "-");
}

TEST_F(AccountList, AMissingListIsCreatedWithOneEntry) {
  ASSERT_TRUE(updateAccountList(account, dir.path()));
  EXPECT_EQ(readBytes(listPath()), entryBytes(accountListEntryOf(account)));
}

TEST_F(AccountList, EntriesAreUpdatedInPlaceAndNewOnesAppended) {
  const Bytes other = entryBytes({"1234", 7, 1.5, "+"});
  const Bytes oldOwn = entryBytes({"123", 2, 99, "+"});
  testing_support::writeBytes(listPath(), concat({oldOwn, other, oldOwn}));
  ASSERT_TRUE(updateAccountList(account, dir.path()));
  const Bytes own = entryBytes(accountListEntryOf(account));
  EXPECT_EQ(readBytes(listPath()), concat({own, other, own}));  // duplicates stay consistent

  account.number = std::string("9");  // not from a literal: GCC 12 warns wrongly (-Wrestrict)
  ASSERT_TRUE(updateAccountList(account, dir.path()));
  EXPECT_EQ(readBytes(listPath()), concat({own, other, own, entryBytes(accountListEntryOf(account))}));
}

TEST_F(AccountList, AShortRecordAtTheEndIsDropped) {
  const Bytes other = entryBytes({"1234", 7, 1.5, "+"});
  testing_support::writeBytes(listPath(), concat({other, Bytes{1, 2, 3}}));
  ASSERT_TRUE(updateAccountList(account, dir.path()));
  EXPECT_EQ(readBytes(listPath()), concat({other, entryBytes(accountListEntryOf(account))}));
}

TEST_F(AccountList, FailuresLeaveTheListAsItWas) {
  EXPECT_FALSE(updateAccountList(account, dir / "FEHLT/"));
  EXPECT_EQ(files::lastDosError(), 3);
  const Bytes other = entryBytes({"1234", 7, 1.5, "+"});
  testing_support::writeBytes(listPath(), other);
  chmod(listPath().c_str(), 0444);
  EXPECT_FALSE(updateAccountList(account, dir.path()));
  EXPECT_EQ(files::lastDosError(), 5);
  EXPECT_EQ(readBytes(listPath()), other);
}

}  // namespace
