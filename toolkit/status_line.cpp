/*
 * Draws the bottom lines of the screen as raised labels and turns pause units into a delay.
 */
#include "toolkit/status_line.h"

#include "toolkit/draw.h"
#include "toolkit/mouse_ops.h"

namespace toolkit {

namespace {

std::string_view legendLabel(const Ui& ui, char letter) {
  for (const LegendLabel& l : ui.tables.legendLabels) {
    if (l.letter == letter) return l.text;
  }
  return {};
}

}  // namespace

void showStatus(Ui& ui, std::string_view text) { drawRaisedLabel(ui, {0, 460, 499, 479}, text); }

void showKeyLegend(Ui& ui, std::string_view code) {
  PointerHidden hidden(ui);
  for (int i = 1; i <= 4; ++i) {
    // A code shorter than four letters is padded with blanks instead of being read past its end.
    const char letter = static_cast<std::size_t>(i) <= code.size() ? code[static_cast<std::size_t>(i - 1)] : ' ';
    drawRaisedLabel(ui, {(i - 1) * 160, 445, i * 160, 459}, legendLabel(ui, letter));
  }
}

void pause(Ui& ui, int n) {
  // The test keeps a negative n from becoming a huge unsigned delay; 10 units wait 20 ms.
  if (n > 0) ui.pc.delay(static_cast<std::uint32_t>(n) * kPauseUnitMs);
}

}  // namespace toolkit
