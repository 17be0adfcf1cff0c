// The names of the account files: the current file ("Y") and its backup
// ("Z") in the data directory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/cp437.h"

namespace account {

// True when a file name made from the number stays in the data directory:
// at most 10 characters and none of "/", "\", ":" or a control character.
// The name always starts with "Y" or "Z", so it is never "." or "..".
bool isSafeAccountNumber(std::string_view number);

// What the programs show for a number that is not safe.
inline constexpr std::string_view kBadAccountNumberText = "FEHLER: UNGÜLTIGE KONTONUMMER.."_cp;

// The account number a command-line argument (UTF-8) names, in upper case;
// nothing when it is not one: longer than 10 characters, not representable
// in code page 437, or a name that would leave the data directory.
std::optional<std::string> accountNumberOfArgument(std::string_view argument);

// "Y" (or "Z" for the backup), the number padded on the left with "0" to ten
// characters, "." between the 7th and 8th: 12345 gives Y0000012.345. The
// name goes behind the data directory (a program path) in the host's form.
// Nothing for a number that is not safe.
std::optional<std::string> accountFileName(std::string_view dataPath, std::string_view number, bool backup);

// The import memory of the account beside its file, named like it with "I"
// for the first letter (12345: I0000012.345); nothing for a number that is
// not safe.
std::optional<std::string> importMemoryFileName(std::string_view dataPath, std::string_view number);

}  // namespace account
