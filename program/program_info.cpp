#include "program/program_info.h"

#include "program/version.h"
#include "toolkit/draw.h"
#include "toolkit/events.h"
#include "toolkit/icons.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/popup.h"

namespace program {

using namespace toolkit;

void showProgramInfo(Ui& ui, const ProgramInfo& info) {
  // On the heap only the part above y 226 is kept; the rest is desktop.
  const Rect covered{150, 145, 485, 320};
  Popup popup(ui, {.legend = info.legend,
                   .icon = info.icon,
                   .saved = info.savedInVideo ? covered : Rect{150, 145, 485, 225},
                   .savedInVideo = info.savedInVideo,
                   .filled = info.savedInVideo ? Rect{} : Rect{150, 226, 485, 320},
                   .range = {150, 145, 490, 300}});
  drawShadow(ui, 155, 145, 485, 315);
  drawWindow(ui, 11, 12, 155, 145, 485, 315, info.title);
  drawIcon(ui, "OK", 445, 270);
  popup.confine();

  mouseHide(ui);
  drawPanel(ui, kPressed, 3, 0, 165, 175, 475, 260);
  writeText(ui, 3, 190, 190, info.programLine);
  writeText(ui, 3, 190, 205, "VERSION ........");
  writeText(ui, 3, 326, 205, kVersion);
  mouseShow(ui);

  for (;;) {
    const EventCode code = readEvent(ui);
    if (code == evEscape) break;
    if (code == evClick && (mouseInside(ui, 445, 270, 475, 300) || mouseInside(ui, 155, 145, 185, 165))) break;
  }
}

}  // namespace program
