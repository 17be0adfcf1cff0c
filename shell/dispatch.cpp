/*
 * Takes one event from the toolkit and has the main window's table answer it.
 */
#include "shell/dispatch.h"

#include "shell/controls.h"
#include "toolkit/events.h"

namespace shell {

void dispatchEvent(Talobuch& t) {
  // Read once: heldArrows and handleEvent must judge the same event.
  const toolkit::EventCode code = toolkit::readEvent(t.ui);
  toolkit::handleEvent(t, talobuchWindow(), code, t.heldArrows.due(code));
}

}  // namespace shell
