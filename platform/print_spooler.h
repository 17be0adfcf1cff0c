// Print jobs handed to the system's print spooler through its lp command,
// as text in UTF-8. The spooler is off unless its settings file (LPT1.CFG
// beside the printer spool) switches it on:
//
//   # LPT1.CFG
//   druckdienst = ein     (ein / aus: jobs go to the spooler)
//   drucker = Buero       (lp -d Buero; without it the default printer)
//   spooldatei = aus      (ein / aus: jobs are appended to LPT1.TXT too)
//   befehl = lp           (the spooler command: a name looked up in PATH
//                          or a path)
//
// The command runs with its arguments as a list, never through a shell.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::string_view kSpoolerSettingsName = "LPT1.CFG";

struct SpoolerSettings {
  bool enabled = false;
  std::string command = "lp";
  std::string printer;        // empty: the spooler's default printer
  bool keepSpoolFile = true;  // the spool file gets every job as well
  // How long the spooler may take to read the job and end; one that takes
  // longer is ended, and the job fails as on a printer that is not ready.
  std::chrono::milliseconds timeout{30000};
};

// The settings of the file at path; the defaults (spooler off) when there
// is no file. Lines are "key = value"; "#" starts a comment; keys and the
// words ein/aus (also ja/nein, on/off) are case-insensitive; unknown keys
// and lines are skipped.
SpoolerSettings readSpoolerSettings(const std::string& path);

// The command can be run: a path to an executable file, or a name found as
// one in a directory of PATH.
bool spoolerAvailable(const SpoolerSettings& settings);

// The bytes of a print job (code page 437) as the spooler gets them: in
// UTF-8, without control bytes other than the line ends and form feeds, so
// a control byte in a booking text cannot drive the printer.
std::string spoolerText(std::string_view job);

// Runs "command -s [-d printer] -t title" with the text on its standard
// input. True when the spooler took the whole text and ended with exit code
// 0; false when it cannot be started, stops reading, fails or is not done
// within the timeout (it is then ended with what it started).
bool sendToSpooler(const SpoolerSettings& settings, std::string_view title, std::string_view text);

}  // namespace platform
