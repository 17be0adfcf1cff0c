// Editing a text or a date value of a dialog in its field: Esc keeps the
// value, and the field shows the value afterwards.
#pragma once

#include <string>

#include "toolkit/rect.h"
#include "toolkit/ui.h"

namespace settings {

void editTextValue(toolkit::Ui& ui, const toolkit::Rect& f, int width, std::string& text);
void editDateValue(toolkit::Ui& ui, const toolkit::Rect& f, std::string& date);

}  // namespace settings
