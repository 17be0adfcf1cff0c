// The main loop's step: one event of the main screen and the command it
// stands for, by key, by a click into a control, or by the left button
// held on a control that repeats.
#pragma once

#include "shell/talobuch.h"

namespace shell {

void dispatchEvent(Talobuch& t);

}  // namespace shell
