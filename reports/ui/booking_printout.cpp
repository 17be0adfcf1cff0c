#include "reports/ui/booking_printout.h"

#include "reports/print_job.h"
#include "reports/report_lines.h"
#include "toolkit/colours.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/status_line.h"

namespace reports {

void printCurrentBooking(account::Session& s) {
  // The signal colour lit, whatever state its blinking left it in.
  toolkit::setSteadySignalColour(s.ui);
  toolkit::PointerHidden hidden(s.ui);
  if (s.account.current() != nullptr) printReport(s.ui, bookingLines(s.account), s.settings.formFeed != 0);
  toolkit::pause(s.ui, 50);
}

}  // namespace reports
