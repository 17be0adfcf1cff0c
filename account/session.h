// What TALOBUCH's commands work on: the screen toolkit, the loaded account
// and the settings. The program entry owns all three for the whole run.
#pragma once

#include "account/account.h"
#include "settings/settings.h"
#include "toolkit/ui.h"

namespace account {

struct Session {
  toolkit::Ui& ui;
  Account& account;
  settings::Settings& settings;

  bool showBalanceOption() const { return settings.options[settings::kShowBalance] != 0; }
};

}  // namespace account
