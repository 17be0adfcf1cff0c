#include "fixcost/ui/dispatch.h"

#include "fixcost/ui/card_menu.h"
#include "fixcost/ui/commands.h"
#include "fixcost/ui/controls.h"
#include "toolkit/events.h"

namespace fixcost {

using namespace toolkit;

void dispatchEvent(Talozyk& t) {
  switch (readEvent(t.ui)) {
    case evUp: showPreviousCard(t); break;
    case evDown: showNextCard(t); break;
    case evHome: showFirstCard(t); break;
    case evEnd: showLastCard(t); break;
    case evPrint: printCard(t); break;
    case evEdit: changeAllFields(t); break;
    case evBook: bookCards(t); break;
    case evMenu: runMenuCommand(t, 1); break;
    case evQuit: quit(t); break;
    case evClick: program::runClickedControl(t, talozykControls()); break;
    case evButtonHeld: program::runHeldControls(t, talozykControls()); break;
    default: break;
  }
}

}  // namespace fixcost
