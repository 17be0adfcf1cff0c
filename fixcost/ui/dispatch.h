// The main loop's step: one event of the card screen and its command.
#pragma once

#include "fixcost/ui/talozyk.h"

namespace fixcost {

void dispatchEvent(Talozyk& t);

}  // namespace fixcost
