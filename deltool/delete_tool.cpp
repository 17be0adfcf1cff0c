#include "deltool/delete_tool.h"

#include <cstdint>
#include <optional>

#include "account/account_files.h"
#include "account/account_list.h"
#include "fields/text.h"
#include "files/dos_error.h"
#include "files/file_services.h"
#include "files/record_file.h"
#include "files/safe_write.h"
#include "platform/cp437.h"
#include "records/record_fields.h"
#include "settings/master_data.h"
#include "settings/settings.h"

namespace deltool {

namespace {

constexpr std::string_view kHelpFileName = "HELP.LST";

enum class Removal { Done, Failed, HelpFileNotCreated };

// Copies every record of the list file except those of the account to
// HELP.LST, and only when HELP.LST is complete and on the disk puts it in
// the list file's place. Until then the list file is untouched, and the
// "OK: Eintrag" lines are written only once the entries are really gone.
Removal removeFromList(const std::string& workDir, std::string_view listName, std::size_t recordSize,
                       const std::string& number, platform::Terminal& terminal) {
  const std::string helpPath = workDir + std::string(kHelpFileName);
  const std::string listPath = workDir + std::string(listName);
  files::RecordFile help(recordSize);
  if (!help.create(helpPath)) return Removal::HelpFileNotCreated;
  files::RecordFile list(recordSize);
  if (!list.openRead(listPath)) return Removal::Failed;

  const long records = list.sizeInRecords();
  if (records < 0) return Removal::Failed;
  int removed = 0;
  std::vector<std::uint8_t> record(recordSize);
  for (long i = 0; i < records; ++i) {
    if (!list.read(record)) return Removal::Failed;
    records::RecordReader in(record);
    if (in.string(10) == number) {
      ++removed;
    } else if (!help.write(record)) {
      return Removal::Failed;
    }
  }
  list.close();
  if (!help.sync() || !help.close() || !files::replaceFileWith(helpPath, listPath)) return Removal::Failed;
  for (int i = 0; i < removed; ++i) {
    terminal.writeLine("OK: Eintrag " + number + " aus " + std::string(listName) + " entfernt..");
  }
  return Removal::Done;
}

// The account number of the argument, or nothing when it is not one: longer
// than 10 characters, not representable in code page 437, or a name that
// would leave the data directory.
std::optional<std::string> accountNumberOf(const std::string& argument) {
  const std::string text = cp437::fromUtf8(argument);
  if (cp437::toUtf8(text) != argument || !account::isSafeAccountNumber(text)) return std::nullopt;
  return fields::toUpperText(text);
}

}  // namespace

int runDeleteTool(const std::vector<std::string>& arguments, std::string_view programDirectory,
                  platform::Terminal& terminal) {
  const auto number = accountNumberOf(arguments.empty() ? std::string() : arguments[0]);
  if (!number) {
    terminal.writeLine("FEHLER: Ungültige Kontonummer.."_cp);
    terminal.writeLine("FEHLER: Ungültiger Parameter.."_cp);
    return 0;
  }

  settings::Settings settings;
  settings.dataPath = programDirectory;
  settings::loadSettings(settings, programDirectory);
  const std::string workDir = settings.dataPath;

  if (number->empty()) {
    terminal.writeLine("TALOWEG - Löschen eines Kontos mit Eintrag, Stammdaten, Kontodatei und Backup"_cp);
    terminal.writeLine("Syntax: TALOWEG [Kontonummer]");
    terminal.writeLine();
    return 0;
  }

  const std::pair<std::string_view, std::size_t> lists[] = {
      {account::kAccountListName, account::AccountListEntry::kSize},
      {settings::kMasterDataFileName, settings::MasterData::kSize},
  };
  for (const auto& [name, recordSize] : lists) {
    const Removal result = removeFromList(workDir, name, recordSize, *number, terminal);
    if (result != Removal::Done) terminal.writeLine(files::dosErrorText());
    if (result == Removal::HelpFileNotCreated) return 0;
  }

  if (files::deleteFile(*account::accountFileName(workDir, *number, false))) {
    terminal.writeLine("OK: " + *number + std::string(" gelöscht.."_cp));
  } else {
    terminal.writeLine(files::dosErrorText());
  }
  if (files::deleteFile(*account::accountFileName(workDir, *number, true))) {
    terminal.writeLine("OK: Backup " + *number + std::string(" gelöscht.."_cp));
  }
  return 0;
}

}  // namespace deltool
