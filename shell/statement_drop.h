// A bank statement file dropped on TALOBUCH's window, imported into the
// loaded account in memory after a question; the account is then unsaved,
// as after typing the bookings.
#pragma once

#include "shell/talobuch.h"

namespace shell {

// Takes the files the machine holds for the drop event, one after another.
void importDroppedStatement(Talobuch& t);

}  // namespace shell
