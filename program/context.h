// The state every graphical program has for its whole run: the toolkit on
// its machine, the settings, the colours found at start-up, its directories
// and the quit flag. Each program's own context extends it.
#pragma once

#include <string>

#include "platform/machine.h"
#include "settings/settings.h"
#include "settings/ui/palette.h"
#include "toolkit/held_repeat.h"
#include "toolkit/ui.h"

namespace program {

struct Context {
  explicit Context(platform::Machine& machine) : ui(machine) {}
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  toolkit::Ui ui;
  settings::Settings settings;
  settings::Palette startPalette{};
  // The machine's places() as program paths (files/host_path.h) ending in
  // "/": the settings directory, of TALOBUCH.CFG and TALOBUCH.FLR (the
  // program folder, or the user's settings directory of an installed
  // program), the product directory, of TALOBUCH.ICN, and the data directory
  // when TALOBUCH.CFG names none.
  std::string settingsDirectory;
  std::string productDirectory;
  std::string defaultDataDirectory;
  bool quitRequested = false;
  // The pace of the main screen's held scroll arrows.
  toolkit::HeldRepeat heldArrows{ui};
};

}  // namespace program
