// Amounts as the screens and printouts show them.
#pragma once

#include <string>

namespace records {

// Fixed point with two decimals, right-aligned in width characters with
// leading blanks; wider when the number needs it. 1234.5 gives "  1234.50".
// A value that rounds to zero shows as "0.00", never "-0.00".
std::string amountText(double amount, int width = 9);

// The same for a field on the screen with room for room characters (at
// least width): an amount that does not fit shows as width "*", never as
// another number.
std::string amountTextWithin(double amount, int width, int room);
inline std::string amountTextWithin(double amount, int width = 9) { return amountTextWithin(amount, width, width); }

}  // namespace records
