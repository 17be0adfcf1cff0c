#include "fixcost/ui/card_menu.h"

#include "fixcost/ui/commands.h"
#include "program/menu_commands.h"

namespace fixcost {

using namespace toolkit;

namespace {

using MenuCommand = program::MenuCommand<Talozyk>;

constexpr MenuCommand kMenuCommands[] = {
    {"NEU", newCard},       {"AENDERN", changeAllFields}, {"LOESCHEN", deleteCurrentCard},
    {"DRUCKEN", printCard}, {"VERSION", showTalozykInfo}, {"BEENDEN", quit},
};

const MenuDescription& cardMenu() {
  static const MenuDescription menu{
      .menus = {{"PROGRAMM", {"VERSION", "BEENDEN"}}, {"KARTE", {"NEU", "AENDERN", "LOESCHEN", "DRUCKEN"}}},
      .columnWidth = 150,
      .fillColour = 8,
      .lastTitleToEdge = false,
  };
  return menu;
}

}  // namespace

void drawCardMenuBar(Ui& ui) { drawMenuBar(ui, cardMenu()); }

void runMenuCommand(Talozyk& t, int x) { program::runMenuWithCommands<Talozyk>(t, cardMenu(), kMenuCommands, x, 50); }

}  // namespace fixcost
