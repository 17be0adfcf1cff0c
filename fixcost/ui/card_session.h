// What TALOZYK's commands work on: the screen toolkit, the cards and the
// settings. The program entry owns all three for the whole run.
#pragma once

#include "fixcost/card_list.h"
#include "settings/settings.h"
#include "toolkit/ui.h"

namespace fixcost {

struct CardSession {
  toolkit::Ui& ui;
  CardList& cards;
  settings::Settings& settings;
};

}  // namespace fixcost
