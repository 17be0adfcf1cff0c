// What TALOZYK's commands work on: the screen toolkit, the cards, what the
// card file was when last read or written, and the settings. The program
// entry owns them for the whole run.
#pragma once

#include "fixcost/card_file.h"
#include "fixcost/card_list.h"
#include "settings/settings.h"
#include "toolkit/ui.h"

namespace fixcost {

struct CardSession {
  toolkit::Ui& ui;
  CardList& cards;
  CardFileOrigin& cardFile;
  settings::Settings& settings;
};

}  // namespace fixcost
