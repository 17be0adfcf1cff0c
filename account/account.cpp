/*
 * Keeps the list of bookings, the current booking and the running balance in step with each other
 * through every change. current_ and position_ move as a pair: position_ 0 means that current_ is
 * the end of the list and must not be dereferenced. The balance is carried in steps, each rounded
 * by roundToReal48, not summed anew from the list. insertByDate links bookings in without touching
 * the balance, so its callers account for the effect themselves.
 */
#include "account/account.h"

#include <cassert>
#include <cmath>

#include "account/date_key.h"
#include "records/real48.h"

namespace account {

void Account::changeBalance(double by) { balance_ = records::roundToReal48(balance_ + by); }

void Account::resetAccount() {
  bookings_.clear();
  current_ = bookings_.end();
  position_ = 0;
  balance_ = 0;
  saved_ = true;
}

long Account::freeMemory() const { return kMemoryBudget - static_cast<long>(bookings_.size()) * kBookingCost; }

bool Account::appendBooking(const Booking& booking) {
  if (atLoadLimit()) return false;
  bookings_.push_back(booking);
  changeBalance(booking.effect());
  return true;
}

bool Account::mergeBookings(std::span<const Booking> byDate) {
  // The room for all bookings is checked before the first balance step, so a refusal needs no
  // undoing.
  if (bookings_.size() + byDate.size() > kMaxLoadedBookings) return false;
  for (const Booking& booking : byDate) changeBalance(booking.effect());
  insertByDate(byDate);
  return true;
}

bool Account::insertBooking(const Booking& booking) { return !insertBookings(std::span(&booking, 1)); }

std::optional<std::size_t> Account::insertBookings(std::span<const Booking> byDate) {
  // The balances are first tried on a copy, so a refusal leaves the account as it was. From
  // 999990.00, credits of 5 and 10 give 999995.00 and then 1000005.00, which is beyond the limit:
  // index 1 is returned and neither is added.
  double balance = balance_;
  for (std::size_t i = 0; i < byDate.size(); ++i) {
    const double amount = std::fabs(byDate[i].amount);
    balance = records::roundToReal48(byDate[i].isDebit() ? balance - amount : balance + amount);
    if (std::fabs(balance) > records::balanceLimit()) return i;
  }
  balance_ = balance;
  insertByDate(byDate);
  return std::nullopt;
}

// Each booking goes before the first booking later than it. As the
// bookings come in date order, that booking is never before the one the
// previous booking went before, so one walk serves them all.
void Account::insertByDate(std::span<const Booking> byDate) {
  auto later = bookings_.begin();
  for (const Booking& booking : byDate) {
    const double key = dateKey(booking.date);
    while (later != bookings_.end() && dateKey(later->date) <= key) ++later;
    // later stays on the same node after the insert, so a next booking with an equal date goes
    // behind this one.
    bookings_.insert(later, booking);
  }
  saved_ = false;
  current_ = std::prev(bookings_.end());
  position_ = count();
}

void Account::setCurrentType(const std::string& code) {
  assert(position_ != 0);
  current_->type = code;
  saved_ = false;
}

void Account::setCurrentText(const std::string& text) {
  assert(position_ != 0);
  current_->text = text;
  saved_ = false;
}

void Account::setCurrentAmount(double amount) {
  assert(position_ != 0);
  const double sign = current_->isDebit() ? 1 : -1;
  // The old amount is taken back before the new one is applied: changing a debit from 30 to 50
  // adds 30 and then subtracts 50.
  changeBalance(sign * current_->amount);
  changeBalance(-sign * amount);
  current_->amount = amount;
  saved_ = false;
}

void Account::toggleCurrentMark() {
  assert(position_ != 0);
  current_->type = std::string(1, toggledMarkCode(current_->typeCode()));
  saved_ = false;
}

void Account::setMarks(const std::vector<const Booking*>& which, bool marked) {
  for (const Booking* b : which) {
    // The bookings belong to this account's own list, which is not const.
    Booking& booking = const_cast<Booking&>(*b);
    if (isMarkedCode(booking.typeCode()) != marked) booking.type = std::string(1, toggledMarkCode(booking.typeCode()));
  }
  saved_ = false;
}

void Account::redateCurrentBooking(const std::string& date) {
  assert(position_ != 0);
  // The copy is needed because the removal destroys the node. The removal also takes the effect
  // out of the balance, so it is added again before the insert.
  Booking moved = *current_;
  moved.date = date;
  removeCurrentBooking();
  changeBalance(moved.effect());
  insertByDate(std::span(&moved, 1));
  findBooking(moved);
}

void Account::removeCurrentBooking() {
  assert(position_ != 0);
  changeBalance(-current_->effect());
  bookings_.erase(current_);
  saved_ = false;
  current_ = bookings_.end();
  // Without the 0, removing the first booking would leave position_ at 1, and selectFirst would
  // return at once with current_ still at the end.
  position_ = 0;
  selectFirst();
}

void Account::findBooking(const Booking& booking) {
  int position = 1;
  for (auto it = bookings_.begin(); it != bookings_.end(); ++it, ++position) {
    if (it->date == booking.date && it->text == booking.text && it->amount == booking.amount) {
      current_ = it;
      position_ = position;
      return;
    }
  }
  current_ = bookings_.begin();
  position_ = bookings_.empty() ? 0 : 1;
}

bool Account::hasCapacity() const { return freeMemory() > kReserve && bookings_.size() < kMaxBookings; }

bool Account::selectFirst() {
  if (bookings_.empty() || position_ == 1) return false;
  current_ = bookings_.begin();
  position_ = 1;
  return true;
}

bool Account::selectLast() {
  if (bookings_.empty() || position_ == count()) return false;
  current_ = std::prev(bookings_.end());
  position_ = count();
  return true;
}

bool Account::selectNext() {
  if (position_ == 0 || position_ == count()) return false;
  ++current_;
  ++position_;
  return true;
}

bool Account::selectPrevious() {
  if (position_ <= 1) return false;
  --current_;
  --position_;
  return true;
}

}  // namespace account
