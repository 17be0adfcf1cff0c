// The icon list and the 32 x 32 icon buttons.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/ui.h"

namespace toolkit {

// Reads the icon file into ui.icons (file order); false when it cannot be
// opened or a record cannot be read whole.
bool loadIcons(Ui& ui, const std::string& path);

// A raised 32 x 32 button at (x, y) with the picture of the first icon of
// that exact name, or of the last icon when no name is equal.
void drawIcon(Ui& ui, std::string_view name, int x, int y);

}  // namespace toolkit
