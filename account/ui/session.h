// What TALOBUCH's commands work on: the screen toolkit, the loaded account
// and the settings they read. The program entry owns all of them for the
// whole run and hands in the settings, which live above this layer.
#pragma once

#include <cstdint>
#include <string>

#include "account/account.h"
#include "toolkit/ui.h"

namespace account {

// Each option byte is 0 (off) or 1 (on).
struct SessionSettings {
  const std::string& dataPath;  // ends in the directory separator
  const std::uint8_t& backupFiles;
  const std::uint8_t& showBalance;
  const std::uint8_t& formFeed;
};

struct Session {
  toolkit::Ui& ui;
  Account& account;
  SessionSettings settings;

  bool showBalanceOption() const { return settings.showBalance != 0; }
};

}  // namespace account
