/*
 * Exercises the booking list of an account in memory: its date order, running balance, current
 * booking and saved flag. Bookings come in by two routes. Entry through insertBooking or
 * insertBookings sorts by date, enforces the balance limit, makes the last booking current and
 * marks the account unsaved, whereas loading through appendBooking keeps the given order, ignores
 * the limit and leaves the account saved. The tests build lists by one route or both, then compare
 * the texts in order, the balance and the position.
 */
#include "account/account.h"

#include <gtest/gtest.h>

#include <vector>

#include "records/real48.h"

namespace {

using account::Account;
using account::Booking;

// The amount is rounded to Real48 up front, so that exact comparisons with balances are not upset
// by digits the six-byte format cannot hold.
Booking credit(const std::string& date, double amount, const std::string& text = "T") {
  return {date, text, records::roundToReal48(amount), "+", "1"};
}

Booking debit(const std::string& date, double amount, const std::string& text = "T") {
  return {date, text, records::roundToReal48(amount), "-", "1"};
}

std::vector<std::string> texts(const Account& a) {
  std::vector<std::string> out;
  for (const Booking& b : a.bookings()) out.push_back(b.text);
  return out;
}

TEST(Account, StartsEmptyAndSaved) {
  Account a;
  EXPECT_EQ(a.count(), 0);
  EXPECT_EQ(a.current(), nullptr);
  // Positions count from 1, which leaves 0 to mean that no booking is current.
  EXPECT_EQ(a.currentPosition(), 0);
  EXPECT_TRUE(a.saved());
  EXPECT_EQ(a.balance(), 0.0);
}

TEST(Account, InsertionKeepsDateOrder) {
  Account a;
  ASSERT_TRUE(a.insertBooking(credit("05.03.1995", 1, "A")));
  ASSERT_TRUE(a.insertBooking(credit("05.03.1995", 2, "B")));  // same date: after A
  ASSERT_TRUE(a.insertBooking(credit("01.01.1990", 3, "C")));  // earlier than all: first
  ASSERT_TRUE(a.insertBooking(credit("10.03.1995", 4, "D")));  // later than all: last
  ASSERT_TRUE(a.insertBooking(credit("06.03.1995", 5, "E")));
  ASSERT_TRUE(a.insertBooking(credit("", 6, "F")));  // no date sorts first
  EXPECT_EQ(texts(a), (std::vector<std::string>{"F", "C", "A", "B", "E", "D"}));
  EXPECT_EQ(a.count(), 6);
  EXPECT_EQ(a.balance(), 21.0);
  EXPECT_FALSE(a.saved());
  // The last booking is current, not the new one.
  EXPECT_EQ(a.current()->text, "D");
  EXPECT_EQ(a.currentPosition(), 6);
}

TEST(Account, BalanceLimit) {
  Account a;
  ASSERT_TRUE(a.insertBooking(credit("01.01.1995", 999000.00)));
  // Cleared here so that the check below can tell whether a refused booking marks the account as
  // changed.
  a.setSaved(true);
  EXPECT_FALSE(a.insertBooking(credit("02.01.1995", 1000.00)));
  EXPECT_EQ(a.count(), 1);
  EXPECT_EQ(a.balance(), records::roundToReal48(999000.00));
  EXPECT_TRUE(a.saved());
  // The limit itself is allowed: 999000.00 + 999.99 = 999999.99 is accepted, while the 1000.00
  // above would have made 1000000.00.
  EXPECT_TRUE(a.insertBooking(credit("02.01.1995", 999.99)));
  EXPECT_EQ(a.balance(), records::balanceLimit());
  EXPECT_EQ(records::toReal48(a.balance()), (records::Real48{0x94, 0x0A, 0xD7, 0xFF, 0x23, 0x74}));

  Account b;
  EXPECT_TRUE(b.insertBooking(debit("01.01.1995", 999999.99)));
  EXPECT_EQ(b.balance(), -records::balanceLimit());
  Account c;
  ASSERT_TRUE(c.insertBooking(debit("01.01.1995", 0.01)));
  // The limit applies to debits as well: -0.01 - 999999.99 = -1000000.00 is refused, and the
  // account keeps its one booking.
  EXPECT_FALSE(c.insertBooking(debit("01.01.1995", 999999.99)));
  EXPECT_EQ(c.count(), 1);
  EXPECT_EQ(c.balance(), -records::roundToReal48(0.01));
}

// Bookings in date order entered at once land where entering them one
// after another puts them, also in a list that holds a booking out of date
// order (appended by another program); one beyond the limit refuses them all.
TEST(Account, SeveralBookingsAtOnceGoWhereOneAfterAnotherWould) {
  // B, dated the 20th, stands before C and D of the 5th and 10th, so the place of a new booking
  // cannot be found by assuming a sorted list.
  const std::vector<Booking> loaded = {credit("01.03.1995", 1, "A"), credit("20.03.1995", 1, "B"),
                                       credit("05.03.1995", 1, "C"), credit("10.03.1995", 1, "D")};
  const std::vector<std::vector<Booking>> adding = {
      {credit("01.02.1995", 1, "x"), credit("05.03.1995", 1, "y"), credit("25.03.1995", 1, "z")},
      {credit("20.03.1995", 1, "x"), credit("20.03.1995", 1, "y")},
      {credit("02.03.1995", 1, "x"), credit("06.03.1995", 1, "y"), credit("11.03.1995", 1, "z")},
      {},
  };
  for (const std::vector<Booking>& add : adding) {
    Account single, batch;
    for (const Booking& b : loaded) {
      ASSERT_TRUE(single.appendBooking(b));
      ASSERT_TRUE(batch.appendBooking(b));
    }
    for (const Booking& b : add) ASSERT_TRUE(single.insertBooking(b));
    EXPECT_EQ(batch.insertBookings(add), std::nullopt);
    EXPECT_EQ(texts(batch), texts(single));
    EXPECT_EQ(batch.balance(), single.balance());
    // Holds for the empty batch too: loading leaves no booking current, yet after insertBookings
    // the last of the four is, at position 4.
    EXPECT_EQ(batch.currentPosition(), batch.count());
  }
  Account a;
  ASSERT_TRUE(a.appendBooking(credit("01.03.1995", 999000.0, "A")));
  // The balance is checked after each booking, not just at the end: 999500, then 1000100, which is
  // too much, although z would bring it down to 995100. The result is the index of the first
  // booking that does not fit, here 1 for y, and x is not kept either.
  const std::vector<Booking> over = {credit("02.03.1995", 500, "x"), credit("03.03.1995", 600, "y"),
                                     debit("04.03.1995", 5000, "z")};
  EXPECT_EQ(a.insertBookings(over), 1u);
  EXPECT_EQ(texts(a), std::vector<std::string>{"A"});
  EXPECT_EQ(a.balance(), 999000.0);
  EXPECT_TRUE(a.saved());
}

TEST(Account, BalanceIsRoundedAfterEveryChange) {
  Account a;
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(a.insertBooking(credit("01.01.1995", 0.1)));
  // A balance that rounding leaves unchanged is one that Real48 can hold exactly. Since 0.1 has no
  // exact binary form, the sum is compared with 1.0 only within a tolerance.
  EXPECT_EQ(a.balance(), records::roundToReal48(a.balance()));
  EXPECT_NEAR(a.balance(), 1.0, 1e-9);
}

TEST(Account, RemovingTheCurrentBooking) {
  Account a;
  ASSERT_TRUE(a.insertBooking(credit("01.01.1995", 10, "A")));
  ASSERT_TRUE(a.insertBooking(debit("02.01.1995", 3, "B")));
  ASSERT_TRUE(a.insertBooking(credit("03.01.1995", 1, "C")));
  // After the insertions C is current, so one step back selects B.
  ASSERT_TRUE(a.selectPrevious());
  a.setSaved(true);
  a.removeCurrentBooking();  // B, in the middle
  EXPECT_EQ(texts(a), (std::vector<std::string>{"A", "C"}));
  // Taking out the debit of 3 raises the balance from 8 to 11. The booking before the removed one
  // becomes current; when the first is removed there is none, and the one after it takes over.
  EXPECT_EQ(a.balance(), 11.0);
  EXPECT_EQ(a.current()->text, "A");
  EXPECT_EQ(a.currentPosition(), 1);
  EXPECT_FALSE(a.saved());
  a.removeCurrentBooking();  // the first
  EXPECT_EQ(texts(a), std::vector<std::string>{"C"});
  a.removeCurrentBooking();  // the only one
  EXPECT_EQ(a.count(), 0);
  EXPECT_EQ(a.current(), nullptr);
  EXPECT_EQ(a.currentPosition(), 0);
  EXPECT_EQ(a.balance(), 0.0);
}

TEST(Account, FindBooking) {
  Account a;
  ASSERT_TRUE(a.insertBooking(credit("01.01.1995", 5, "MIETE")));
  ASSERT_TRUE(a.insertBooking({"01.01.1995", "MIETE", 5, "-", "2"}));  // equal but for sign and type
  ASSERT_TRUE(a.insertBooking(credit("02.01.1995", 5, "MIETE")));
  // Only date, text and amount are compared, so this search for the second booking stops at the
  // first, whose sign is "+".
  a.findBooking({"01.01.1995", "MIETE", 5, "-", "2"});
  EXPECT_EQ(a.currentPosition(), 1);
  EXPECT_EQ(a.current()->sign, "+");
  a.findBooking(credit("02.01.1995", 5, "MIETE"));
  EXPECT_EQ(a.currentPosition(), 3);
  a.findBooking(credit("02.01.1995", 6, "MIETE"));  // none: the first
  EXPECT_EQ(a.currentPosition(), 1);
  Account empty;
  empty.findBooking(credit("02.01.1995", 6));
  EXPECT_EQ(empty.current(), nullptr);
}

// The select methods return whether the selection moved, not whether a booking is selected: with C
// current, selectLast returns false just as selectNext does.
TEST(Account, Navigation) {
  Account a;
  EXPECT_FALSE(a.selectFirst());
  EXPECT_FALSE(a.selectNext());
  for (const char* text : {"A", "B", "C"}) ASSERT_TRUE(a.insertBooking(credit("01.01.1995", 1, text)));
  EXPECT_FALSE(a.selectNext());
  EXPECT_FALSE(a.selectLast());
  EXPECT_TRUE(a.selectPrevious());
  EXPECT_EQ(a.current()->text, "B");
  EXPECT_TRUE(a.selectFirst());
  EXPECT_FALSE(a.selectPrevious());
  EXPECT_EQ(a.currentPosition(), 1);
  EXPECT_TRUE(a.selectNext());
  EXPECT_EQ(a.current()->text, "B");
  EXPECT_EQ(a.currentPosition(), 2);
}

TEST(Account, AppendingLoadsWithoutLimitOrOrder) {
  Account a;
  a.number = "123";
  ASSERT_TRUE(a.appendBooking(credit("05.01.1995", 999999.99, "A")));
  ASSERT_TRUE(a.appendBooking(credit("01.01.1995", 999999.99, "B")));
  EXPECT_EQ(texts(a), (std::vector<std::string>{"A", "B"}));
  // The sum, 1999999.98, is about twice what entry would allow; loading must accept whatever a
  // file holds.
  EXPECT_EQ(a.balance(), records::roundToReal48(2 * 999999.99));
  EXPECT_TRUE(a.saved());
  EXPECT_EQ(a.current(), nullptr);
  // A reset drops the bookings and the balance but keeps the account number.
  a.resetAccount();
  EXPECT_EQ(a.count(), 0);
  EXPECT_EQ(a.balance(), 0.0);
  EXPECT_EQ(a.number, "123");
}

TEST(Account, CapacityForEntryAndForLoading) {
  Account a;
  // An amount of 0 keeps the balance at zero, so only the count or the memory can refuse a booking
  // here.
  const Booking b = credit("01.01.1995", 0);
  // Entry stops at 5000 bookings: with 4999 there is room for one more, and after it hasCapacity
  // turns false.
  for (int i = 0; i < 4999; ++i) ASSERT_TRUE(a.appendBooking(b));
  EXPECT_TRUE(a.hasCapacity());
  ASSERT_TRUE(a.insertBooking(b));
  EXPECT_FALSE(a.hasCapacity());
  EXPECT_GT(a.freeMemory(), Account::kReserve);  // the count is what stops entry
  // Loading goes on until memory is full, then refuses in order.
  while (a.appendBooking(b)) {
  }
  EXPECT_EQ(a.count(), Account::kMemoryBudget / Account::kBookingCost);
  EXPECT_LT(a.freeMemory(), Account::kBookingCost);
}

}  // namespace
