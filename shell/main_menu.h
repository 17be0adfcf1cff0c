// TALOBUCH's pull-down menu: five titles in columns 127 pixels wide.
#pragma once

#include "toolkit/menu.h"

namespace shell {

const toolkit::MenuDescription& mainMenu();

}  // namespace shell
