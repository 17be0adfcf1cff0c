// The list of bookings that pass the filter: the selection, its lines on the
// screen, its net total and the lines of the printed list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "account/account.h"
#include "settings/filter_settings.h"

namespace reports {

// The matching bookings of the account, in list order; they refer to the
// account's own bookings.
using Selection = std::vector<const account::Booking*>;

Selection buildSelection(const account::Account& account, const settings::FilterSettings& filter, bool active);

// The 50-character screen line: DD.MM.YY, the text from column 10, the
// amount in columns 41-49 and the sign in column 50.
std::string listLine(const account::Booking& booking);

// Credits less debits over the selection as |total| in 9 columns and " -"
// or " +".
std::string netTotalText(const Selection& selection);

// The list window shows eight lines of the selection at a time.
inline constexpr int kListLines = 8;

// The line a click at pointer row y stands for: 1-8, or 0 when none.
int listLineAt(int y, int size);

// The printed list, without line ends.
std::vector<std::string> listPrintLines(const account::Account& account, const Selection& selection,
                                        const settings::FilterSettings& filter, bool active, std::string_view today);

}  // namespace reports
