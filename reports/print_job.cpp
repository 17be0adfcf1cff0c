/*
 * Joins the lines into one byte string, hands it to the printer only if the port reports ready,
 * and answers either failure with notReady.
 */
#include "reports/print_job.h"

#include "files/file_services.h"
#include "reports/report_lines.h"
#include "toolkit/status_line.h"

namespace reports {

bool printReport(toolkit::Ui& ui, const std::vector<std::string>& lines, bool formFeed, std::string_view notReady) {
  if (files::printerReady(ui.pc.printer) && ui.pc.printer.printJob(printJobBytes(lines, formFeed))) return true;
  toolkit::showStatus(ui, notReady);
  return false;
}

}  // namespace reports
