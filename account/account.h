// The one account loaded in memory: its bookings in ascending date order,
// the current booking, the balance and whether it has been saved.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "account/booking.h"
#include "files/safe_write.h"

namespace account {

// A std::list is the doubly linked list of booking nodes: insertion in the
// middle after the walk by date, removal of the current booking and moving
// the current booking by one never move the other bookings, so the current
// booking stays put while the list changes around it.
class Account {
 public:
  // Booking entry stops at this count.
  static constexpr int kMaxBookings = 5000;
  // The memory the bookings may use: what a DOS machine had free after the
  // program. A booking costs its record and two references. Entry keeps more
  // than kReserve bytes free; with 5000 bookings 100000 bytes are still
  // free, so the count is the limit that binds. Loading stops when no
  // further booking fits (after 6666 bookings).
  static constexpr long kMemoryBudget = 400000;
  static constexpr long kBookingCost = static_cast<long>(Booking::kSize) + 2 * 4;
  static constexpr long kReserve = 10000;
  // The most bookings a load takes: an account file longer than this many
  // records is refused before it is read.
  static constexpr std::size_t kMaxLoadedBookings = kMemoryBudget / kBookingCost;

  Account() = default;
  // The current booking refers into the list: an account is never copied.
  Account(const Account&) = delete;
  Account& operator=(const Account&) = delete;

  // The account number, up to 10 characters; empty while the account has
  // no name.
  std::string number;

  // The account file the bookings were read from or last written to, and
  // its state then: a save to it first checks that nobody changed it since.
  // content holds the file's bytes then, when they are known (a complete
  // load or a save), so that a save can take in what others appended.
  struct FileOrigin {
    std::string path;
    files::FileState state;
    std::optional<std::vector<std::uint8_t>> content;
  };
  std::optional<FileOrigin> origin;

  // Releases every booking; balance 0, saved. The number and origin stay.
  void resetAccount();

  // Loading: adds the booking at the end without any limit on the balance;
  // current and saved stay. False, with nothing added, when memory (or the
  // 16-bit count) has no room for it: the loader then empties the account.
  [[nodiscard]] bool appendBooking(const Booking& booking);

  // Saving: takes in bookings another program added to the account file
  // since it was read, in ascending date order, in one walk: each after
  // every booking not later than it and without the balance limit, as they
  // are in the file already. The last booking becomes current. False, with
  // nothing added, when a load could not hold them all.
  [[nodiscard]] bool mergeBookings(std::span<const Booking> byDate);

  // Entry: adds the booking after every booking not later than it, unless
  // the new balance would be beyond +-999999.99; then false and nothing
  // changes. The last booking becomes current.
  [[nodiscard]] bool insertBooking(const Booking& booking);
  // The same for bookings in ascending date order, in one walk: they go
  // where insertBooking one after another would put them. When one would
  // take the balance beyond the limit, nothing changes and its index is
  // returned.
  [[nodiscard]] std::optional<std::size_t> insertBookings(std::span<const Booking> byDate);

  // Takes out the current booking (there must be one); the first booking
  // becomes current.
  void removeCurrentBooking();

  // Makes the first booking with the same date, text and amount current, or
  // the first booking when there is none.
  void findBooking(const Booking& booking);

  // Changes of the current booking (there must be one); each clears saved.
  void setCurrentType(const std::string& code);
  void setCurrentText(const std::string& text);
  // The balance follows the new amount; no limit applies to a change.
  void setCurrentAmount(double amount);
  void toggleCurrentMark();
  // Sets or clears the mark of each of these bookings of this account (a
  // mark already as asked stays as it is); clears saved.
  void setMarks(const std::vector<const Booking*>& which, bool marked);
  // Takes the current booking out and puts it in again at the place of the
  // new date, then finds it as findBooking does. Its effect on the balance
  // stays the same, so the limit does not apply and the booking is never
  // lost, even when the balance lies beyond the limit after amount changes.
  void redateCurrentBooking(const std::string& date);

  // Room for one more booking to be entered.
  bool hasCapacity() const;
  // Bytes of the memory budget not used by bookings.
  long freeMemory() const;

  // Moving the current booking; false when it does not move.
  bool selectFirst();
  bool selectLast();
  bool selectNext();
  bool selectPrevious();

  std::int16_t count() const { return static_cast<std::int16_t>(bookings_.size()); }
  double balance() const { return balance_; }
  bool saved() const { return saved_; }
  void setSaved(bool saved) { saved_ = saved; }
  // The current booking, or nullptr when there is none.
  const Booking* current() const { return position_ == 0 ? nullptr : &*current_; }
  // 1-based position of the current booking; 0 when there is none.
  int currentPosition() const { return position_; }
  const std::list<Booking>& bookings() const { return bookings_; }

 private:
  void changeBalance(double by);
  bool atLoadLimit() const { return bookings_.size() >= kMaxLoadedBookings; }
  // Links the bookings (in ascending date order) in, each after every
  // booking whose date is not later, and makes the last booking current.
  void insertByDate(std::span<const Booking> byDate);

  std::list<Booking> bookings_;
  std::list<Booking>::iterator current_ = bookings_.end();
  int position_ = 0;
  double balance_ = 0;
  bool saved_ = true;
};

}  // namespace account
