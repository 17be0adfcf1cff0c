// Panels, frames, windows and pop-up shadows. Rectangles include both
// corners. A raised element has light (colour 7) top and right edges and dark
// (colour 0) left and bottom edges; a pressed one the other way round.
#pragma once

#include <string_view>

#include "toolkit/colours.h"
#include "toolkit/rect.h"
#include "toolkit/ui.h"

namespace toolkit {

// Panel states.
inline constexpr int kRaised = 0;
inline constexpr int kPressed = 1;

// Fills the rectangle with one colour.
void fillRect(Ui& ui, int colour, int x1, int y1, int x2, int y2);
void drawLine(Ui& ui, int colour, int x1, int y1, int x2, int y2);
// 8x8 text with its top-left corner at (x, y).
void writeText(Ui& ui, int colour, int x, int y, std::string_view text);

// Panel, button or field with a centred caption; a raised one has a light
// shadow of the caption one pixel right and up.
void drawPanel(Ui& ui, int state, int textColour, int fillColour, int x1, int y1, int x2, int y2,
               std::string_view caption = {});
// The two kinds of panel the dialogs are made of: a raised grey label with
// a black caption, and a sunken black value field with its text in colour 3.
void drawRaisedLabel(Ui& ui, const Rect& r, std::string_view caption);
void drawSunkenField(Ui& ui, const Rect& r, std::string_view text);
// Only the four edges of a panel.
void drawFrame(Ui& ui, int state, int x1, int y1, int x2, int y2);
// A grey window with title bar, close box and the title centred in it.
void drawWindow(Ui& ui, int titleColour, int titleBarColour, int x1, int y1, int x2, int y2, std::string_view title);
// The 5-pixel shadow (colour 14) below and to the left of a window.
void drawShadow(Ui& ui, int x1, int y1, int x2, int y2);

// The same with the rectangle as one value.
inline void fillRect(Ui& ui, int colour, const Rect& r) { fillRect(ui, colour, r.x1, r.y1, r.x2, r.y2); }
inline void drawPanel(Ui& ui, int state, int textColour, int fillColour, const Rect& r, std::string_view caption = {}) {
  drawPanel(ui, state, textColour, fillColour, r.x1, r.y1, r.x2, r.y2, caption);
}
inline void drawFrame(Ui& ui, int state, const Rect& r) { drawFrame(ui, state, r.x1, r.y1, r.x2, r.y2); }
inline void drawWindow(Ui& ui, int titleColour, int titleBarColour, const Rect& r, std::string_view title) {
  drawWindow(ui, titleColour, titleBarColour, r.x1, r.y1, r.x2, r.y2, title);
}
inline void drawShadow(Ui& ui, const Rect& r) { drawShadow(ui, r.x1, r.y1, r.x2, r.y2); }

}  // namespace toolkit
