/*
 * Draws the five-title menu bar from left to right.
 */
#include "toolkit/menu_bar.h"

#include "toolkit/draw.h"

namespace toolkit {

void drawMenuBar(Ui& ui) {
  fillRect(ui, 8, 620, 21, 639, 35);
  for (int m = 0; m < static_cast<int>(kMenuTitles.size()); ++m) {
    const int x1 = kMenuColumnWidth * m;
    // Title 4 starts at 508 and would end at 634; it is stretched to reach the screen edge.
    const int x2 = m == 4 ? 639 : x1 + kMenuColumnWidth - 1;
    drawPanel(ui, kRaised, 0, 8, x1, 21, x2, 35, kMenuTitles[static_cast<std::size_t>(m)]);
  }
}

}  // namespace toolkit
