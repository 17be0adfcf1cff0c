// The settings dialog "EINSTELLUNGEN": the six options, the data directory
// and saving both, with the palette, to TALOBUCH.CFG.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "settings/settings.h"
#include "toolkit/ui.h"

namespace settings {

// Writes the settings to TALOBUCH.CFG in the settings directory and reports
// "OK: EINSTELLUNG GESPEICHERT" or the DOS error text on the status line.
void saveSettings(toolkit::Ui& ui, const Settings& settings, std::string_view settingsDirectory);

// Edits the data directory in its field of the dialog. A directory that does
// not exist is created when the user agrees; otherwise the data directory
// becomes defaultDataDirectory (the program folder itself for a program
// folder). A data directory too long for the field, or one with characters
// outside code page 437, is not shown in it for editing: the field starts
// empty, and Enter on the empty field keeps it.
void editDataPath(toolkit::Ui& ui, Settings& settings, std::string_view defaultDataDirectory);

// The dialog; it saves TALOBUCH.CFG in settingsDirectory. On leaving it runs
// showBalance, which redraws the balance of the main screen as the option
// "KONTONSTAND ANZEIGEN" now asks.
void settingsDialog(toolkit::Ui& ui, Settings& settings, std::string_view settingsDirectory,
                    std::string_view defaultDataDirectory, const std::function<void()>& showBalance);

}  // namespace settings
