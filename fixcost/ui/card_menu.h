// TALOZYK's pull-down menu: PROGRAMM and KARTE in columns of 150 pixels.
#pragma once

#include "fixcost/ui/talozyk.h"

namespace fixcost {

// The two titles raised, and an empty raised panel to the right of them.
void drawCardMenuBar(toolkit::Ui& ui);

// Opens the menu whose column holds x and performs the chosen entry.
void runMenuCommand(Talozyk& t, int x);

}  // namespace fixcost
