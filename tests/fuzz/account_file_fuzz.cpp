// The account file reader and the account operations on what it read.
#include <cstddef>
#include <cstdint>

#include "account/account.h"
#include "account/account_file.h"
#include "tests/fuzz/fuzz_input.h"

// Only input that loads goes further; its bookings are then serialized, searched, redated, marked
// and removed, with crashes as the failures looked for.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzzing::writeInput("Y0000012.345", {data, size});
  account::Account account;
  if (account::readAccountFile(account, path) != account::LoadResult::Loaded) return 0;
  account::accountFileBytes(account);
  if (const account::Booking* last = account.current()) {
    // Copied because the pointer refers to the current booking, which the calls below change and
    // finally remove.
    const account::Booking copy = *last;
    account.findBooking(copy);
    account.redateCurrentBooking(copy.date);
    account.toggleCurrentMark();
    account.removeCurrentBooking();
  }
  while (account.selectNext()) {
  }
  static_cast<void>(account.hasCapacity());
  return 0;
}
