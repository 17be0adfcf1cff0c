// TALOBUCH: its process-wide state and its entry.
#pragma once

#include <string>
#include <string_view>

#include "account/account.h"
#include "account/session.h"
#include "platform/machine.h"
#include "settings/filter_settings.h"
#include "settings/palette.h"
#include "settings/settings.h"
#include "toolkit/ui.h"

namespace shell {

struct Talobuch {
  explicit Talobuch(platform::Machine& machine) : ui(machine) {}
  Talobuch(const Talobuch&) = delete;
  Talobuch& operator=(const Talobuch&) = delete;

  toolkit::Ui ui;
  account::Account account;
  settings::Settings settings;
  settings::Palette startPalette{};
  settings::FilterSettings filter;
  bool filterActive = false;
  bool quitRequested = false;
  std::string programDirectory;  // code page 437, ends in "/"
  account::Session session{ui, account, settings};
};

// Runs TALOBUCH on the machine from start-up to shutdown.
void runProgram(platform::Machine& machine);
// The same with the state given, so that a test can look at it.
void runProgram(Talobuch& t);

// The message on the text screen, then the revision and an empty line; the
// program then ends.
void fatalError(platform::Machine& machine, std::string_view message);

}  // namespace shell
