/*
 * Deletes an account step by step: the argument becomes an account number, the settings give the
 * data directory, then the entries in the account list and the master data go, and last the
 * account file, its backup and its import memory. Outcomes are reported as terminal lines, not
 * through the exit code. Terminal text is in code page 437, so UTF-8 literals with umlauts are
 * converted first.
 */
#include "deltool/delete_tool.h"

#include "account/account_files.h"
#include "account/account_list.h"
#include "deltool/entry.h"
#include "files/dos_error.h"
#include "files/safe_write.h"
#include "platform/cp437.h"
#include "settings/master_data.h"
#include "settings/settings.h"

namespace deltool {

namespace {

// Kept in UTF-8, as the launcher's summary uses it too; runDeleteTool converts it before writing.
constexpr std::string_view kTitle = "TALOWEG - Löschen eines Kontos mit Eintrag, Stammdaten, Kontodatei und Backup";

// Writes one "OK: Eintrag" line per removed record; false when the tool
// must stop at once.
bool reportRemoval(const account::ListRemoval& removal, std::string_view listName, const std::string& number,
                   platform::Terminal& terminal) {
  if (removal.status != account::ListRemoval::Done) {
    terminal.writeLine(files::dosErrorText());
    // Only a scratch file that could not be created stops the tool; after another failure the
    // error is shown and the next step still runs.
    return removal.status != account::ListRemoval::ScratchNotCreated;
  }
  for (int i = 0; i < removal.removed; ++i) {
    terminal.writeLine("OK: Eintrag " + number + " aus " + std::string(listName) + " entfernt..");
  }
  return true;
}

}  // namespace

int runDeleteTool(const std::vector<std::string>& arguments, std::string_view settingsDirectory,
                  std::string_view defaultDataDirectory, platform::Terminal& terminal) {
  const auto number = account::accountNumberOfArgument(arguments.empty() ? std::string() : arguments[0]);
  if (!number) {
    terminal.writeLine("FEHLER: Ungültige Kontonummer.."_cp);
    terminal.writeLine("FEHLER: Ungültiger Parameter.."_cp);
    return 0;
  }

  const std::string workDir = settings::dataDirectoryOf(settingsDirectory, defaultDataDirectory);

  // An empty number is not an error: it asks for the syntax, while an invalid one has already
  // returned above.
  if (number->empty()) {
    terminal.writeLine(cp437::fromUtf8(kTitle));
    terminal.writeLine("Syntax: TALOWEG [Kontonummer]");
    terminal.writeLine();
    return 0;
  }

  // The || keeps the order: when the account list stops the tool, the master data is not touched,
  // and in either case the files stay.
  if (!reportRemoval(account::removeAccountListEntry(workDir, *number), account::kAccountListName, *number, terminal) ||
      !reportRemoval(settings::removeMasterData(workDir, *number), settings::kMasterDataFileName, *number, terminal)) {
    return 0;
  }

  if (files::deleteFileLocked(*account::accountFileName(workDir, *number, false))) {
    terminal.writeLine("OK: " + *number + std::string(" gelöscht.."_cp));
  } else {
    terminal.writeLine(files::dosErrorText());
  }
  // Unlike with the account file, a backup that cannot be deleted, for instance because there is
  // none, gives no line.
  if (files::deleteFileLocked(*account::accountFileName(workDir, *number, true))) {
    terminal.writeLine("OK: Backup " + *number + std::string(" gelöscht.."_cp));
  }
  // What was imported goes with the account, so a new account of the number starts without it.
  files::deleteFileLocked(*account::importMemoryFileName(workDir, *number));
  return 0;
}

const platform::CommandProgram kTalowegEntry{
    .name = "TALOWEG",
    .summary = kTitle,
    .usage = "Aufruf: TALOWEG [--help | --version] [Kontonummer]",
    .run = [](const std::vector<std::string>& arguments, const platform::ProgramPlaces& places) {
      platform::Terminal terminal;
      return runDeleteTool(arguments, places.settingsDirectory, places.dataDirectory, terminal);
    }};

}  // namespace deltool
