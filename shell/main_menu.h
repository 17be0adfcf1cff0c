// TALOBUCH's pull-down menu: five titles in columns 127 pixels wide, and the
// commands of its items.
#pragma once

#include "shell/talobuch.h"
#include "toolkit/menu.h"

namespace shell {

const toolkit::MenuDescription& mainMenu();

// Opens the menu on the title under pointer column x and runs the command
// of the chosen item.
void runMenuCommand(Talobuch& t, int x);

}  // namespace shell
