// The chooser of the load command: the accounts of KONTO.LST, sorted, with
// "[NEU]" for a new account, seven lines at a time.
#pragma once

#include <string>
#include <vector>

#include "account/account_list.h"
#include "account/ui/session.h"

namespace account {

inline constexpr std::string_view kNewAccountEntry = "[NEU]";
// Room of the chooser table, "[NEU]" included; further records of KONTO.LST
// are not offered.
inline constexpr std::size_t kChooserCapacity = 255;

// KONTO.LST of the data directory, sorted, and "[NEU]" as the last entry.
// A KONTO.LST that cannot be read shows the DOS error text and sets
// unreadable.
std::vector<AccountListEntry> readAccountList(Session& s, bool* unreadable = nullptr);
// The order of the chooser: the first five characters of the numbers; a
// number that ends first counts as lower.
bool listsBefore(const AccountListEntry& a, const AccountListEntry& b);
void sortAccountList(std::vector<AccountListEntry>& entries);
// One line of the chooser: number, count, |balance| and sign in 30 characters.
std::string chooserLine(const AccountListEntry& entry);

// The chooser window; an account number, or the abort marker.
std::string chooseAccount(Session& s);

}  // namespace account
