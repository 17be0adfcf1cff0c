// iconc ICONDIR ICNFILE: compiles the icon pictures of ICONDIR, in the order
// of ICONDIR/ORDER, into the icon file.
#include <iostream>
#include <string>

#include "tools/iconc/icon_source.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: iconc ICONDIR ICNFILE\n";
    return 2;
  }
  std::string error;
  if (!iconc::compileIcons(argv[1], argv[2], error)) {
    std::cerr << "iconc: " << error << "\n";
    return 1;
  }
  return 0;
}
