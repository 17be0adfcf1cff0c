/*
 * Ties the menu's words to the commands that keys and icons also use, and runs the chosen one.
 */
#include "shell/main_menu.h"

#include "shell/commands.h"
#include "toolkit/colours.h"

namespace shell {

const program::CommandMenu<Talobuch>& mainMenu() {
  // Built once and shared by the drawn menu bar and the running menu. Five columns of 127 pixels
  // end at 635, short of the screen's edge, hence lastTitleToEdge.
  static const program::CommandMenu<Talobuch> menu{
      {{"DATEI", {{"LADEN", loadAccount}, {"SPEICHERN", saveAccount}, {"ENDE", quit}}},
       {"BUCHUNG",
        {{"SOLL", enterDebit}, {"HABEN", enterCredit}, {"STORNO", cancelBooking}, {"AENDERN", changeBooking}}},
       {"ANZEIGE",
        {{"AUSZUG", openStatement}, {"LISTE", openList}, {"GRAFIK", openGraph}, {"STAMMDATEN", openMasterData}}},
       {"FILTER", {{"AN", filterOn}, {"AUS", filterOff}, {"RESET", resetFilter}, {"ZEIGEN", openFilter}}},
       {"OPTIONEN",
        {{"EINSTELLUNG", openSettings},
         {"FARBE", openColours},
         {"KALENDER", calendar},
         {"RECHNER", calculator},
         {"VERSION", showTalobuchInfo},
         {"TOOLS", openTools}}}},
      {.columnWidth = 127, .fillColour = toolkit::kDesktop, .lastTitleToEdge = true}};
  return menu;
}

void runMenuCommand(Talobuch& t, int x) {
  toolkit::setSteadySignalColour(t.ui);
  // With 127 pixels to a title, x = 300 falls into the third, ANZEIGE.
  mainMenu().run(t, x, 100);
}

}  // namespace shell
