// The words a user types for the kind of a booking, and the long names of
// the booking type codes.
#pragma once

#include <string>
#include <string_view>

namespace fields {

// The code of a typed word (upper case): a keyword anywhere in it decides,
// the last keyword found in table order wins, "9" when there is none. A
// single character is a code itself when it is "1"-"6" or a marked "A"-"F".
char typeCodeOfWord(std::string_view word);

// "BAR", "EINZUG", ... for a code or its marked form; "UNBEKANNT" otherwise.
std::string_view typeNameOfCode(char code);

}  // namespace fields
