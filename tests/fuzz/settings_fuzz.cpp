// TALOBUCH.CFG as the programs read it at start-up.
#include <cstddef>
#include <cstdint>

#include "settings/settings.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::writeInput("TALOBUCH.CFG", {data, size});
  settings::Settings settings;
  settings.dataPath = fuzzing::inputDirectory();
  settings::loadSettings(settings, fuzzing::inputDirectory());
  if (settings.dataPath.empty() || settings.dataPath.size() > settings::Settings::kDataPathCapacity + 1)
    __builtin_trap();
  return 0;
}
