/*
 * Shows a window with the program's name and version and keeps control in its own event loop until
 * the user leaves it. The Popup object lives as long as the function, so each way out of the loop
 * also ends the pop-up.
 */
#include "shell/program_info.h"

#include <string>

#include "shell/version.h"
#include "toolkit/draw.h"
#include "toolkit/events.h"
#include "toolkit/icons.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/popup.h"

namespace shell {

using namespace toolkit;

void showProgramInfo(Ui& ui) {
  Popup popup(ui, {.legend = "X   ",
                   .icon = Rect{545, 395, 576, 426},
                   .saved = {150, 145, 485, 225},
                   .filled = {150, 226, 485, 320},
                   .range = {150, 145, 490, 300}});
  drawShadow(ui, 155, 145, 485, 315);
  drawWindow(ui, 11, 12, 155, 145, 485, 315, "PROGRAMM INFO");
  drawIcon(ui, "OK", 445, 270);
  popup.confine();

  // The pointer is hidden while the text is drawn beneath it; each hide needs its show.
  mouseHide(ui);
  drawPanel(ui, kPressed, 3, 0, 165, 175, 475, 260);
  writeText(ui, 3, 190, 190, "PROGRAMM ....... T A L O B U C H");
  writeText(ui, 3, 190, 205, "VERSION ........");
  writeText(ui, 3, 326, 205, kVersion);
  mouseShow(ui);

  for (;;) {
    const EventCode code = readEvent(ui);
    if (code == evEscape) break;
    // The rectangles repeat the places drawn above: the OK icon at 445, 270 and the window's top
    // left corner.
    if (code == evClick && (mouseInside(ui, 445, 270, 475, 300) || mouseInside(ui, 155, 145, 185, 165))) break;
  }
}

}  // namespace shell
