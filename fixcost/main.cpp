// TALOZYK on the SDL window. The program directory is the directory of the
// executable; the exit code is always 0.
#include <cstdio>

#include "fixcost/talozyk.h"
#include "platform/machine.h"
#include "platform/sdl/sdl_backend.h"

int main() {
  platform::sdl::SdlBackend backend("TALOZYK");
  platform::Machine machine(backend, platform::executableDirectory());
  fixcost::runProgram(machine);
  if (!backend.error().empty()) std::fprintf(stderr, "%s\n", backend.error().c_str());
  return 0;
}
