// Moving the account between its file and memory: the load command with the
// chooser, the save command with the number window and the backup rotation,
// and the reload of the current account's file.
#pragma once

#include <string>

#include "account/ui/session.h"

namespace account {

// A load whose save question was answered yes stops when that save fails
// or its save window is left without a number: the account stays.
void loadAccountCommand(Session& s);

enum class SaveOutcome {
  Saved,
  Cancelled,  // nothing to save, or the user cancelled the save window
  NotSaved,   // the save failed or the user kept a file changed on disk: the account is still unsaved
};

// With emptyAfterwards the account is emptied after a successful save. A
// caller that goes on to drop the account (exit, loading another) after
// the user asked for the save stops unless the outcome is Saved.
SaveOutcome saveAccountCommand(Session& s, bool emptyAfterwards);
// Saves the account under its own number, without the save window and
// without rotating the backup: for a step that is about to exchange the
// account file with its backup, which must not be lost.
SaveOutcome saveKeepingBackup(Session& s);
// The save window: the number to save under, or the empty text.
std::string askAccountNumber(Session& s);
void reloadAccount(Session& s);

// The account number in the box at the right end of the title bar and in
// the window's title; the empty number clears both.
void showAccountNumber(toolkit::Ui& ui, std::string_view number);

}  // namespace account
