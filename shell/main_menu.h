// TALOBUCH's pull-down menu: five titles in columns 127 pixels wide, each
// item with its command.
#pragma once

#include "program/menu_commands.h"
#include "shell/talobuch.h"

namespace shell {

const program::CommandMenu<Talobuch>& mainMenu();

// Opens the menu on the title under pointer column x and runs the command
// of the chosen item.
void runMenuCommand(Talobuch& t, int x);

}  // namespace shell
