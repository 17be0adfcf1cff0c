/*
 * Builds panels, fields and windows from lines, texts and filled rectangles. Each of these three
 * sets its colour just before it draws, so callers need not restore one. Larger shapes paint the
 * fill first, then edges and caption, because later drawing covers earlier. Raised parts are light
 * at the top and right and black at the bottom and left; pressed parts swap the two.
 */
#include "toolkit/draw.h"

namespace toolkit {

void drawLine(Ui& ui, Colour colour, Point from, Point to) {
  ui.pc.graphics.setColor(colourIndex(colour));
  ui.pc.graphics.line(from.x, from.y, to.x, to.y);
}

void writeText(Ui& ui, Colour colour, int x, int y, std::string_view text) {
  ui.pc.graphics.setColor(colourIndex(colour));
  ui.pc.graphics.outTextXY(x, y, text);
}

void fillRect(Ui& ui, Colour colour, const Rect& r) {
  ui.pc.graphics.setFillStyle(colourIndex(colour));
  ui.pc.graphics.bar(r.x1, r.y1, r.x2, r.y2);
}

void drawFrame(Ui& ui, PanelState state, const Rect& r) {
  const Colour topRight = state == kPressed ? kBlack : kLight;
  const Colour bottomLeft = state == kPressed ? kLight : kBlack;
  drawLine(ui, topRight, {r.x1, r.y1}, {r.x2, r.y1});
  drawLine(ui, topRight, {r.x2, r.y1}, {r.x2, r.y2});
  // This line starts one pixel down and the next ends one short, so the top left and bottom right
  // corners keep the colour of the top and right edges.
  drawLine(ui, bottomLeft, {r.x1, r.y1 + 1}, {r.x1, r.y2});
  drawLine(ui, bottomLeft, {r.x1, r.y2}, {r.x2 - 1, r.y2});
}

void drawPanel(Ui& ui, PanelState state, Colour textColour, Colour fillColour, const Rect& r,
               std::string_view caption) {
  fillRect(ui, fillColour, r);
  drawFrame(ui, state, r);
  const int cx = r.x1 + (r.x2 - r.x1) / 2;
  const int cy = r.y1 + (r.y2 - r.y1) / 2;
  const int n = static_cast<int>(caption.size());
  // The light copy lies one pixel right of and above the caption and must come first, or it would
  // cover it. Half the width is taken as 4 pixels a character: four characters centred on 140
  // start at 124.
  if (state == kRaised) writeText(ui, kLight, cx - 4 * n + 1, cy - 4, caption);
  writeText(ui, textColour, cx - 4 * n, cy - 3, caption);
}

void drawRaisedLabel(Ui& ui, const Rect& r, std::string_view caption) {
  drawPanel(ui, kRaised, kBlack, kPanelFace, r, caption);
}

void drawSunkenField(Ui& ui, const Rect& r, std::string_view text) {
  drawPanel(ui, kPressed, kFieldText, kBlack, r, text);
}

void drawWindow(Ui& ui, Colour titleColour, Colour titleBarColour, const Rect& r, std::string_view title) {
  const int x1 = r.x1, y1 = r.y1, x2 = r.x2, y2 = r.y2;
  fillRect(ui, kPanelFace, r);
  fillRect(ui, titleBarColour, {x1 + 36, y1 + 3, x2 - 9, y1 + 17});

  drawLine(ui, kLight, {x1, y1}, {x2, y1});
  drawLine(ui, kLight, {x2, y1}, {x2, y1 + 20});
  drawLine(ui, kLight, {x1, y1 + 21}, {x2, y1 + 21});
  drawLine(ui, kLight, {x2, y1 + 21}, {x2, y2});
  drawLine(ui, kLight, {x1 + 5, y1 + 2}, {x1 + 5, y1 + 18});
  drawLine(ui, kLight, {x1 + 5, y1 + 18}, {x1 + 30, y1 + 18});
  drawLine(ui, kLight, {x1 + 35, y1 + 18}, {x2 - 10, y1 + 18});
  drawLine(ui, kLight, {x1 + 35, y1 + 2}, {x1 + 35, y1 + 18});
  drawLine(ui, kLight, {x1 + 8, y1 + 8}, {x1 + 27, y1 + 8});
  drawLine(ui, kLight, {x1 + 27, y1 + 8}, {x1 + 27, y1 + 12});

  // Black comes after light and takes the pixels where both meet, such as the corner at x1, y1.
  drawLine(ui, kBlack, {x1, y1 + 20}, {x2, y1 + 20});
  drawLine(ui, kBlack, {x1, y1}, {x1, y1 + 20});
  drawLine(ui, kBlack, {x1, y2}, {x2, y2});
  drawLine(ui, kBlack, {x1, y1 + 21}, {x1, y2});
  drawLine(ui, kBlack, {x1 + 5, y1 + 2}, {x1 + 30, y1 + 2});
  drawLine(ui, kBlack, {x1 + 30, y1 + 2}, {x1 + 30, y1 + 18});
  drawLine(ui, kBlack, {x1 + 35, y1 + 2}, {x2 - 10, y1 + 2});
  drawLine(ui, kBlack, {x2 - 10, y1 + 2}, {x2 - 10, y1 + 18});
  drawLine(ui, kBlack, {x1 + 8, y1 + 12}, {x1 + 27, y1 + 12});
  drawLine(ui, kBlack, {x1 + 8, y1 + 8}, {x1 + 8, y1 + 12});

  const int n = static_cast<int>(title.size());
  // Centres the title between x1 + 36 and x2 - 10: with x1 = 0, x2 = 246 and ten characters it
  // starts at 100 - 40 + 36 = 96.
  writeText(ui, titleColour, x1 + (x2 - x1 - 46) / 2 - 4 * n + 36, y1 + 6, title);
}

void drawShadow(Ui& ui, const Rect& r) {
  // Both bars overlap the rectangle itself, in column x1 and row y2, so a shadow drawn after its
  // window would cover the left and bottom edges.
  fillRect(ui, kShadow, {r.x1 - 5, r.y1 + 5, r.x1, r.y2 + 5});
  fillRect(ui, kShadow, {r.x1 - 5, r.y2, r.x2 - 5, r.y2 + 5});
}

}  // namespace toolkit
