/*
 * Runs one command from the command line to its exit code. The arguments are parsed into a
 * request, the data directory is settled and checked, and the command's writer then streams to the
 * output. What the writer reports about its file is turned into a message and a code afterwards,
 * and a final flush shows whether the output arrived. Import branches off earlier, since it
 * reports its own failures. Data and messages use separate channels, so redirected output holds no
 * error text.
 */
#include "export/export_tool.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <optional>

#include "account/account_files.h"
#include "account/account_list.h"
#include "export/account_export.h"
#include "export/entry.h"
#include "export/journal.h"
#include "export/statement_import.h"
#include "files/dos_error.h"
#include "files/file_services.h"
#include "files/host_path.h"
#include "platform/backend.h"
#include "platform/cp437.h"
#include "settings/settings.h"
#include "text/date.h"

namespace exporter {

namespace {

constexpr std::string_view kUsage =
    "Aufruf:\n"
    "  TALO [--data VERZEICHNIS] list\n"
    "      Konten des Datenverzeichnisses aus KONTO.LST mit Zahl der Buchungen\n"
    "      und Saldo beim letzten Speichern\n"
    "  TALO [--data VERZEICHNIS] csv [--excel] KONTONUMMER\n"
    "      das Konto als CSV (RFC 4180, UTF-8, Kopfzeile, laufender Saldo);\n"
    "      --excel: mit \";\" und Dezimalkomma für deutsche Tabellenkalkulationen\n"
    "  TALO [--data VERZEICHNIS] statement KONTONUMMER\n"
    "      das Konto als Kontoauszug in Textform (UTF-8)\n"
    "  TALO [--data VERZEICHNIS] journal KONTONUMMER\n"
    "      das Konto als Journal für ledger und hledger, mit dem Saldo nach\n"
    "      jeder Buchung\n"
    "  TALO [--data VERZEICHNIS] import KONTONUMMER DATEI... [--dry-run]\n"
    "                                   [--rules REGELDATEI]\n"
    "      Kontoauszüge der Bank (camt.052/053/054, MT940, CSV) in das Konto\n"
    "      übernehmen; --dry-run zeigt nur, was dazukäme; --rules beschreibt\n"
    "      eine CSV-Datei, deren Spalten nicht erkannt werden\n"
    "  TALO --help | --version\n"
    "\n"
    "Die Ausgabe geht auf die Standardausgabe. Ohne --data gilt das\n"
    "Datenverzeichnis aus TALOBUCH.CFG. Nur import ändert Dateien.\n"
    "Rückgabewert: 0 in Ordnung, 1 Fehler in den Daten, 2 falscher Aufruf.\n";

// The words and options of one call, not yet checked against the disk. parse refuses options that
// do not belong to the command, so a set flag can be relied on to fit it.
struct Request {
  enum Command { List, Csv, Statement, Journal, Import } command = List;
  bool excel = false;
  bool dryRun = false;
  std::optional<std::string> rules;          // as given (UTF-8)
  std::vector<std::string> files;            // as given (UTF-8)
  std::optional<std::string> dataDirectory;  // as given (UTF-8)
  std::string account;                       // as given (UTF-8)
};

// The request of the command line, or nothing when it is not one.
std::optional<Request> parse(const std::vector<std::string>& arguments) {
  Request request;
  std::vector<std::string> words;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    // Options may stand before, between or after the words, and a repeated one overrides the
    // earlier value. --rules and --data take the next argument whatever it looks like; as the last
    // argument they have no value, fall through to the "-" test and make the call invalid.
    if (a == "--excel") {
      request.excel = true;
    } else if (a == "--dry-run") {
      request.dryRun = true;
    } else if (a == "--rules" && i + 1 < arguments.size()) {
      request.rules = arguments[++i];
    } else if (a == "--data" && i + 1 < arguments.size()) {
      request.dataDirectory = arguments[++i];
    } else if (a.starts_with("--data=")) {
      // Seven characters are the length of "--data=". An empty rest is stored here and refused at
      // the end.
      request.dataDirectory = a.substr(7);
    } else if (a.starts_with("-") && a != "-") {
      // Unknown options are refused rather than taken for an account number or file. A lone "-"
      // counts as a word.
      return std::nullopt;
    } else {
      words.push_back(a);
    }
  }
  // Options alone name no command.
  if (words.empty()) return std::nullopt;
  // Word counts are exact for the export commands, so "list 123" or "csv 1 2" is a wrong call
  // instead of having words silently ignored.
  if (words[0] == "list" && words.size() == 1 && !request.excel) {
    request.command = Request::List;
  } else if ((words[0] == "csv" || words[0] == "statement" || words[0] == "journal") && words.size() == 2) {
    request.command = words[0] == "csv" ? Request::Csv : words[0] == "journal" ? Request::Journal : Request::Statement;
    // The three commands share this branch, but --excel has a meaning for csv only.
    if (request.command != Request::Csv && request.excel) return std::nullopt;
    request.account = words[1];
  } else if (words[0] == "import" && words.size() >= 3 && !request.excel) {
    request.command = Request::Import;
    request.account = words[1];
    // The first two words are the command and the account; what follows are the bank files, at
    // least one because of the count above.
    request.files.assign(words.begin() + 2, words.end());
  } else {
    return std::nullopt;
  }
  // --dry-run and --rules are refused elsewhere, so nobody takes them to have had an effect on an
  // export.
  if (request.command != Request::Import && (request.dryRun || request.rules)) return std::nullopt;
  // An empty directory, as from "--data=", is an error and does not fall back to the configured
  // one.
  if (request.dataDirectory && request.dataDirectory->empty()) return std::nullopt;
  return request;
}

// For texts written as UTF-8 literals in this source. Parts already in code page 437 must go to
// writeLine directly, or they would be converted twice.
void writeMessage(platform::Terminal& messages, std::string_view utf8) { messages.writeLine(cp437::fromUtf8(utf8)); }

// The data directory as a program path: the one given as it is, or the one
// of TALOBUCH.CFG.
std::string dataDirectoryOf(const Request& request, const ToolPlaces& places) {
  // The settings are consulted only without --data, so an explicit directory works whatever they
  // contain.
  if (!request.dataDirectory) return settings::dataDirectoryOf(places.settingsDirectory, places.defaultDataDirectory);
  // The separator at the end is needed because file names are appended directly to this path.
  return files::withDirectorySeparator(*request.dataDirectory);
}

// The message for a file that could not be read; name is the file's name in
// the data directory.
int reportFileFailure(const FileRead& read, std::string_view name, platform::Terminal& messages) {
  // name is joined into UTF-8 messages, so callers pass it in UTF-8.
  const std::string file(name);
  switch (read.status) {
    // Success gives kExitOk without a message, which lets the caller pass on every result unseen.
    case FileRead::Done: return kExitOk;
    case FileRead::NotFound: writeMessage(messages, "FEHLER: " + file + " nicht gefunden.."); break;
    case FileRead::NotAFile: writeMessage(messages, "FEHLER: " + file + " ist keine Datei.."); break;
    case FileRead::Malformed:
      writeMessage(messages, "FEHLER: " + file + " ist beschädigt: " + std::to_string(read.size) +
                                 " Bytes sind keine ganze Zahl von Einträgen..");
      break;
    case FileRead::Unreadable:
      // The DOS error text is appended after the conversion, not passed through it. It describes
      // the last error, so no other file access may come between the failed read and this call.
      messages.writeLine(cp437::fromUtf8("FEHLER: " + file + " nicht lesbar: ") + files::dosErrorText());
      break;
  }
  return kExitDataError;
}

}  // namespace

