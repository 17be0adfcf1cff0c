// The program information window: the program's name and the version,
// until Esc, OK or the close box.
#pragma once

#include <string_view>

#include "toolkit/rect.h"
#include "toolkit/ui.h"

namespace program {

struct ProgramInfo {
  std::string_view title;        // of the window
  std::string_view programLine;  // "PROGRAMM ....... " and the spaced-out name
  std::string_view legend;       // while the window is open
  toolkit::Rect icon;            // the frame of the icon that opened it
  bool savedInVideo = false;     // the screen under it kept in video memory, not on the heap
};

void showProgramInfo(toolkit::Ui& ui, const ProgramInfo& info);

}  // namespace program
