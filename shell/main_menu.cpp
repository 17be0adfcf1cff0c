#include "shell/main_menu.h"

#include <string>
#include <string_view>

#include "shell/commands.h"
#include "toolkit/colours.h"
#include "toolkit/messages.h"
#include "toolkit/mouse_ops.h"

namespace shell {

using namespace toolkit;

namespace {

struct MenuCommand {
  std::string_view item;
  void (*command)(Talobuch&);
};

// By the item's text; an item without a row does nothing.
constexpr MenuCommand kMenuCommands[] = {
    {"LADEN", loadAccount},
    {"SPEICHERN", saveAccount},
    {"ENDE", quit},
    {"SOLL", enterDebit},
    {"HABEN", enterCredit},
    {"STORNO", cancelBooking},
    {"AENDERN", changeBooking},
    {"LISTE", openList},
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
  const std::string chosen = runMenu(t.ui, mainMenu(), x);
  for (const MenuCommand& c : kMenuCommands) {
    if (c.item == chosen) {
      c.command(t);
      break;
    }
  }
  // The button that chose the item must not reopen the menu at once.
  if (mouseButtons(t.ui) == 1) pause(t.ui, 100);
}

}  // namespace shell
