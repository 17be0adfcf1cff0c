#include "shell/statement_drop.h"

#include <string>

#include "account/ui/booking_window.h"
#include "bankimport/account_import.h"
#include "bankimport/bank_text.h"
#include "bankimport/statement_file.h"
#include "files/dos_error.h"
#include "platform/cp437.h"
#include "text/text.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/question.h"
#include "toolkit/status_line.h"

namespace shell {

namespace {

// The characters the status line shows.
constexpr std::size_t kStatusWidth = 60;

// A message of the import (UTF-8) as the status line shows it.
void showImportStatus(toolkit::Ui& ui, const std::string& utf8) {
  toolkit::showStatus(ui, fields::leftText(bankimport::upperCp437OfUtf8(utf8), kStatusWidth));
}

std::string readErrorText(const bankimport::ReadError& e) {
  std::string text = "FEHLER: ";
  if (e.line > 0) text += "ZEILE " + std::to_string(e.line) + ": ";
  return text + e.text + "..";
}

// One dropped file into the loaded account.
void importStatement(Talobuch& t, const std::string& file) {
  if (t.account.number.empty()) return toolkit::showStatus(t.ui, "FEHLER: KEIN KONTO GEWÄHLT"_cp);
  const std::string& dataPath = t.settings.dataPath;
  bankimport::ImportSources sources(dataPath, t.account.number);
  sources.startSource(file);
  const bankimport::FileRead read = bankimport::readStatementFile(file, nullptr, sources);
  if (read.error) return showImportStatus(t.ui, readErrorText(*read.error));
  if (const auto mismatch = sources.mismatch()) return showImportStatus(t.ui, *mismatch);
  const auto memory = bankimport::readImportMemory(dataPath, t.account.number);
  if (!memory) return toolkit::showStatus(t.ui, files::dosErrorText());
  const bankimport::ImportPlan plan = bankimport::planImport(t.account, *memory, sources);
  if (plan.error) return showImportStatus(t.ui, *plan.error);
  const int added = static_cast<int>(plan.added.size());
  const int skipped = plan.sources.front().present + plan.sources.front().refused;
  const std::string counts =
      std::to_string(added) + " BUCHUNGEN IMPORTIERT, " + std::to_string(skipped) + " ÜBERSPRUNGEN..";
  if (added == 0) return showImportStatus(t.ui, "OK: " + counts);
  if (!toolkit::askYesNo(t.ui, std::to_string(added) + " BUCHUNGEN IMPORTIEREN")) {
    return toolkit::showStatus(t.ui, "FUNKTION IMPORTIEREN ABGEBROCHEN..");
  }
  const std::vector<bankimport::ImportClaim> claims(plan.claims.end() - added, plan.claims.end());
  if (const auto refused = bankimport::applyPlan(t.account, plan)) return showImportStatus(t.ui, *refused);
  account::showBookingsOrClear(t.session);
  if (!bankimport::rememberImported(dataPath, t.account.number, claims)) {
    return toolkit::showStatus(t.ui, files::dosErrorText());
  }
  showImportStatus(t.ui, "OK: " + counts);
}

}  // namespace

// Every file the machine holds, so that one dropped while a window was open
// (which passed its drop event over) is neither lost nor taken for another.
void importDroppedStatement(Talobuch& t) {
  toolkit::PointerHidden hidden(t.ui);
  while (const auto file = t.ui.pc.takeDroppedFile()) importStatement(t, *file);
}

}  // namespace shell
