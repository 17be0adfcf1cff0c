/*
 * Thin wrappers that pass the toolkit's mouse calls to the driver object in ui.pc, reducing button
 * states and release counts to their low byte.
 */
#include "toolkit/mouse_ops.h"

namespace toolkit {

bool mouseReset(Ui& ui) { return ui.pc.mouse.reset(); }
void mouseShow(Ui& ui) { ui.pc.mouse.show(); }
void mouseHide(Ui& ui) { ui.pc.mouse.hide(); }
int mouseButtons(Ui& ui) { return ui.pc.mouse.buttons() & 0xFF; }
int mouseX(Ui& ui) { return ui.pc.mouse.x(); }
int mouseY(Ui& ui) { return ui.pc.mouse.y(); }

bool mouseInside(Ui& ui, const Rect& r) {
  auto& m = ui.pc.mouse;
  if (!m.present()) return false;
  const auto x = static_cast<unsigned>(m.x()), y = static_cast<unsigned>(m.y());
  // Both sides are compared as unsigned, so a negative left or top edge turns into a huge number
  // and no pointer position on the screen matches.
  return static_cast<unsigned>(r.x1) <= x && x <= static_cast<unsigned>(r.x2) && static_cast<unsigned>(r.y1) <= y &&
         y <= static_cast<unsigned>(r.y2);
}

void mouseSetRange(Ui& ui, const Rect& r) {
  ui.pc.mouse.setHorizontalRange(r.x1, r.x2);
  ui.pc.mouse.setVerticalRange(r.y1, r.y2);
}

int mouseReleases(Ui& ui, int button) { return ui.pc.mouse.releases(button) & 0xFF; }

}  // namespace toolkit
