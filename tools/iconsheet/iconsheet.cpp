// iconsheet ICNFILE OUT.png: a preview of every icon of an icon file, drawn
// as the programs draw it (a raised 32 x 32 button with the picture inside)
// on the desktop grey with the default palette, each with its name below,
// and again magnified four times so that single pixels can be judged. The
// last four buttons show EINGABE with the "+" and "-" of the main screen and
// SWITCH with its filter indicator off and on.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/rgb_image.h"
#include "platform/screen.h"
#include "platform/scripted/png.h"
#include "toolkit/icon_button.h"
#include "toolkit/icon_record.h"
#include "tools/iconsheet/icon_drawing.h"

namespace {

using icon_drawing::copyBlock;
using icon_drawing::findIcon;
using platform::Graphics;
using platform::Screen;
using toolkit::colourIndex;
using toolkit::drawButtonFrame;
using toolkit::drawIconButton;
using toolkit::IconRecord;
using enum toolkit::Colour;
using enum toolkit::PanelState;

constexpr int kButton = toolkit::kIconButton;
constexpr int kColumns = 8;
constexpr int kCellWidth = 76;   // room for a name of 8 characters
constexpr int kCellHeight = 52;  // button, gap, name, gap
constexpr int kMargin = 16;
constexpr int kLabelTop = kButton + 4;
constexpr int kLabelHeight = 8;

constexpr int kZoom = 4;
constexpr int kZoomCellWidth = kButton * kZoom + 12;
constexpr int kZoomCellHeight = kButton * kZoom + 4 + kLabelHeight + 12;

// What the programs draw over a button's picture.
enum class Overlay { none, plusSign, minusSign, filterOff, filterOn };

struct Cell {
  std::string label;
  const IconRecord* icon;
  Overlay overlay = Overlay::none;
  int x = 0, y = 0;  // top-left corner of the button on the screen
};

std::vector<Cell> layoutCells(const std::vector<IconRecord>& icons) {
  std::vector<Cell> cells;
  for (const IconRecord& icon : icons) cells.push_back({icon.name, &icon});
  if (const IconRecord* entry = findIcon(icons, "EINGABE")) {
    cells.push_back({"HABEN", entry, Overlay::plusSign});
    cells.push_back({"SOLL", entry, Overlay::minusSign});
  }
  if (const IconRecord* filterSwitch = findIcon(icons, "SWITCH")) {
    cells.push_back({"INAKTIV", filterSwitch, Overlay::filterOff});
    cells.push_back({"AKTIV", filterSwitch, Overlay::filterOn});
  }
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
    cells[i].x = kMargin + column * kCellWidth + (kCellWidth - kButton) / 2;
    cells[i].y = kMargin + row * kCellHeight;
  }
  return cells;
}

void drawCell(Graphics& g, const Cell& cell) {
  drawIconButton(g, *cell.icon, cell.x, cell.y);
  g.setColor(colourIndex(kBlack));
  switch (cell.overlay) {
    case Overlay::none: break;
    case Overlay::plusSign:
    case Overlay::minusSign:  // the booking direction on the main screen
      g.outTextXY(cell.x + 7, cell.y + 8, cell.overlay == Overlay::plusSign ? "+" : "-");
      break;
    case Overlay::filterOff:
    case Overlay::filterOn: {  // the filter indicator; the button stays pressed while it is on
      const bool on = cell.overlay == Overlay::filterOn;
      g.setFillStyle(colourIndex(on ? kSignal : kDesktop));
      g.bar(cell.x + 8, cell.y + 7, cell.x + 25, cell.y + 11);
      drawButtonFrame(g, on ? kPressed : kRaised, cell.x, cell.y);
      break;
    }
  }
  g.setColor(colourIndex(kBlack));
  g.outTextXY(cell.x + kButton / 2 - 4 * static_cast<int>(cell.label.size()), cell.y + kLabelTop, cell.label);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: iconsheet ICNFILE OUT.png\n";
    return 2;
  }
  std::vector<IconRecord> icons;
  if (!icon_drawing::readIconFile(argv[1], icons, "iconsheet")) return 1;

  Screen screen;
  icon_drawing::setDefaultPalette(screen);
  Graphics g(screen);
  g.setFillStyle(colourIndex(kDesktop));
  g.bar(0, 0, platform::kScreenWidth - 1, platform::kScreenHeight - 1);

  const std::vector<Cell> cells = layoutCells(icons);
  const int rows = (static_cast<int>(cells.size()) + kColumns - 1) / kColumns;
  const int gridHeight = 2 * kMargin + rows * kCellHeight;
  if (gridHeight > platform::kScreenHeight) {
    std::cerr << "iconsheet: too many icons for one sheet\n";
    return 1;
  }
  for (const Cell& cell : cells) drawCell(g, cell);
  const std::vector<std::uint8_t> picture = platform::renderRgb(screen);

  // The sheet: the screen's grid at the top, the magnified buttons below it.
  const int width = 2 * kMargin + kColumns * kZoomCellWidth;
  const int height = gridHeight + rows * kZoomCellHeight + kMargin;
  std::vector<std::uint8_t> sheet(static_cast<std::size_t>(width * height) * 3);
  for (std::size_t i = 0; i < sheet.size(); i += 3) {
    std::copy(picture.begin(), picture.begin() + 3, sheet.begin() + static_cast<std::ptrdiff_t>(i));  // desktop grey
  }
  copyBlock(picture, 0, 0, platform::kScreenWidth, gridHeight, 1, sheet, width, 0, 0);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
    const int dx = kMargin + column * kZoomCellWidth, dy = gridHeight + row * kZoomCellHeight;
    copyBlock(picture, cells[i].x, cells[i].y, kButton, kButton, kZoom, sheet, width, dx, dy);
    const int labelLeft = cells[i].x + kButton / 2 - kCellWidth / 2;
    copyBlock(picture, labelLeft, cells[i].y + kLabelTop, kCellWidth, kLabelHeight, 1, sheet, width,
              dx + kButton * kZoom / 2 - kCellWidth / 2, dy + kButton * kZoom + 4);
  }
  if (!platform::scripted::writePng(argv[2], sheet, width, height)) {
    std::cerr << "iconsheet: " << argv[2] << ": cannot be written\n";
    return 1;
  }
  return 0;
}
