// TALOBUCH's controls on the main screen: the icon column, the title bar's
// boxes, the booking window's buttons and the menu bar.
#pragma once

#include <span>

#include "program/controls.h"
#include "shell/talobuch.h"

namespace shell {

using Control = program::Control<Talobuch>;

std::span<const Control> talobuchControls();

// The toolkit's tables for TALOBUCH: keys, legend labels, help areas.
void useTalobuchTables(toolkit::Ui& ui);

}  // namespace shell
