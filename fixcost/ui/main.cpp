// TALOZYK on the SDL window. The program folder is the directory of the
// executable, which holds the program's files unless it is installed (see
// files/program_places.h); the exit code is always 0.
#include <cstdio>

#include "files/program_places.h"
#include "fixcost/ui/talozyk.h"
#include "platform/machine.h"
#include "platform/sdl/sdl_backend.h"

int main() {
  platform::sdl::SdlBackend backend("TALOZYK");
  const platform::ProgramPlaces places = files::findProgramPlaces(platform::executableDirectory());
  files::makeUserDirectories(places);
  platform::Machine machine(backend, places);
  machine.printer.setJobName("TALOZYK");
  fixcost::runProgram(machine);
  if (!backend.error().empty()) std::fprintf(stderr, "%s\n", backend.error().c_str());
  return 0;
}
