/*
 * Swaps an account file and its backup by changing names, without copying contents, and finishes a
 * swap that stopped before its last rename. Both functions work out the two names, take the lock
 * and only then look at the files, so their tests still hold when the renames follow. The old
 * backup waits under the temporary name until the account's name is free for it.
 */
#include "account/backup_exchange.h"

#include <algorithm>
#include <string>

#include "account/account_files.h"
#include "account/account_list.h"
#include "files/dos_error.h"
#include "files/file_services.h"
#include "files/host_path.h"
#include "files/safe_write.h"

namespace account {

namespace {

std::string exchangePath(std::string_view dataPath) { return std::string(dataPath) + std::string(kExchangeName); }

bool exists(const std::string& path) { return files::fileExists(path, files::kAllAttributes); }

// Without a list file the answer is false; a list that can be read only in part is searched as far
// as it was read.
bool isListed(std::string_view dataPath, std::string_view number) {
  const auto entries = readAccountListFile(dataPath, kMaxListRecords);
  return entries && std::any_of(entries->begin(), entries->end(),
                                [&](const AccountListEntry& e) { return e.accountNumber == number; });
}

}  // namespace

bool exchangeWithBackup(std::string_view dataPath, std::string_view number) {
  const auto current = accountFileName(dataPath, number, false);
  const auto backup = accountFileName(dataPath, number, true);
  if (!current || !backup) return files::failWith(files::dos::kFileNotFound);
  const auto lock = files::FileLock::acquire(*current);
  if (!lock) return false;
  if (!exists(*current)) return files::failWith(files::dos::kFileNotFound);
  const std::string temporary = exchangePath(dataPath);
  if (files::sameFile(*current, *backup)) return true;  // two names of one file: nothing to exchange
  switch (files::linkFile(*backup, temporary)) {
    case files::LinkResult::Linked:
      if (!files::renameReplacing(*current, *backup)) {
        // The code is kept before the clean-up, so that the caller gets the reason for the failed
        // rename.
        const int code = files::lastDosError();
        files::removeSecondName(temporary);
        return files::failWith(code);
      }
      break;
    case files::LinkResult::Unsupported:
      if (!files::renameFile(*backup, temporary) || !files::renameFile(*current, *backup)) return false;
      break;
    case files::LinkResult::Failed: return false;
  }
  // The old backup now has only the temporary name. If this rename fails, completeLeftExchange can
  // still do it later.
  return files::renameFile(temporary, *current);
}

bool completeLeftExchange(std::string_view dataPath, std::string_view number) {
  const auto current = accountFileName(dataPath, number, false);
  const auto backup = accountFileName(dataPath, number, true);
  if (!current || !backup) return false;
  const auto lock = files::FileLock::acquire(*current);
  if (!lock) return false;
  const std::string temporary = exchangePath(dataPath);
  files::removeSecondName(temporary);
  // The tests run from left to right with the rename last, so nothing moves unless all of them
  // hold.
  return !exists(*current) && exists(*backup) && exists(temporary) && isListed(dataPath, number) &&
         files::renameFile(temporary, *current);
}

}  // namespace account
