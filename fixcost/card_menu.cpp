/*
 * Paints the menu bar as three adjoining raised panels: two titled columns and an untitled rest to
 * their right.
 */
#include "fixcost/card_menu.h"

#include "toolkit/draw.h"

namespace fixcost {

using namespace toolkit;

void drawCardMenuBar(Ui& ui) {
  drawPanel(ui, kRaised, 0, 8, 300, 21, 639, 35);
  drawPanel(ui, kRaised, 0, 8, 0, 21, 149, 35, "PROGRAMM");
  drawPanel(ui, kRaised, 0, 8, 150, 21, 299, 35, "KARTE");
}

void runMenuCommand(Talozyk&, int) {}

}  // namespace fixcost
