/*
 * Draws the status line and key legend and runs a modal yes/no question. The question saves the
 * screen beneath it, confines the pointer to its panel and loops on readEvent until a key or a
 * click decides. It then undoes these steps, hiding the pointer before the saved image goes back.
 */
#include "toolkit/messages.h"

#include "platform/cp437.h"
#include "toolkit/draw.h"
#include "toolkit/events.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/screen_save.h"

namespace toolkit {

namespace {

std::string_view legendLabel(const Ui& ui, char letter) {
  for (const LegendLabel& l : ui.tables.legendLabels) {
    if (l.letter == letter) return l.text;
  }
  return {};
}

}  // namespace

void showStatus(Ui& ui, std::string_view text) { drawPanel(ui, kRaised, 0, 8, 0, 460, 499, 479, text); }

bool askYesNo(Ui& ui, std::string_view question) {
  // The saved area reaches 5 pixels further left and down than the panel, to take in its shadow.
  HeapImage saved = saveRectToHeap(ui, 165, 200, 470, 265);
  drawShadow(ui, 170, 200, 470, 260);
  drawPanel(ui, kRaised, 0, 8, 170, 200, 470, 260);
  drawPanel(ui, kRaised, 0, 8, 180, 235, 280, 250, "[J] A");
  drawPanel(ui, kRaised, 0, 8, 360, 235, 460, 250, "[N] EIN");
  drawPanel(ui, kPressed, 3, 0, 180, 210, 460, 225);
  // Characters are 8 pixels wide, so 20 of them start at 320 - 80 = 240; more than 35 overrun the
  // field.
  writeText(ui, 13, 320 - 4 * static_cast<int>(question.size()), 214, question);
  mouseSetRange(ui, 170, 200, 470, 260);
  mouseShow(ui);

  bool answer = false;
  for (bool answered = false; !answered;) {
    switch (readEvent(ui)) {
      case evEnter:
      case evYes:
        answer = answered = true;
        break;
      case evEscape:
      case evNo:
        answered = true;
        break;
      case evClick:
        // A click outside both buttons leaves answered false and the question stays open.
        if (mouseInside(ui, 180, 235, 280, 250)) answer = answered = true;
        if (mouseInside(ui, 360, 235, 460, 250)) answered = true;
        pause(ui, 10);
        break;
      default:
        break;
    }
  }

  mouseHide(ui);
  mouseSetRange(ui, 0, 0, 639, 479);
  restoreRectFromHeap(ui, 165, 200, 470, 265, saved);
  return answer;
}

void showKeyLegend(Ui& ui, std::string_view code) {
  mouseHide(ui);
  for (int i = 1; i <= 4; ++i) {
    // A code shorter than four letters is padded with blanks; letters after the fourth are
    // ignored.
    const char letter = static_cast<std::size_t>(i) <= code.size() ? code[static_cast<std::size_t>(i - 1)] : ' ';
    drawPanel(ui, kRaised, 0, 8, (i - 1) * 160, 445, i * 160, 459, legendLabel(ui, letter));
  }
  mouseShow(ui);
}

void pause(Ui& ui, int n) {
  // The test also keeps a negative n from becoming a huge unsigned delay.
  if (n > 0) ui.pc.delay(static_cast<std::uint32_t>(n) * kPauseUnitMs);
}

}  // namespace toolkit
