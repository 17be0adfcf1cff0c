// The mouse operations the programs use, over the mouse driver. Without a
// mouse every operation does nothing and every query gives 0 or false.
#pragma once

#include "toolkit/rect.h"
#include "toolkit/ui.h"

namespace toolkit {

bool mouseReset(Ui& ui);  // true when a mouse is present
void mouseShow(Ui& ui);
void mouseHide(Ui& ui);
int mouseButtons(Ui& ui);  // bit 0 left, bit 1 right
int mouseX(Ui& ui);
int mouseY(Ui& ui);
// The pointer lies in the rectangle, both corners included.
bool mouseInside(Ui& ui, const Rect& r);
void mouseSetRange(Ui& ui, const Rect& r);
// Releases of the button (0 left, 1 right) since the last call.
int mouseReleases(Ui& ui, int button);

// The pointer hidden for as long as the object lives (while drawing).
class PointerHidden {
 public:
  explicit PointerHidden(Ui& ui) : ui_(ui) { mouseHide(ui_); }
  ~PointerHidden() { mouseShow(ui_); }
  PointerHidden(const PointerHidden&) = delete;
  PointerHidden& operator=(const PointerHidden&) = delete;

 private:
  Ui& ui_;
};

}  // namespace toolkit
