/*
 * Reads one event and runs it against the card screen's table.
 */
#include "fixcost/ui/dispatch.h"

#include "fixcost/ui/controls.h"
#include "toolkit/events.h"

namespace fixcost {

void dispatchEvent(Talozyk& t) { toolkit::handleEvent(t, talozykWindow(), toolkit::readEvent(t.ui)); }

}  // namespace fixcost
