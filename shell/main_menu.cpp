#include "shell/main_menu.h"

namespace shell {

const toolkit::MenuDescription& mainMenu() {
  static const toolkit::MenuDescription menu{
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

}  // namespace shell
