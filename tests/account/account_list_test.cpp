/*
 * Checks the entries of KONTO.LST byte for byte, as account data is written into the list, changed
 * by a booking, removed and read back. The tests build the file from 21-byte entries, call one
 * list operation on a temporary directory and compare the whole file afterwards, so damage to
 * neighbouring entries or to their order shows up too. The fixture supplies the directory and an
 * account with one debit. Failures are told apart by the returned status together with the last
 * DOS error, which is shared state.
 */
#include "account/account_list.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <filesystem>

#include "account/account.h"
#include "files/dos_error.h"
#include "platform/cp437.h"
#include "tests/support/record_bytes.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace account;
using testing_support::Bytes;
using testing_support::readBytes;
using testing_support::TempDir;

// One booking into the entries of number, as a program without the account loaded makes it.
ListBookingResult addBookingToAccountList(const std::string& dataPath, const std::string& number, double amount,
                                          const std::string& sign) {
  // The list functions for bookings take the lock as an argument, so the data directory has to be
  // locked first. The lock is held until this helper returns; a lock not obtained counts as
  // Failed, like a failed write.
  const auto lock = lockDataDirectory(dataPath);
  if (!lock) return ListBookingResult::Failed;
  const Booking booking{"01.03.1995", "MIETE", amount, sign, "6"};
  return addBookingsToAccountList(*lock, dataPath, number, std::span(&booking, 1));
}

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

// Each test starts with account 123 holding a single debit of 12.50, which means count 1 and
// balance -12.50. The DOS error is cleared first so that a code checked later cannot stem from an
// earlier test.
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
  // A length byte and ten characters for the number, two bytes for the count with the low byte
  // first, six for the balance and two for the sign string: 11 + 2 + 6 + 2 = 21. In the balance
  // 0x84 is the exponent, 132 - 129 = 3, and 0x48 the fraction 72/128, so 1.5625 * 8 = 12.5. The
  // minus appears only in the sign string.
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
  // The number 1234 begins with 123, so this entry would be overwritten if numbers were compared
  // only by their beginning.
  const Bytes other = entryBytes({"1234", 7, 1.5, "+"});
  const Bytes oldOwn = entryBytes({"123", 2, 99, "+"});
  testing_support::writeBytes(listPath(), concat({oldOwn, other, oldOwn}));
  ASSERT_TRUE(updateAccountList(account, dir.path()));
  const Bytes own = entryBytes(accountListEntryOf(account));
  EXPECT_EQ(readBytes(listPath()), concat({own, other, own}));  // duplicates stay consistent

  account.number = std::string("9");  // not from a literal: GCC 12 warns wrongly (-Wrestrict)
  ASSERT_TRUE(updateAccountList(account, dir.path()));
  // No entry has the number 9, so the three existing ones keep their bytes and the new one follows
  // them.
  EXPECT_EQ(readBytes(listPath()), concat({own, other, own, entryBytes(accountListEntryOf(account))}));
}

TEST_F(AccountList, AShortRecordAtTheEndIsDropped) {
  const Bytes other = entryBytes({"1234", 7, 1.5, "+"});
  // The file has 21 + 3 = 24 bytes. The new entry must start at offset 21, where the fragment
  // lies; written after the fragment it would be out of step with the record size.
  testing_support::writeBytes(listPath(), concat({other, Bytes{1, 2, 3}}));
  ASSERT_TRUE(updateAccountList(account, dir.path()));
  EXPECT_EQ(readBytes(listPath()), concat({other, entryBytes(accountListEntryOf(account))}));
}

TEST_F(AccountList, FailuresLeaveTheListAsItWas) {
  EXPECT_FALSE(updateAccountList(account, dir / "FEHLT/"));
  EXPECT_EQ(files::lastDosError(), 3);
  const Bytes other = entryBytes({"1234", 7, 1.5, "+"});
  testing_support::writeBytes(listPath(), other);
  // The list is now readable but not writable, so the update can find its data and still has to
  // fail without touching it.
  chmod(listPath().c_str(), 0444);
  EXPECT_FALSE(updateAccountList(account, dir.path()));
  EXPECT_EQ(files::lastDosError(), 5);
  EXPECT_EQ(readBytes(listPath()), other);
}

