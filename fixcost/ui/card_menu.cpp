/*
 * Defines the pull-down menu as one table of titles, entries and command functions. The bar is
 * drawn from its description and a choice is run through the same object, so both stay in step.
 */
#include "fixcost/ui/card_menu.h"

#include "fixcost/ui/commands.h"

namespace fixcost {

const program::CommandMenu<Talozyk>& cardMenu() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const program::CommandMenu<Talozyk> menu{
      {{"PROGRAMM", {{"VERSION", showTalozykInfo}, {"BEENDEN", quit}}},
       {"KARTE",
        {{"NEU", newCard}, {"AENDERN", changeAllFields}, {"LOESCHEN", deleteCurrentCard}, {"DRUCKEN", printCard}}}},
      {.columnWidth = 150, .fillColour = toolkit::kPanelFace, .lastTitleToEdge = false}};
  return menu;
}

void drawCardMenuBar(toolkit::Ui& ui) { toolkit::drawMenuBar(ui, cardMenu().description()); }

void runMenuCommand(Talozyk& t, int x) { cardMenu().run(t, x, 50); }

}  // namespace fixcost
