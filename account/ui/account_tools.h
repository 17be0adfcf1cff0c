// The window "TOOLS": deleting the loaded account's files, deleting its
// backup and exchanging the account file with its backup.
#pragma once

#include <functional>
#include <string_view>

#include "account/account_list.h"
#include "account/ui/session.h"

namespace account {

// Takes an account's master data out of its file; the tools are handed it
// by the program, which owns the master data.
using MasterDataRemoval = std::function<ListRemoval(std::string_view dataPath, std::string_view number)>;

void toolsCommand(Session& s, const MasterDataRemoval& removeMasterData);

// Deletes the account file and takes the account out of KONTO.LST and the
// master data; the bookings in memory stay, so a save writes them again.
void deleteAccountFiles(Session& s, const MasterDataRemoval& removeMasterData);
void deleteBackupFile(Session& s);
// Exchanges the account file and its backup by renaming them through
// TEMP.KTO, then reloads the account. A changed account is offered for
// saving into its file first, the backup left alone; a failed save stops
// the exchange. An exchange of the account left halfway is completed
// instead.
void swapWithBackup(Session& s);

}  // namespace account
