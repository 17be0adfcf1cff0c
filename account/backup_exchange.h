// Exchanging an account file with its backup through TEMP.KTO in the data
// directory: the backup becomes TEMP.KTO, the account file the backup,
// TEMP.KTO the account file. Where the file system has hard links, TEMP.KTO
// is first a second name of the backup and the account file is renamed over
// the backup, so that every moment leaves the names in a state the next load
// or exchange puts right: TEMP.KTO with a second name is removed (the
// exchange undone); no account file, its bookings under the backup name and
// the old backup under TEMP.KTO is completed.
#pragma once

#include <string_view>

namespace account {

inline constexpr std::string_view kExchangeName = "TEMP.KTO";

// The steps under the data directory's lock, so that no other program
// writes the files in between. Without an account file nothing is renamed
// (code 2): the backup would stay behind as TEMP.KTO. False after the first
// step that fails (its DOS code kept); the names reached stay, but a second
// name TEMP.KTO is removed again.
bool exchangeWithBackup(std::string_view dataPath, std::string_view number);

// Puts right an exchange that ended halfway. A TEMP.KTO that is a second
// name of a file (an exchange ended after its first step, whichever
// account's: under the lock no exchange is running) is removed; the file
// keeps its other name. Then, when the account file is missing, the backup
// and TEMP.KTO are there and KONTO.LST still lists the account (a deleted
// account has no entry), TEMP.KTO becomes the account file. No other
// exchange can have made that TEMP.KTO: each one's first step needs the name
// free. True when the account file was made.
bool completeLeftExchange(std::string_view dataPath, std::string_view number);

}  // namespace account
