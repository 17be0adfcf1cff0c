// Hands one finished print job to the printer port.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/ui.h"

namespace reports {

// Prints the lines as one job (CR LF after each, a form feed at the end when
// formFeed). When the port is not ready, or not every byte of the job could
// be written, the status line says notReady and the result is false;
// nothing of the job stays in the spool.
bool printReport(toolkit::Ui& ui, const std::vector<std::string>& lines, bool formFeed,
                 std::string_view notReady = "FEHLER: DRUCKER NICHT BEREIT");

}  // namespace reports
