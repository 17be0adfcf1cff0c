// TALOZYK's card screen as a window table: its keys, and its controls (the
// icons above the form, the menu bar, the title window's close box and the
// form itself).
#pragma once

#include "fixcost/ui/talozyk.h"
#include "toolkit/window.h"

namespace fixcost {

using Control = toolkit::Control<Talozyk>;

const toolkit::WindowTable<Talozyk>& talozykWindow();

// The toolkit's tables for TALOZYK: keys, legend labels, help areas.
void useTalozykTables(toolkit::Ui& ui);

}  // namespace fixcost
