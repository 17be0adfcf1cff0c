/*
 * Reads a program's command line, answers help, version and wrong calls itself, and starts a
 * command-line tool for the rest. start ties the steps together: readCommandLine sorts the
 * arguments into a request, answer deals with any request but Run, and a Run goes on to the
 * program once its directories are found and checked. Texts are held as UTF-8 and turned into code
 * page 437 on their way to a terminal.
 */
#include "launcher/command_line.h"

#include <unistd.h>

#include <cstdio>

#include "files/program_places.h"
#include "platform/cp437.h"
#include "platform/machine.h"
#include "program/version.h"

namespace launcher {

namespace {

void writeText(platform::Terminal& terminal, std::string_view utf8) { terminal.write(cp437::fromUtf8(utf8)); }

std::string withLineEnd(std::string_view text) {
  std::string line(text);
  if (!line.ends_with('\n')) line.push_back('\n');
  return line;
}

}  // namespace

// Without options of its own, a program called with "a -- -b" gets "a" and "-b"; one that takes
// options gets all three. A lone "-" is an ordinary argument.
CommandLine readCommandLine(const std::vector<std::string>& arguments, bool takesOptions) {
  CommandLine line;
  bool optionsEnded = false;
  for (const std::string& a : arguments) {
    if (!optionsEnded && (a == "--help" || a == "-h")) return {CommandLine::Request::Help, {}};
    if (!optionsEnded && a == "--version") return {CommandLine::Request::Version, {}};
    if (!optionsEnded && a == "--") {
      optionsEnded = true;
      if (!takesOptions) continue;
    } else if (!optionsEnded && !takesOptions && a.size() > 1 && a.starts_with('-')) {
      // The loop goes on, so that a later --help or --version still gets its answer: "-x --help"
      // is Help, not Wrong.
      line.request = CommandLine::Request::Wrong;
    }
    line.arguments.push_back(a);
  }
  if (line.request == CommandLine::Request::Wrong) line.arguments.clear();
  return line;
}

// With argc 0 there is no program name to skip, and the list is empty.
std::vector<std::string> argumentsOf(int argc, char** argv) { return {argv + (argc > 0 ? 1 : 0), argv + argc}; }

std::string screenProgramUsage(std::string_view name) {
  return "Aufruf: " + std::string(name) + " [--help | --version]\n";
}

int answer(CommandLine::Request request, std::string_view name, std::string_view summary, std::string_view usage,
           platform::Terminal& out, platform::Terminal& err) {
  switch (request) {
    case CommandLine::Request::Help: writeText(out, withLineEnd(summary) + withLineEnd(usage)); return 0;
    case CommandLine::Request::Version:
      writeText(out, std::string(name) + " " + std::string(program::kVersion) + " (" + std::string(program::kRevision) +
                         ")\n");
      return 0;
    case CommandLine::Request::Wrong: writeText(err, "FEHLER: Ungültiger Aufruf..\n" + withLineEnd(usage)); break;
    // Run has no answer: nothing is written, and the caller is expected to have handled it before.
    case CommandLine::Request::Run: break;
  }
  return kExitWrongCall;
}

platform::Terminal errorStream() {
  return platform::Terminal(
      [](std::string_view bytes) {
        std::fwrite(bytes.data(), 1, bytes.size(), stderr);
        std::fflush(stderr);
      },
      isatty(STDERR_FILENO) != 0);
}

bool placesUsable(const platform::ProgramPlaces& places, platform::Terminal& err) {
  const std::optional<std::string> unusable = files::unusableDirectory(places);
  if (!unusable) return true;
  err.writeLine(cp437::fromUtf8("FEHLER: VERZEICHNIS NICHT NUTZBAR (\\ IM NAMEN ODER ÜBER 255 ZEICHEN): ") +
                cp437::fromUtf8Shown(*unusable));
  return false;
}

int start(const platform::CommandProgram& program, int argc, char** argv) {
  const CommandLine line = readCommandLine(argumentsOf(argc, argv), program.checksItsOptions);
  // Answered before any directory is looked for or made, so --help works in an unusable folder too
  // and leaves nothing behind on the disk.
  if (line.request != CommandLine::Request::Run) {
    platform::Terminal out, err = errorStream();
    return answer(line.request, program.name, program.summary, program.usage, out, err);
  }
  platform::ProgramPlaces places = files::findProgramPlaces(platform::executableDirectory());
  places.cacheDirectory.clear();  // only a window has caches
  platform::Terminal err = errorStream();
  // Directories that could not be made are reported one by one, but do not stop the program; only
  // the check of placesUsable does.
  if (!files::makeUserDirectories(places)) {
    for (const std::string& dir : files::missingUserDirectories(places)) {
      err.writeLine("FEHLER: Benutzerverzeichnis " + cp437::fromUtf8Shown(dir) + " nicht angelegt..");
    }
  }
  if (!placesUsable(places, err)) return kExitUnusableFolder;
  return program.run(line.arguments, places);
}

}  // namespace launcher
