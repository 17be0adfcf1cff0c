/*
 * Asks ui.pc for the date on each call, so a redraw picks up a new day.
 */
#include "fields/date_panel.h"

#include <string>

#include "text/date.h"
#include "toolkit/draw.h"

namespace fields {

void drawDatePanel(toolkit::Ui& ui) {
  using namespace toolkit;
  drawRaisedLabel(ui, {500, 460, 639, 479}, "DATUM " + todayText(ui.pc.today()));
}

}  // namespace fields
