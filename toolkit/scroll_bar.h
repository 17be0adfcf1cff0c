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

}  // namespace toolkit