// KONTO.LST may hold 32767 entries (its 16-bit count); a sparse file of
// 60 GB is refused by every reader and writer before it is read.
TEST_F(AccountList, AListLongerThanItsCountAllowsIsLeftUnread) {
  const Bytes entry = entryBytes({"123", 1, 12.5, "-"});
  // The sizes lie on both sides of the limit: 32767 * 21 = 688107 bytes are accepted, one entry
  // more, 688128 bytes, is refused.
  struct Case {
    std::uintmax_t size;
    bool refused;
  } cases[] = {{kMaxListRecords * AccountListEntry::kSize, false},
               {(kMaxListRecords + 1) * AccountListEntry::kSize, true},
               {60ull << 30, true}};
  for (const Case& c : cases) {
    testing_support::writeSparseFile(listPath(), c.size, entry);
    const Bytes before = testing_support::sparseFileBytes(listPath());
    bool unreadable = false;
    const auto read = readAccountListFile(dir.path(), 10, &unreadable);
    EXPECT_EQ(unreadable, c.refused) << c.size;
    // A refused list yields an empty result plus the unreadable flag, not nullopt, which stands
    // for a missing list. The dereference relies on that.
    EXPECT_EQ(read->empty(), c.refused) << c.size;
    EXPECT_EQ(addBookingToAccountList(dir.path(), "123", 1, "+") == ListBookingResult::Failed, c.refused) << c.size;
    // The accepted file has just been changed by the booking, so the comparison with its former
    // bytes holds for the refused sizes only.
    if (!c.refused) continue;
    EXPECT_EQ(files::dosErrorText(), "FEHLER: KAPAZITÄTSGRENZE ERREICHT"_cp) << c.size;
    EXPECT_FALSE(updateAccountList(account, dir.path())) << c.size;
    EXPECT_EQ(removeAccountListEntry(dir.path(), "123").status, ListRemoval::Failed) << c.size;
    EXPECT_EQ(testing_support::sparseFileBytes(listPath()), before) << c.size;
  }
}

// A booking into an entry, for a program without the account loaded.
TEST_F(AccountList, ABookingMovesCountAndBalanceOfEveryEntryOfTheNumber) {
  // The balance is stored without its sign, so a booking has to combine both signs before adding:
  // 60 "+" with 100 "-" gives -40, stored as 40 "-". A result of zero gets "+", whichever side it
  // is reached from.
  struct Case {
    double balance;
    const char* sign;
    double amount;
    const char* bookingSign;
    double newBalance;
    const char* newSign;
  };
  const Case cases[] = {
      {60, "+", 100, "-", 40, "-"}, {100, "+", 100, "-", 0, "+"}, {100, "-", 100, "+", 0, "+"},
      {30, "-", 100, "+", 70, "+"}, {30, "-", 10, "+", 20, "-"},  {5, "+", 2.5, "+", 7.5, "+"},
      {5, "-", 2.5, "-", 7.5, "-"}, {0, "+", 0, "-", 0, "+"},
  };
  const Bytes other = entryBytes({"1234", 7, 1.5, "+"});
  for (const Case& c : cases) {
    const Bytes before = entryBytes({"123", 4, c.balance, c.sign});
    testing_support::writeBytes(listPath(), concat({before, other, before}));
    EXPECT_EQ(addBookingToAccountList(dir.path(), "123", c.amount, c.bookingSign), ListBookingResult::Updated);
    // The count goes from 4 to 5 in both entries of the number, while the one between them stays
    // as it was.
    const Bytes after = entryBytes({"123", 5, c.newBalance, c.newSign});
    EXPECT_EQ(readBytes(listPath()), concat({after, other, after})) << c.balance << c.sign << c.amount << c.bookingSign;
  }
}

