#include "shell/dispatch.h"

#include "account/ui/booking_commands.h"
#include "account/ui/booking_window.h"
#include "shell/commands.h"
#include "shell/controls.h"
#include "shell/main_menu.h"
#include "shell/statement_drop.h"
#include "toolkit/events.h"

namespace shell {

using namespace toolkit;

void dispatchEvent(Talobuch& t) {
  account::Session& s = t.session;
  const EventCode code = readEvent(t.ui);
  const bool arrowStep = t.heldArrows.due(code);
  switch (code) {
    case evEnter: account::toggleMark(s); break;
    case evUp: account::goPreviousBooking(s); break;
    case evDown: account::goNextBooking(s); break;
    case evHome: account::goFirstBooking(s); break;
    case evEnd: account::goLastBooking(s); break;
    case evPrint: printBooking(t); break;
    case evCalculator: calculator(t); break;
    case evCalendar: calendar(t); break;
    case evEdit: changeBooking(t); break;
    case evMenu: runMenuCommand(t, 1); break;
    case evQuit: quit(t); break;
    case evFileDrop: importDroppedStatement(t); break;
    case evClick: program::runClickedControl(t, talobuchControls()); break;
    case evButtonHeld: program::runHeldControls(t, talobuchControls(), arrowStep); break;
    default: break;
  }
}

}  // namespace shell
