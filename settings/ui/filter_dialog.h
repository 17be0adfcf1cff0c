// The filter dialog "FILTER", loading and saving TALOBUCH.FLR from it, and
// the filter switch with its icon and messages.
#pragma once

#include <string_view>

#include "settings/filter_settings.h"
#include "toolkit/ui.h"

namespace settings {

enum class FilterSwitchMode { Toggle = 0, On = 1, Off = 2 };

// Sets the defaults; nothing is shown.
void resetFilter(FilterSettings& filter);

// Applies the mode to the switch, then shows its state on the switch icon
// and the status line ("FILTER IST AKTIV" / "FILTER IST INAKTIV").
void setFilterSwitch(toolkit::Ui& ui, bool& active, FilterSwitchMode mode);

// Reads TALOBUCH.FLR of the settings directory into the filter and shows the
// values; "OK: FILTER GELADEN" or the DOS error text, and then the values
// stay as they were.
void loadFilter(toolkit::Ui& ui, FilterSettings& filter, std::string_view settingsDirectory);
// Writes the filter to TALOBUCH.FLR; "OK: FILTER GESPEICHERT" or the DOS
// error text, and then the old file stays as it was.
void saveFilter(toolkit::Ui& ui, const FilterSettings& filter, std::string_view settingsDirectory);

// Redraws the seven value fields of the open dialog.
void showFilterValues(toolkit::Ui& ui, const FilterSettings& filter);

// The dialog; it never changes the switch.
void filterDialog(toolkit::Ui& ui, FilterSettings& filter, std::string_view settingsDirectory);

}  // namespace settings
