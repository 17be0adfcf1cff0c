// TALOBUCH on the SDL window. The program directory is the directory of the
// executable; the exit code is always 0.
#include <cstdio>

#include "platform/machine.h"
#include "platform/sdl/sdl_backend.h"
#include "shell/talobuch.h"

int main() {
  platform::sdl::SdlBackend backend("TALOBUCH");
  platform::Machine machine(backend, platform::executableDirectory());
  shell::runProgram(machine);
  // Why the display could not be opened, for the user beside the program's own message.
  if (!backend.error().empty()) std::fprintf(stderr, "%s\n", backend.error().c_str());
  return 0;
}
