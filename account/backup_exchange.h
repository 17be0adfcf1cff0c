// Exchanging an account file with its backup by three renames through
// TEMP.KTO in the data directory: the backup becomes TEMP.KTO, the account
// file the backup, TEMP.KTO the account file. An exchange that ended after
// its second rename (no account file, its bookings under the backup name,
// the old backup under TEMP.KTO) is completed by the next load or exchange.
#pragma once

#include <string_view>

namespace account {

inline constexpr std::string_view kExchangeName = "TEMP.KTO";

// The three renames under the data directory's lock, so that no other
// program writes the files in between. Without an account file nothing is
// renamed (code 2): the backup would stay behind as TEMP.KTO. False after
// the first rename that fails (its DOS code kept); the names reached stay.
bool exchangeWithBackup(std::string_view dataPath, std::string_view number);

// Completes the account's exchange that ended after its second rename: when
// the account file is missing, the backup and TEMP.KTO are there and
// KONTO.LST still lists the account (a deleted account has no entry),
// TEMP.KTO becomes the account file. No other exchange can have made
// TEMP.KTO then: each one's first rename needs the name free. True when it
// did.
bool completeLeftExchange(std::string_view dataPath, std::string_view number);

}  // namespace account