int runExportTool(const std::vector<std::string>& arguments, const ToolPlaces& places, std::string_view today,
                  std::ostream& out, platform::Terminal& messages) {
  const auto request = parse(arguments);
  if (!request) {
    writeMessage(messages, "FEHLER: Ungültiger Aufruf..");
    // The last line feed of the usage text is cut off because writeLine ends the line itself.
    writeMessage(messages, kUsage.substr(0, kUsage.size() - 1));
    return kExitUsage;
  }

  const std::string dataPath = dataDirectoryOf(*request, places);
  // Checked before any command runs, so a mistyped directory is reported as such and not as a
  // missing account.
  if (!files::directoryExists(dataPath)) {
    messages.writeLine(cp437::fromUtf8("FEHLER: Datenverzeichnis ") + cp437::fromUtf8Shown(dataPath) +
                       " nicht gefunden..");
    return kExitDataError;
  }

  FileRead read;
  std::string fileName;
  std::string number;
  if (request->command == Request::List) {
    fileName = cp437::toUtf8(account::kAccountListName);
    read = writeAccountList(dataPath, out);
  } else {
    const auto valid = account::accountNumberOfArgument(request->account);
    // An empty number is refused as well as an invalid one. Both count as a wrong call, exit code
    // 2, not as a data error.
    if (!valid || valid->empty()) {
      writeMessage(messages, "FEHLER: Ungültige Kontonummer..");
      return kExitUsage;
    }
    number = *valid;
    if (request->command == Request::Import) {
      const int code = runImport({number, request->files, request->rules, request->dryRun}, dataPath, out, messages);
      // A failed flush replaces the import's own code, even a successful one, because its report
      // did not reach the reader.
      if (!out.flush()) {
        writeMessage(messages, "FEHLER: Die Ausgabe konnte nicht geschrieben werden..");
        return kExitDataError;
      }
      return code;
    }
    // The result is used without a test, which relies on the number having passed the check above.
    const std::string path = *account::accountFileName(dataPath, number, false);
    // The path starts with dataPath, so cutting that length leaves the bare file name for
    // messages.
    fileName = path.substr(dataPath.size());
    // Stays 0 unless writeJournal meets a date it cannot use; bookings are counted from 1.
    int badBooking = 0;
    switch (request->command) {
      case Request::Csv: read = writeCsv(path, request->excel ? kSpreadsheetCsv : kPlainCsv, out); break;
      case Request::Journal: read = writeJournal(path, number, out, badBooking); break;
      default: read = writeStatement(path, number, today, out); break;
    }
    // Must come before the status check: writeJournal returns Malformed here too, and the general
    // message would wrongly blame the file's length.
    if (badBooking > 0) {
      writeMessage(messages,
                   "FEHLER: Buchung " + std::to_string(badBooking) + " in " + fileName + " hat kein gültiges Datum..");
      return kExitDataError;
    }
  }
  // For an account the message names the number the user typed as well as the file. A missing
  // KONTO.LST takes the general message below.
  if (read.status == FileRead::NotFound && request->command != Request::List) {
    messages.writeLine("FEHLER: Konto " + number + " nicht gefunden (keine Kontodatei " + cp437::fromUtf8(fileName) +
                       ")..");
    return kExitDataError;
  }
  if (const int code = reportFileFailure(read, fileName, messages); code != kExitOk) return code;
  // The writers do not test the stream themselves. A failed write leaves it in a failed state, so
  // this one test also catches errors from earlier blocks.
  if (!out.flush()) {
    writeMessage(messages, "FEHLER: Die Ausgabe konnte nicht geschrieben werden..");
    return kExitDataError;
  }
  return kExitOk;
}

const platform::CommandProgram kTaloEntry{
    .name = "TALO",
    .summary = "TALO - Konten ausgeben (CSV, Auszug, Journal), Kontoauszüge der Bank übernehmen",
    .usage = kUsage,
    .checksItsOptions = true,
    .run = [](const std::vector<std::string>& arguments, const platform::ProgramPlaces& places) {
      // Has to happen before the first output on std::cout. Messages go through stderr, so the two
      // need no common buffering.
      std::ios::sync_with_stdio(false);
      // The terminal is told whether stderr is a real one, independently of where standard output
      // goes.
      platform::Terminal messages([](std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); },
                                  isatty(STDERR_FILENO) != 0);
      platform::SystemClock clock;
      return runExportTool(arguments, {places.settingsDirectory, places.dataDirectory},
                           fields::todayText(clock.today()), std::cout, messages);
    }};

}  // namespace exporter
