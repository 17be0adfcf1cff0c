// The yes/no question that precedes a change of data.
#pragma once

#include <string_view>

#include "toolkit/ui.h"

namespace toolkit {

// Asks the question in a small modal window; true for yes. Returns with the
// pointer hidden and the screen under the window restored.
bool askYesNo(Ui& ui, std::string_view question);

}  // namespace toolkit
