// TALOBUCH's main screen as a window table: its keys, and its controls (the
// icon column, the title bar's boxes, the booking window's buttons and the
// menu bar).
#pragma once

#include "shell/talobuch.h"
#include "toolkit/window.h"

namespace shell {

using Control = toolkit::Control<Talobuch>;

const toolkit::WindowTable<Talobuch>& talobuchWindow();

// The toolkit's tables for TALOBUCH: keys, legend labels, help areas.
void useTalobuchTables(toolkit::Ui& ui);

}  // namespace shell
