#include "toolkit/question.h"

#include "toolkit/draw.h"
#include "toolkit/events.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/popup.h"
#include "toolkit/status_line.h"

namespace toolkit {

bool askYesNo(Ui& ui, std::string_view question) {
  constexpr Rect kWindow{170, 200, 470, 260}, kYes{180, 235, 280, 250}, kNo{360, 235, 460, 250};
  // Callers have hidden the pointer; it stays hidden afterwards.
  Popup popup(ui, {.window = kWindow, .saved = {165, 200, 470, 265}, .hidePointer = false, .pointerAfter = false});
  drawPanel(ui, kRaised, kBlack, kPanelFace, kWindow);
  drawPanel(ui, kRaised, kBlack, kPanelFace, kYes, "[J] A");
  drawPanel(ui, kRaised, kBlack, kPanelFace, kNo, "[N] EIN");
  drawPanel(ui, kPressed, kFieldText, kBlack, 180, 210, 460, 225);
  writeText(ui, kSignal, 320 - 4 * static_cast<int>(question.size()), 214, question);
  popup.confine();

  for (;;) {
    switch (readEvent(ui)) {
      case evEnter:
      case evYes: return true;
      case evEscape:
      case evNo: return false;
      case evClick: {
        const bool yes = mouseInside(ui, kYes), no = mouseInside(ui, kNo);
        pause(ui, 10);
        if (yes || no) return yes;
        break;
      }
      default: break;
    }
  }
}

}  // namespace toolkit
