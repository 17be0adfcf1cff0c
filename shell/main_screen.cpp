#include "shell/main_screen.h"

#include <string>

#include "shell/main_menu.h"
#include "shell/version.h"
#include "toolkit/draw.h"
#include "toolkit/icons.h"

namespace shell {

using namespace toolkit;

namespace {

struct ColumnIcon {
  int x, y;
  const char* name;
};

}  // namespace

void drawLogo(Ui& ui, int x, int y) {
  for (int g = 0; g <= 56; ++g) {
    drawLine(ui, g <= 18 ? 4 : g <= 37 ? 2 : 1, x + g + 15, y, x + g, y + 15);
  }
  writeText(ui, 0, x + 14, y + 5, "TOLMAR");
  writeText(ui, 7, x + 13, y + 4, "TOLMAR");
}

void drawMainScreen(Ui& ui) {
  fillRect(ui, 6, 0, 0, 639, 470);
  drawWindow(ui, 11, 12, 0, 0, 640, 22, "TALOBUCH " + std::string(kVersion));
  drawLogo(ui, 40, 2);
  drawMenuBar(ui, mainMenu());
  drawPanel(ui, kPressed, 0, 8, 540, 50, 615, 430);

  const ColumnIcon top[] = {{545, 55, "LOAD"}, {580, 55, "SAVE"}, {545, 90, "EINSTELL"}, {580, 90, "PALETTE"}};
  for (const auto& i : top) drawIcon(ui, i.name, i.x, i.y);
  drawPanel(ui, kRaised, 0, 8, 545, 125, 610, 180);
  drawIcon(ui, "EINGABE", 545, 185);
  drawIcon(ui, "EINGABE", 580, 185);
  writeText(ui, 0, 552, 193, "+");
  writeText(ui, 0, 587, 193, "-");
  drawIcon(ui, "GRAFIK", 545, 220);
  drawIcon(ui, "AUSZUG", 580, 220);
  drawPanel(ui, kRaised, 0, 8, 545, 255, 575, 285);
  const ColumnIcon bottom[] = {{580, 255, "TOOL"},     {545, 290, "STAMM"},  {580, 290, "LISTE"},
                               {545, 325, "FILTER"},   {580, 325, "SWITCH"}, {545, 360, "KALENDER"},
                               {580, 360, "TRECH"},    {545, 395, "INFO"},   {580, 395, "END"}};
  for (const auto& i : bottom) drawIcon(ui, i.name, i.x, i.y);

  drawPanel(ui, kRaised, 0, 8, 0, 445, 639, 459);
}

}  // namespace shell
