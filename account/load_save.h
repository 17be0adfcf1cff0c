// Moving the account between its file and memory: the load command with the
// chooser, the save command with the number window and the backup rotation,
// and the reload of the current account's file.
#pragma once

#include <string>

#include "account/session.h"

namespace account {

void loadAccountCommand(Session& s);
// With emptyAfterwards the account is emptied after a successful save.
void saveAccountCommand(Session& s, bool emptyAfterwards);
// The save window: the number to save under, or the empty text.
std::string askAccountNumber(Session& s);
void reloadAccount(Session& s);

// The account number in the box at the right end of the title bar; the
// empty number clears the box.
void showAccountNumber(toolkit::Ui& ui, std::string_view number);

}  // namespace account
