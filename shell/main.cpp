// TALOBUCH on the SDL window. The program folder is the directory of the
// executable, which holds the program's files unless it is installed (see
// files/program_places.h); the exit code is always 0.
#include <cstdio>

#include "files/program_places.h"
#include "platform/machine.h"
#include "platform/sdl/sdl_backend.h"
#include "shell/talobuch.h"

int main() {
  platform::sdl::SdlBackend backend("TALOBUCH");
  const platform::ProgramPlaces places = files::findProgramPlaces(platform::executableDirectory());
  files::makeUserDirectories(places);
  platform::Machine machine(backend, places);
  shell::runProgram(machine);
  // Why the display could not be opened, for the user beside the program's own message.
  if (!backend.error().empty()) std::fprintf(stderr, "%s\n", backend.error().c_str());
  return 0;
}
