// doc437 SOURCE TARGET: converts the manual's UTF-8 source into TALOBUCH.DOC
// in code page 437 with CR LF line ends.
#include <iostream>
#include <string>

#include "tools/doc437/manual_text.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: doc437 SOURCE TARGET\n";
    return 2;
  }
  std::string error;
  if (!doc437::buildManual(argv[1], argv[2], error)) {
    std::cerr << "doc437: " << error << "\n";
    return 1;
  }
  return 0;
}
