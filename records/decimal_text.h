// Doubles as decimal text and back, in the C locale whatever the user's
// locale says.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace records {

// The value with that many digits after the point, as printf's "%.*f".
std::string fixedDecimals(double value, int decimals);

// The value of the number the text starts with (digits with an optional
// point and minus sign); none when it starts with none.
std::optional<double> decimalValue(std::string_view text);

}  // namespace records
