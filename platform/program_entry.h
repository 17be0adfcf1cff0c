// How the host starts one program of the product: what it is called, what
// it shows and where it begins. Each program declares its entry in its own
// folder's entry.h; the launcher runs it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/places.h"

namespace platform {

class Machine;

// A program with a screen: the graphics screen in a window, or the text
// screen in the user's terminal.
struct ScreenProgram {
  enum class Screen { Graphics, Text };

  std::string_view name;  // the file name, the window's title and the print job's name
  Screen screen = Screen::Graphics;
  // Works from its own folder alone (INSTALL on its medium); the others find
  // their places from their folder and the user's directories.
  bool ownFolderOnly = false;
  std::string_view summary;  // the first line of --help (UTF-8)
  // Runs from start-up to shutdown; the exit code.
  int (*run)(Machine& machine) = nullptr;
};

// A command-line tool: arguments in, lines out.
struct CommandProgram {
  std::string_view name;
  std::string_view summary;  // the first line of --help (UTF-8)
  // The usage lines (UTF-8), shown after the summary by --help and after a
  // wrong option.
  std::string_view usage;
  // Takes options of its own and reports a wrong command line itself; else
  // an unknown option is a wrong command line.
  bool checksItsOptions = false;
  // Runs with the arguments after the program's name (UTF-8); the exit code.
  int (*run)(const std::vector<std::string>& arguments, const ProgramPlaces& places) = nullptr;
};

}  // namespace platform
