// STAMM.DAT as the master data are looked up in it.
#include <cstddef>
#include <cstdint>

#include "settings/master_data.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::writeInput("STAMM.DAT", {data, size});
  settings::MasterData record;
  // The wanted number: the first record's own number when there is one.
  record.accountNumber = size > 11 ? std::string(reinterpret_cast<const char*>(data) + 1, data[0] % 11) : "123";
  settings::loadMasterData(fuzzing::inputDirectory(), record);
  return 0;
}
