// TALOZYK's pull-down menu: PROGRAMM and KARTE in columns of 150 pixels,
// each item with its command.
#pragma once

#include "fixcost/ui/talozyk.h"
#include "program/menu_commands.h"

namespace fixcost {

const program::CommandMenu<Talozyk>& cardMenu();

// The two titles raised, and an empty raised panel to the right of them.
void drawCardMenuBar(toolkit::Ui& ui);

// Opens the menu whose column holds x and performs the chosen entry.
void runMenuCommand(Talozyk& t, int x);

}  // namespace fixcost
