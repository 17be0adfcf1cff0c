// TALOBUCH.CFG as the programs read it at start-up.
#include <cstddef>
#include <cstdint>

#include "platform/cp437.h"
#include "settings/settings.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::writeInput("TALOBUCH.CFG", {data, size});
  settings::Settings settings;
  settings.dataPath = fuzzing::inputDirectory();
  settings::loadSettings(settings, fuzzing::inputDirectory());
  // At most the field's characters and the separator added, in code page 437.
  const std::size_t length = cp437::fromUtf8Shown(settings.dataPath).size();
  if (length == 0 || length > settings::Settings::kDataPathCapacity + 1) __builtin_trap();
  if (settings.dataPath.find('\0') != std::string::npos) __builtin_trap();
  return 0;
}
