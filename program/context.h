// The state every graphical program has for its whole run: the toolkit on
// its machine, the settings, the colours found at start-up, the program
// directory and the quit flag. Each program's own context extends it.
#pragma once

#include <string>

#include "platform/machine.h"
#include "settings/palette.h"
#include "settings/settings.h"
#include "toolkit/ui.h"

namespace program {

struct Context {
  explicit Context(platform::Machine& machine) : ui(machine) {}
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  toolkit::Ui ui;
  settings::Settings settings;
  settings::Palette startPalette{};
  // The program directory in code page 437, as file names of this system are
  // written, ending in "/"; the machine's programDirectory() is the same
  // directory in the host's form (UTF-8).
  std::string programDirectory;
  bool quitRequested = false;
};

}  // namespace program
