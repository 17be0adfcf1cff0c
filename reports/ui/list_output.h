// The list output "LISTE": the bookings that pass the filter eight lines at
// a time, with their count and net total, marking single bookings or all of
// them, and printing the list.
#pragma once

#include "account/ui/session.h"
#include "settings/filter_settings.h"

namespace reports {

void listOutputWindow(account::Session& s, const settings::FilterSettings& filter, bool filterActive);

}  // namespace reports
