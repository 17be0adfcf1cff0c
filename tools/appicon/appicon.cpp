// appicon ICNFILE NAME SIZE OUT.png: the application icon of a program for
// the desktop, the button of the icon NAME from the icon file as the
// programs draw it (default palette), SIZE pixels square: 32 or a whole
// multiple of it, each pixel of the button enlarged to a square.
#include <iostream>
#include <string>
#include <vector>

#include "platform/scripted/png.h"
#include "toolkit/icon_button.h"
#include "tools/iconsheet/icon_drawing.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: appicon ICNFILE NAME SIZE OUT.png\n";
    return 2;
  }
  const int size = std::atoi(argv[3]);
  if (size < toolkit::kIconButton || size % toolkit::kIconButton != 0) {
    std::cerr << "appicon: the size must be a multiple of " << toolkit::kIconButton << "\n";
    return 2;
  }
  std::vector<toolkit::IconRecord> icons;
  if (!icon_drawing::readIconFile(argv[1], icons, "appicon")) return 1;
  const toolkit::IconRecord* icon = icon_drawing::findIcon(icons, argv[2]);
  if (icon == nullptr) {
    std::cerr << "appicon: " << argv[1] << " has no icon " << argv[2] << "\n";
    return 1;
  }
  platform::Screen palette;
  icon_drawing::setDefaultPalette(palette);
  const std::vector<std::uint8_t> picture = toolkit::iconButtonPicture(*icon, palette, size);
  if (!platform::scripted::writePng(argv[4], picture, size, size)) {
    std::cerr << "appicon: " << argv[4] << ": cannot be written\n";
    return 1;
  }
  return 0;
}
