// KONTO.LST as the chooser reads, sorts and shows it.
#include <cstddef>
#include <cstdint>

#include "account/account_list.h"
#include "account/ui/account_chooser.h"
#include "tests/fuzz/fuzz_input.h"

// A list that cannot be read ends the run early, as a valid outcome.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::writeInput("KONTO.LST", {data, size});
  auto entries = account::readAccountListFile(fuzzing::inputDirectory(), account::kChooserCapacity - 1);
  if (!entries) return 0;
  account::sortAccountList(*entries);
  for (const account::AccountListEntry& entry : *entries) {
    // A chooser line must be exactly 30 characters whatever the entry holds; the trap turns a
    // wrong width into a crash the fuzzer reports.
    if (account::chooserLine(entry).size() != 30) __builtin_trap();
  }
  return 0;
}
