// The dialog "STAMMDATEN": the master data of the loaded account, edited by
// click or with Ctrl-E and saved to STAMM.DAT.
#pragma once

#include <string_view>

#include "toolkit/ui.h"

namespace settings {

// For the account number (no dialog without one). Leaving with changes
// asks whether to save them; when that save fails the dialog stays open
// with the values, so that nothing typed is lost.
void masterDataDialog(toolkit::Ui& ui, std::string_view accountNumber, std::string_view dataPath);

}  // namespace settings
