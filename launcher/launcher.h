// The main path of a program with a screen: its command line, its places,
// the host it runs on, and the exit code with one line on the error stream
// when the host has no display for it.
#pragma once

#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/machine.h"
#include "platform/program_entry.h"

namespace launcher {

// Where a program's screen is shown. The one place the host is chosen: the
// desktop build makes the window and the terminal, the web build the
// browser tab (launcher/hosts.h).
enum class Host {
  Window,    // the SDL window, for the graphics screen
  Terminal,  // the user's terminal, for the text screen
  Browser,   // the canvas of the browser tab, for the graphics screen
};

// The exit code when the host has no display for the program.
inline constexpr int kExitNoDisplay = 1;

// The backend of the host, for the program (a window takes its name); a
// host the build does not make gives its own.
std::unique_ptr<platform::Backend> makeBackend(Host host, const platform::ScreenProgram& program);

// Runs the program on the machine (tests and tools give a scripted one):
// the print jobs carry its name; the program's exit code.
int run(const platform::ScreenProgram& program, platform::Machine& machine);

// The whole main path on the program's host: the window for the graphics
// screen, the terminal for the text screen.
int start(const platform::ScreenProgram& program, int argc, char** argv);

}  // namespace launcher
