// The line editor every typed text goes through, and the field editors on
// top of it. The editor reads the keyboard itself and ignores the mouse.
#pragma once

#include <string>
#include <string_view>

#include "text/line_editor_keys.h"
#include "toolkit/rect.h"
#include "toolkit/ui.h"

namespace fields {

// Edits a line of at most width characters at the graphics pen position.
// Returns the accepted text, or the abort marker on Esc; a text the kind
// does not accept restarts the edit from the initial text.
std::string editLine(toolkit::Ui& ui, int width, FieldKind kind, std::string_view initial);

// The field editors: each draws a sunken black field on the rectangle and
// edits 5 pixels right of and below its top-left corner.
std::string editTextField(toolkit::Ui& ui, const toolkit::Rect& r, int width, std::string_view initial,
                          FieldKind kind = FieldKind::Text);
// A booking-type word, returned as its one-character code.
std::string editTypeField(toolkit::Ui& ui, const toolkit::Rect& r, std::string_view initial);
// The value of an accepted amount text: digits with at most one point,
// which may also stand first or last (".5" is 0.5, "5." is 5); 0 for the
// empty text.
double decimalValue(const std::string& text);
// An amount: -1 on Esc, 0 for an empty text, otherwise the value typed.
double editAmountField(toolkit::Ui& ui, const toolkit::Rect& r, int width, double initial);
std::string editDateField(toolkit::Ui& ui, const toolkit::Rect& r, int width, std::string_view initial);

// The free-character counter and the INSERT indicator at the right end of
// the status line.
void drawInsertIndicator(toolkit::Ui& ui, std::string_view counter, bool insert);

}  // namespace fields
