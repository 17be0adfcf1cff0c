// The command line every program understands: --help and --version answer
// at once with exit code 0, a wrong command line gets the usage and exit
// code 2; anything else goes on to the program, whose own exit code stands.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/program_entry.h"
#include "platform/terminal.h"

namespace launcher {

inline constexpr int kExitWrongCall = 2;

struct CommandLine {
  enum class Request { Run, Help, Version, Wrong };
  Request request = Request::Run;
  // For Run: the arguments after the program's name.
  std::vector<std::string> arguments;
};

// --help (or -h) and --version ask for themselves anywhere before "--".
// A program that takes options of its own gets every other argument as it
// is; for the others "--" ends the options and is dropped, and any other
// argument starting with "-" makes the command line wrong.
CommandLine readCommandLine(const std::vector<std::string>& arguments, bool takesOptions);

// The arguments after the program's name.
std::vector<std::string> argumentsOf(int argc, char** argv);

// What a program with a screen shows as its usage.
std::string screenProgramUsage(std::string_view name);

// Answers Help (summary and usage on out), Version (on out) and Wrong
// (the usage on err); the exit code. Texts are UTF-8.
int answer(CommandLine::Request request, std::string_view name, std::string_view summary, std::string_view usage,
           platform::Terminal& out, platform::Terminal& err);

// The error stream of the process as a terminal.
platform::Terminal errorStream();

// The exit code when the program's folder, or one of the user's
// directories, cannot be used.
inline constexpr int kExitUnusableFolder = 1;

// False, with the line on err, when a directory of the places cannot be
// used as it is named (see files::unusableDirectory): the program must not
// start, for it would work in another folder.
bool placesUsable(const platform::ProgramPlaces& places, platform::Terminal& err);

// The main path of a command-line tool: its command line answered or handed
// on with the places of the executable's folder.
int start(const platform::CommandProgram& program, int argc, char** argv);

}  // namespace launcher
