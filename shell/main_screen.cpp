/*
 * Paints the main screen from back to front, so the order of the calls matters. Menu titles and
 * icons come from the tables that also answer the clicks.
 */
#include "shell/main_screen.h"

#include <string>

#include "program/logo.h"
#include "program/version.h"
#include "shell/controls.h"
#include "shell/main_menu.h"
#include "toolkit/draw.h"

namespace shell {

using namespace toolkit;

void drawMainScreen(Ui& ui) {
  fillRect(ui, kDesktop, {0, 0, 639, 470});
  drawWindow(ui, kTitleText, kTitleBar, {0, 0, 640, 22}, "TALOBUCH " + std::string(program::kVersion));
  program::drawLogo(ui, 40, 2);
  drawMenuBar(ui, mainMenu().description());
  drawPanel(ui, kPressed, kBlack, kPanelFace, {540, 50, 615, 430});
  drawControlIcons(ui, talobuchWindow().controls);
  drawRaisedLabel(ui, {545, 125, 610, 180});
  drawRaisedLabel(ui, {545, 255, 575, 285});
  // Both icons show the same picture; the signs tell credit from debit. Their fixed positions must
  // follow the icons' areas in kControls.
  writeText(ui, kBlack, 552, 193, "+");  // on the two booking icons
  writeText(ui, kBlack, 587, 193, "-");
  drawRaisedLabel(ui, {0, 445, 639, 459});  // the legend strip
}

}  // namespace shell