TEST_F(AccountList, ABookingWithoutListOrEntryChangesNothing) {
  EXPECT_EQ(addBookingToAccountList(dir.path(), "123", 1, "+"), ListBookingResult::ListMissing);
  // Unlike updateAccountList, a booking does not create the list: one booking alone does not give
  // the account's full count and balance.
  EXPECT_FALSE(std::filesystem::exists(listPath()));
  const Bytes other = entryBytes({"1234", 7, 1.5, "+"});
  testing_support::writeBytes(listPath(), other);
  EXPECT_EQ(addBookingToAccountList(dir.path(), "123", 1, "+"), ListBookingResult::NoEntry);
  chmod(listPath().c_str(), 0444);
  // This time the number is in the list, so the result comes from the read-only file and not from
  // a missing entry.
  EXPECT_EQ(addBookingToAccountList(dir.path(), "1234", 1, "+"), ListBookingResult::Failed);
  EXPECT_EQ(files::lastDosError(), 5);
  EXPECT_EQ(readBytes(listPath()), other);
}

TEST_F(AccountList, RemovingTakesOutEveryRecordOfTheNumberAndKeepsTheOrder) {
  const Bytes own = entryBytes({"123", 2, 99, "+"});
  const Bytes a = entryBytes({"1234", 7, 1.5, "+"}), b = entryBytes({"12", 1, 1, "-"});
  testing_support::writeBytes(listPath(), concat({own, a, own, b}));
  const ListRemoval removal = removeAccountListEntry(dir.path(), "123");
  EXPECT_EQ(removal.status, ListRemoval::Done);
  EXPECT_EQ(removal.removed, 2);
  EXPECT_EQ(readBytes(listPath()), concat({a, b}));
  // Removing a number that is no longer listed is harmless: nothing is counted and the file keeps
  // its bytes.
  EXPECT_EQ(removeAccountListEntry(dir.path(), "123").removed, 0);
  EXPECT_EQ(readBytes(listPath()), concat({a, b}));
  EXPECT_EQ(removeAccountListEntry(dir / "FEHLT/", "123").status, ListRemoval::ScratchNotCreated);
}

// A removal from KONTO.LST or STAMM.DAT ending in a short record would
// drop that record with the rewrite: the file is left as it is.
TEST_F(AccountList, RemovingFromAFileEndingInAShortRecordChangesNothing) {
  const struct {
    const char* name;
    std::size_t recordSize;
  } lists[] = {{"KONTO.LST", AccountListEntry::kSize}, {"STAMM.DAT", 188}};
  for (const auto& list : lists) {
    // Both files start a record with the number as a length byte and its characters, so one
    // removal routine serves them, given the record size.
    Bytes record(list.recordSize, 0);
    record[0] = 3;
    record[1] = record[2] = record[3] = '1';
    // Two complete records match 111, so there is something to remove; only the tail, one byte
    // short of a record, makes the call fail. The count must then be 0, since neither record was
    // taken out.
    const Bytes bytes = concat({record, record, Bytes(list.recordSize - 1, 7)});
    testing_support::writeBytes(dir / list.name, bytes);
    const ListRemoval removal = removeListRecord(dir.path(), list.name, list.recordSize, "111");
    EXPECT_EQ(removal.status, ListRemoval::Failed) << list.name;
    EXPECT_EQ(removal.removed, 0) << list.name;
    EXPECT_EQ(files::lastDosError(), 11) << list.name;
    EXPECT_EQ(readBytes(dir / list.name), bytes) << list.name;
  }
}

TEST_F(AccountList, ReadingTheListKeepsFileOrderAndItsBound) {
  EXPECT_FALSE(readAccountListFile(dir.path(), 10).has_value());
  const Bytes a = entryBytes({"9", 7, 1.5, "+"}), b = entryBytes({"1", 1, 1, "-"});
  // The file has 21 + 21 + 2 = 44 bytes. Reading gives the two whole entries and ignores the tail,
  // in file order and not sorted by number.
  testing_support::writeBytes(listPath(), concat({a, b, Bytes{1, 2}}));
  const auto all = readAccountListFile(dir.path(), 10);
  ASSERT_TRUE(all.has_value());
  ASSERT_EQ(all->size(), 2u);
  EXPECT_EQ((*all)[0].accountNumber, "9");
  EXPECT_EQ((*all)[1].sign, "-");
  EXPECT_EQ(readAccountListFile(dir.path(), 1)->size(), 1u);
}

}  // namespace
