#include "launcher/launcher.h"

#include "files/program_places.h"
#include "launcher/command_line.h"
#include "launcher/hosts.h"
#include "platform/cp437.h"

namespace launcher {

namespace {

// The places of the program in the executable's folder, with the user's
// directories made where it keeps its files there.
platform::ProgramPlaces placesOf(const platform::ScreenProgram& program) {
  const std::string folder = platform::executableDirectory();
  if (program.ownFolderOnly) return platform::ProgramPlaces::inOneFolder(folder);
  platform::ProgramPlaces places = files::findProgramPlaces(folder);
  files::makeUserDirectories(places);
  return places;
}

// The line (code page 437) for the error stream when the display of the
// host could not be opened for the reason given.
std::string displayFailureLine(Host host, const std::string& reason) {
  switch (host) {
    // The terminal backend words its reasons as the program's messages.
    case Host::Terminal: return reason;
    case Host::Window:
    case Host::Browser: break;
  }
  return cp437::fromUtf8("FEHLER: DAS FENSTER KANN NICHT GEÖFFNET WERDEN (" + reason + ")..");
}

}  // namespace

int run(const platform::ScreenProgram& program, platform::Machine& machine) {
  machine.printer.setJobName(std::string(program.name));
  return program.run(machine);
}

int start(const platform::ScreenProgram& program, int argc, char** argv) {
  const CommandLine line = readCommandLine(argumentsOf(argc, argv), false);
  platform::Terminal err = errorStream();
  if (line.request != CommandLine::Request::Run) {
    platform::Terminal out;
    return answer(line.request, program.name, program.summary, screenProgramUsage(program.name), out, err);
  }
  const platform::ProgramPlaces places = placesOf(program);
  if (!placesUsable(places, err)) return kExitUnusableFolder;
  const Host host = defaultHost(program);
  const std::unique_ptr<platform::Backend> backend = makeBackend(host, program);
  platform::Machine machine(*backend, places);
  const int code = run(program, machine);
  const std::string& reason = backend->display().error();
  if (reason.empty()) return code;
  err.writeLine(displayFailureLine(host, reason));
  return kExitNoDisplay;
}

}  // namespace launcher
