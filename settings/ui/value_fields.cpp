/*
 * Runs the text or date editor on the caller's value and stores what comes back, an empty text
 * included, unless it is the abort marker; the field is then redrawn from the value.
 */
#include "settings/ui/value_fields.h"

#include "fields/line_editor.h"
#include "toolkit/draw.h"

namespace settings {

void editTextValue(toolkit::Ui& ui, const toolkit::Rect& f, int width, std::string& text) {
  const std::string typed = fields::editTextField(ui, f, width, text);
  if (typed != fields::kAbortMarker) text = typed;
  toolkit::drawSunkenField(ui, f, text);
}

void editDateValue(toolkit::Ui& ui, const toolkit::Rect& f, std::string& date) {
  const std::string typed = fields::editDateField(ui, f, 10, date);
  if (typed != fields::kAbortMarker) date = typed;
  toolkit::drawSunkenField(ui, f, date);
}

}  // namespace settings
