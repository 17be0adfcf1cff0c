// Scroll bars: an arrow button at each end, a trough and a thumb as large as
// an arrow button. The position is a percentage (0-100, more counts as 100)
// of the way from the top or the left; the divisor sets the button size.
#pragma once

#include "toolkit/colours.h"
#include "toolkit/rect.h"
#include "toolkit/ui.h"

namespace toolkit {

void drawVScrollBar(Ui& ui, int position, int divisor, Colour colour, const Rect& r);
// Only the trough and the thumb; buttons and outer edges stay.
void drawVScrollThumb(Ui& ui, int position, int divisor, Colour colour, const Rect& r);
void drawHScrollBar(Ui& ui, int position, int divisor, Colour colour, const Rect& r);
void drawHScrollThumb(Ui& ui, int position, int divisor, Colour colour, const Rect& r);

// The untyped spellings, while the callers move to the ones above.
inline void drawVScrollBar(Ui& ui, int position, int divisor, int colour, int x1, int y1, int x2, int y2) {
  drawVScrollBar(ui, position, divisor, static_cast<Colour>(colour), Rect{x1, y1, x2, y2});
}
inline void drawVScrollThumb(Ui& ui, int position, int divisor, int colour, int x1, int y1, int x2, int y2) {
  drawVScrollThumb(ui, position, divisor, static_cast<Colour>(colour), Rect{x1, y1, x2, y2});
}
inline void drawHScrollBar(Ui& ui, int position, int divisor, int colour, int x1, int y1, int x2, int y2) {
  drawHScrollBar(ui, position, divisor, static_cast<Colour>(colour), Rect{x1, y1, x2, y2});
}
inline void drawHScrollThumb(Ui& ui, int position, int divisor, int colour, int x1, int y1, int x2, int y2) {
  drawHScrollThumb(ui, position, divisor, static_cast<Colour>(colour), Rect{x1, y1, x2, y2});
}

}  // namespace toolkit
