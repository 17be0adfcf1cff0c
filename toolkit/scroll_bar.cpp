/*
 * Draws vertical and horizontal scroll bars from lines, pixels and filled rectangles. geometry()
 * turns position and divisor into a button size and a thumb edge for either direction, and the
 * full-bar and thumb-only functions share it, so a moved thumb fits the bar already on the screen.
 * Each function fills its background first and draws edges over it, which is also what erases the
 * old thumb.
 */
#include "toolkit/scroll_bar.h"

#include <algorithm>

#include "toolkit/draw.h"

namespace toolkit {

namespace {

struct Geometry {
  int a;  // button size
  int t;  // thumb's top (vertical) or left (horizontal) edge
};

// Button size and thumb place along a bar from `from` to `to`.
Geometry geometry(int position, int divisor, int from, int to) {
  position = std::min(position, 100);
  // The divisor must not be zero.
  const int a = (to - from) / divisor;
  // The thumb can travel the bar's length less two buttons and its own size. From 100 to 300 with
  // divisor 10, a is 20 and the travel 140, so position 50 gives t = 100 + 20 + 70 = 190. Dividing
  // by 100.0 keeps the fraction that integer division would drop.
  const int offset = static_cast<int>(position * ((to - from - 3 * a) / 100.0));
  return {a, from + a + offset};
}

// Light top and right, black left and bottom, inset from the thumb's place. The caller must have
// filled the trough, since nothing is erased here.
void drawVThumbEdges(Ui& ui, const Geometry& g, int x1, int x2) {
  drawLine(ui, kLight, {x1 + 1, g.t + 2}, {x2 - 1, g.t + 2});
  drawLine(ui, kLight, {x2 - 1, g.t + 2}, {x2 - 1, g.t + g.a - 2});
  drawLine(ui, kBlack, {x1 + 1, g.t + 3}, {x1 + 1, g.t + g.a - 2});
  drawLine(ui, kBlack, {x1 + 1, g.t + g.a - 2}, {x2 - 1, g.t + g.a - 2});
}

void drawHThumbEdges(Ui& ui, const Geometry& g, int y1, int y2) {
  drawLine(ui, kLight, {g.t + 2, y1 + 1}, {g.t + g.a - 2, y1 + 1});
  drawLine(ui, kLight, {g.t + g.a - 2, y1 + 1}, {g.t + g.a - 2, y2 - 1});
  drawLine(ui, kBlack, {g.t + 2, y1 + 2}, {g.t + 2, y2 - 1});
  drawLine(ui, kBlack, {g.t + 2, y2 - 1}, {g.t + g.a - 3, y2 - 1});
}

}  // namespace

void drawVScrollBar(Ui& ui, int position, int divisor, Colour colour, const Rect& r) {
  const int x1 = r.x1, y1 = r.y1, x2 = r.x2, y2 = r.y2;
  const Geometry g = geometry(position, divisor, y1, y2);
  const int a = g.a;
  fillRect(ui, colour, r);

  drawLine(ui, kLight, {x1, y1}, {x2, y1});
  drawLine(ui, kLight, {x2, y1}, {x2, y1 + a});
  drawLine(ui, kLight, {x1, y2 - a}, {x2, y2 - a});
  drawLine(ui, kLight, {x2, y2 - a}, {x2, y2});
  drawLine(ui, kBlack, {x1, y1 + a}, {x2 - 1, y1 + a});
  drawLine(ui, kBlack, {x1, y1 + 1}, {x1, y2});
  drawLine(ui, kBlack, {x1, y2}, {x2 - 1, y2});
  // Black here against the light right edges of the buttons makes the trough look sunken between
  // them.
  drawLine(ui, kBlack, {x2, y1 + a + 1}, {x2, y2 - a - 1});
  drawVThumbEdges(ui, g, x1, x2);

  const int d = x2 - x1, hw = d / 2, cx = x1 + hw;
  // s is both the arrow's height and half its base, limited by the narrower side of the button; m
  // centres it. With d = 15 and a = 20, s is 7 and m is 7, so the upper arrow spans y1 + 7 to y1 +
  // 14.
  const int s = d < a ? hw : a / 2;
  const int m = a / 2 - s / 2;
  drawLine(ui, kLight, {cx - s, y1 + m + s}, {x2 - hw + s, y1 + m + s});
  drawLine(ui, kBlack, {cx - s, y2 - m - s}, {x2 - hw + s, y2 - m - s});
  auto& gfx = ui.pc.graphics;
  // Both slanted sides start at the tip and move one pixel outwards a step. At i = 0 they share a
  // pixel, and the light one, written last, stays.
  for (int i = 0; i <= s; ++i) {
    gfx.putPixel(cx + i, y1 + m + i, colourIndex(kBlack));
    gfx.putPixel(cx - i, y1 + m + i, colourIndex(kLight));
    gfx.putPixel(cx + i, y2 - m - i, colourIndex(kBlack));
    gfx.putPixel(cx - i, y2 - m - i, colourIndex(kLight));
  }
}

void drawVScrollThumb(Ui& ui, int position, int divisor, Colour colour, const Rect& r) {
  const int x1 = r.x1, y1 = r.y1, x2 = r.x2, y2 = r.y2;
  const Geometry g = geometry(position, divisor, y1, y2);
  // The rectangle and divisor must be those the whole bar was drawn with, or the fill would run
  // over the buttons or leave parts of the old thumb.
  fillRect(ui, colour, {x1 + 1, y1 + g.a + 1, x2 - 1, y2 - g.a - 1});
  drawVThumbEdges(ui, g, x1, x2);
}

void drawHScrollBar(Ui& ui, int position, int divisor, Colour colour, const Rect& r) {
  const int x1 = r.x1, y1 = r.y1, x2 = r.x2, y2 = r.y2;
  const Geometry g = geometry(position, divisor, x1, x2);
  const int a = g.a;
  fillRect(ui, colour, r);

  drawLine(ui, kLight, {x1, y1}, {x1 + a, y1});
  drawLine(ui, kLight, {x2 - a, y1}, {x2, y1});
  drawLine(ui, kLight, {x1 + a, y1}, {x1 + a, y2});
  drawLine(ui, kLight, {x2, y1}, {x2, y2});
  drawLine(ui, kBlack, {x1, y1 + 1}, {x1, y2});
  drawLine(ui, kBlack, {x1, y2}, {x2, y2});
  drawLine(ui, kBlack, {x1 + a + 1, y1}, {x2 - a - 1, y1});
  drawLine(ui, kBlack, {x2 - a, y1 + 1}, {x2 - a, y2});
  drawHThumbEdges(ui, g, y1, y2);

  const int gh = y2 - y1, hh = gh / 2, cy = y1 + hh;
  const int s = gh < a ? hh : a / 2;
  const int m = a / 2 - s / 2;
  // For an odd gh, y2 - hh lies one pixel below cy: with gh = 15 they are y1 + 8 and y1 + 7.
  drawLine(ui, kLight, {x2 - m - s, cy - s}, {x2 - m - s, y2 - hh + s});
  drawLine(ui, kBlack, {x1 + m + s, cy - s}, {x1 + m + s, y2 - hh + s});
  auto& gfx = ui.pc.graphics;
  for (int i = 0; i <= s; ++i) {
    gfx.putPixel(x1 + m + i, cy - i, colourIndex(kBlack));
    gfx.putPixel(x1 + m + i, cy + i, colourIndex(kLight));
    gfx.putPixel(x2 - m - i, y2 - hh - i, colourIndex(kBlack));
    gfx.putPixel(x2 - m - i, y2 - hh + i, colourIndex(kLight));
  }
}

void drawHScrollThumb(Ui& ui, int position, int divisor, Colour colour, const Rect& r) {
  const int x1 = r.x1, y1 = r.y1, x2 = r.x2, y2 = r.y2;
  const Geometry g = geometry(position, divisor, x1, x2);
  fillRect(ui, colour, {x1 + g.a + 1, y1 + 1, x2 - g.a - 1, y2 - 1});
  drawHThumbEdges(ui, g, y1, y2);
}

}  // namespace toolkit
