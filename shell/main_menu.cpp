#include "shell/main_menu.h"

#include "program/menu_commands.h"
#include "shell/commands.h"
#include "toolkit/colours.h"

namespace shell {

using namespace toolkit;

namespace {

using MenuCommand = program::MenuCommand<Talobuch>;

// By the item's text; an item without a row does nothing.
constexpr MenuCommand kMenuCommands[] = {
    {"LADEN", loadAccount},
    {"SPEICHERN", saveAccount},
    {"ENDE", quit},
    {"SOLL", enterDebit},
    {"HABEN", enterCredit},
    {"STORNO", cancelBooking},
    {"AENDERN", changeBooking},
    {"AUSZUG", openStatement},
    {"LISTE", openList},
    {"GRAFIK", openGraph},
    {"AN", filterOn},
    {"AUS", filterOff},
    {"RESET", resetFilter},
    {"ZEIGEN", openFilter},
    {"STAMMDATEN", openMasterData},
    {"TOOLS", openTools},
    {"RECHNER", calculator},
    {"KALENDER", calendar},
    {"EINSTELLUNG", openSettings},
    {"VERSION", showTalobuchInfo},
    {"FARBE", openColours},
};

}  // namespace

const MenuDescription& mainMenu() {
  static const MenuDescription menu{
      .menus = {{"DATEI", {"LADEN", "SPEICHERN", "ENDE"}},
                {"BUCHUNG", {"SOLL", "HABEN", "STORNO", "AENDERN"}},
                {"ANZEIGE", {"AUSZUG", "LISTE", "GRAFIK", "STAMMDATEN"}},
                {"FILTER", {"AN", "AUS", "RESET", "ZEIGEN"}},
                {"OPTIONEN", {"EINSTELLUNG", "FARBE", "KALENDER", "RECHNER", "VERSION", "TOOLS"}}},
      .columnWidth = 127,
      .fillColour = 6,
      .lastTitleToEdge = true,
  };
  return menu;
}

void runMenuCommand(Talobuch& t, int x) {
  setSteadySignalColour(t.ui);
  program::runMenuWithCommands<Talobuch>(t, mainMenu(), kMenuCommands, x, 100);
}

}  // namespace shell
