#include "toolkit/mouse_ops.h"

namespace toolkit {

bool mouseReset(Ui& ui) { return ui.pc.mouse.reset(); }
void mouseShow(Ui& ui) { ui.pc.mouse.show(); }
void mouseHide(Ui& ui) { ui.pc.mouse.hide(); }
int mouseButtons(Ui& ui) { return ui.pc.mouse.buttons() & 0xFF; }
int mouseX(Ui& ui) { return ui.pc.mouse.x(); }
int mouseY(Ui& ui) { return ui.pc.mouse.y(); }

bool mouseInside(Ui& ui, int x1, int y1, int x2, int y2) {
  auto& m = ui.pc.mouse;
  if (!m.present()) return false;
  const auto x = static_cast<unsigned>(m.x()), y = static_cast<unsigned>(m.y());
  return static_cast<unsigned>(x1) <= x && x <= static_cast<unsigned>(x2) && static_cast<unsigned>(y1) <= y &&
         y <= static_cast<unsigned>(y2);
}

void mouseSetRange(Ui& ui, int x1, int y1, int x2, int y2) {
  ui.pc.mouse.setHorizontalRange(x1, x2);
  ui.pc.mouse.setVerticalRange(y1, y2);
}

int mouseReleases(Ui& ui, int button) { return ui.pc.mouse.releases(button) & 0xFF; }

}  // namespace toolkit
