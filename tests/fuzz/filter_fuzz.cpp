// TALOBUCH.FLR and the filter rule on what it read.
#include <cstddef>
#include <cstdint>

#include "settings/filter_settings.h"
#include "tests/fuzz/fuzz_input.h"

// Reads the input as a filter file over the default settings and, if it is accepted, matches one
// fixed booking against it; the answer is dropped, as the call just has to return.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::writeInput("TALOBUCH.FLR", {data, size});
  settings::FilterSettings filter = settings::defaultFilterSettings();
  if (!settings::readFilterFile(filter, fuzzing::inputDirectory())) return 0;
  const account::Booking booking{"01.03.1995", "MIETE", 20, "-", "1"};
  settings::bookingMatchesFilter(filter, true, booking);
  return 0;
}
