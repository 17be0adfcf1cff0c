// The sort key of a stored date: year * 13 + month, plus day * 0.02.
#pragma once

#include <string_view>

namespace account {

// 0 for an empty date; a part that is not a number counts as 0. Year * 13 +
// month is taken modulo 65536 and the day part uses the stored constant
// 0.02; both steps are rounded to real48, as the original arithmetic was.
double dateKey(std::string_view date);

}  // namespace account
