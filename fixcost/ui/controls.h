// TALOZYK's controls on the card screen: the icons above the form, the menu
// bar, the title window's close box and the form itself.
#pragma once

#include <span>

#include "fixcost/ui/talozyk.h"
#include "program/controls.h"

namespace fixcost {

using Control = program::Control<Talozyk>;

std::span<const Control> talozykControls();

// The toolkit's tables for TALOZYK: keys, legend labels, help areas.
void useTalozykTables(toolkit::Ui& ui);

}  // namespace fixcost
