// TALOBUCH: its process-wide state (its entry is in shell/entry.h).
#pragma once

#include "account/account.h"
#include "account/ui/session.h"
#include "platform/machine.h"
#include "program/context.h"
#include "settings/filter_settings.h"
#include "settings/settings.h"
#include "shell/session_settings.h"

namespace shell {

struct Talobuch : program::Context {
  // The toolkit gets TALOBUCH's tables.
  explicit Talobuch(platform::Machine& machine);

  account::Account account;
  settings::FilterSettings filter;
  bool filterActive = false;
  account::Session session{ui, account, settings::sessionSettingsOf(settings)};
};

}  // namespace shell
