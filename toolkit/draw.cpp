#include "toolkit/draw.h"

namespace toolkit {

void drawLine(Ui& ui, int colour, int x1, int y1, int x2, int y2) {
  ui.pc.graphics.setColor(colour);
  ui.pc.graphics.line(x1, y1, x2, y2);
}

void writeText(Ui& ui, int colour, int x, int y, std::string_view text) {
  ui.pc.graphics.setColor(colour);
  ui.pc.graphics.outTextXY(x, y, text);
}

void fillRect(Ui& ui, int colour, int x1, int y1, int x2, int y2) {
  ui.pc.graphics.setFillStyle(colour);
  ui.pc.graphics.bar(x1, y1, x2, y2);
}

void drawFrame(Ui& ui, int state, int x1, int y1, int x2, int y2) {
  const int topRight = state == kPressed ? kBlack : kLight;
  const int bottomLeft = state == kPressed ? kLight : kBlack;
  drawLine(ui, topRight, x1, y1, x2, y1);
  drawLine(ui, topRight, x2, y1, x2, y2);
  drawLine(ui, bottomLeft, x1, y1 + 1, x1, y2);
  drawLine(ui, bottomLeft, x1, y2, x2 - 1, y2);
}

void drawPanel(Ui& ui, int state, int textColour, int fillColour, int x1, int y1, int x2, int y2,
               std::string_view caption) {
  fillRect(ui, fillColour, x1, y1, x2, y2);
  drawFrame(ui, state, x1, y1, x2, y2);
  const int cx = x1 + (x2 - x1) / 2;
  const int cy = y1 + (y2 - y1) / 2;
  const int n = static_cast<int>(caption.size());
  if (state == kRaised) writeText(ui, kLight, cx - 4 * n + 1, cy - 4, caption);
  writeText(ui, textColour, cx - 4 * n, cy - 3, caption);
}

void drawRaisedLabel(Ui& ui, const Rect& r, std::string_view caption) { drawPanel(ui, kRaised, 0, 8, r, caption); }

void drawSunkenField(Ui& ui, const Rect& r, std::string_view text) { drawPanel(ui, kPressed, 3, 0, r, text); }

void drawWindow(Ui& ui, int titleColour, int titleBarColour, int x1, int y1, int x2, int y2, std::string_view title) {
  fillRect(ui, kPanelFace, x1, y1, x2, y2);
  fillRect(ui, titleBarColour, x1 + 36, y1 + 3, x2 - 9, y1 + 17);

  drawLine(ui, kLight, x1, y1, x2, y1);
  drawLine(ui, kLight, x2, y1, x2, y1 + 20);
  drawLine(ui, kLight, x1, y1 + 21, x2, y1 + 21);
  drawLine(ui, kLight, x2, y1 + 21, x2, y2);
  drawLine(ui, kLight, x1 + 5, y1 + 2, x1 + 5, y1 + 18);
  drawLine(ui, kLight, x1 + 5, y1 + 18, x1 + 30, y1 + 18);
  drawLine(ui, kLight, x1 + 35, y1 + 18, x2 - 10, y1 + 18);
  drawLine(ui, kLight, x1 + 35, y1 + 2, x1 + 35, y1 + 18);
  drawLine(ui, kLight, x1 + 8, y1 + 8, x1 + 27, y1 + 8);
  drawLine(ui, kLight, x1 + 27, y1 + 8, x1 + 27, y1 + 12);

  drawLine(ui, kBlack, x1, y1 + 20, x2, y1 + 20);
  drawLine(ui, kBlack, x1, y1, x1, y1 + 20);
  drawLine(ui, kBlack, x1, y2, x2, y2);
  drawLine(ui, kBlack, x1, y1 + 21, x1, y2);
  drawLine(ui, kBlack, x1 + 5, y1 + 2, x1 + 30, y1 + 2);
  drawLine(ui, kBlack, x1 + 30, y1 + 2, x1 + 30, y1 + 18);
  drawLine(ui, kBlack, x1 + 35, y1 + 2, x2 - 10, y1 + 2);
  drawLine(ui, kBlack, x2 - 10, y1 + 2, x2 - 10, y1 + 18);
  drawLine(ui, kBlack, x1 + 8, y1 + 12, x1 + 27, y1 + 12);
  drawLine(ui, kBlack, x1 + 8, y1 + 8, x1 + 8, y1 + 12);

  const int n = static_cast<int>(title.size());
  writeText(ui, titleColour, x1 + (x2 - x1 - 46) / 2 - 4 * n + 36, y1 + 6, title);
}

void drawShadow(Ui& ui, int x1, int y1, int x2, int y2) {
  fillRect(ui, kShadow, x1 - 5, y1 + 5, x1, y2 + 5);
  fillRect(ui, kShadow, x1 - 5, y2, x2 - 5, y2 + 5);
}

}  // namespace toolkit
