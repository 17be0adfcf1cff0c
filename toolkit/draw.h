// Panels, frames, windows and pop-up shadows. Rectangles include both
// corners. A raised element has light (kLight) top and right edges and dark
// (kBlack) left and bottom edges; a pressed one the other way round.
#pragma once

#include <cstdint>
#include <string_view>

#include "toolkit/colours.h"
#include "toolkit/rect.h"
#include "toolkit/ui.h"

namespace toolkit {

enum class PanelState : std::uint8_t { kRaised = 0, kPressed = 1 };
using enum PanelState;

void fillRect(Ui& ui, Colour colour, const Rect& r);
void drawLine(Ui& ui, Colour colour, Point from, Point to);
// 8x8 text with its top-left corner at (x, y).
void writeText(Ui& ui, Colour colour, int x, int y, std::string_view text);

// Panel, button or field with a centred caption; a raised one has a light
// shadow of the caption one pixel right and up.
void drawPanel(Ui& ui, PanelState state, Colour textColour, Colour fillColour, const Rect& r,
               std::string_view caption = {});
// The two kinds of panel the dialogs are made of: a raised label of the
// panel face with a black caption, and a sunken black value field with its
// text in kFieldText.
void drawRaisedLabel(Ui& ui, const Rect& r, std::string_view caption = {});
void drawSunkenField(Ui& ui, const Rect& r, std::string_view text = {});
// Only the four edges of a panel.
void drawFrame(Ui& ui, PanelState state, const Rect& r);
// A grey window with title bar, close box and the title centred in it.
void drawWindow(Ui& ui, Colour titleColour, Colour titleBarColour, const Rect& r, std::string_view title);
// The 5-pixel shadow (kShadow) below and to the left of a window.
void drawShadow(Ui& ui, const Rect& r);

}  // namespace toolkit
