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
  constexpr Rect kWindow{155, 145, 485, 315}, kOk{445, 270, 475, 300}, kCloseBox{155, 145, 185, 165};
  Popup popup(ui, {.legend = info.legend,
                   .icon = info.icon,
                   .window = kWindow,
                   .title = info.title,
                   .savedInVideo = info.savedInVideo,
                   .range = {150, 145, 490, 300}});
  drawIcon(ui, "OK", kOk.x1, kOk.y1);
  popup.confine();

  {
    PointerHidden hidden(ui);
    drawPanel(ui, kPressed, kFieldText, kBlack, 165, 175, 475, 260);
    writeText(ui, kFieldText, 190, 190, info.programLine);
    writeText(ui, kFieldText, 190, 205, "VERSION ........");
    writeText(ui, kFieldText, 326, 205, kVersion);
  }

  for (;;) {
    const EventCode code = readEvent(ui);
    if (code == evEscape) break;
    if (code == evClick && (mouseInside(ui, kOk) || mouseInside(ui, kCloseBox))) break;
  }
}

}  // namespace program
