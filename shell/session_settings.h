// The options TALOBUCH's commands read, taken from the program settings.
#pragma once

#include "account/ui/session.h"
#include "settings/settings.h"

namespace settings {

// Refers to the fields of settings, so later changes are seen.
inline account::SessionSettings sessionSettingsOf(const Settings& settings) {
  return {settings.dataPath, settings.options[kBackupFiles], settings.options[kShowBalance],
          settings.options[kFormFeed]};
}

}  // namespace settings
