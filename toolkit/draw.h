// Panels, frames, windows and pop-up shadows. Rectangles include both
// corners. A raised element has light (kLight) top and right edges and dark
// (kBlack) left and bottom edges; a pressed one the other way round.
#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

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

// The untyped spellings, while the callers move to the ones above.
template <typename C>
void fillRect(Ui& ui, C colour, int x1, int y1, int x2, int y2) {
  fillRect(ui, static_cast<Colour>(colour), Rect{x1, y1, x2, y2});
}
template <typename C>
requires std::is_integral_v<C>
void fillRect(Ui& ui, C colour, const Rect& r) { fillRect(ui, static_cast<Colour>(colour), r); }
template <typename C>
void drawLine(Ui& ui, C colour, int x1, int y1, int x2, int y2) {
  drawLine(ui, static_cast<Colour>(colour), Point{x1, y1}, Point{x2, y2});
}
template <typename C>
requires std::is_integral_v<C>
void writeText(Ui& ui, C colour, int x, int y, std::string_view text) {
  writeText(ui, static_cast<Colour>(colour), x, y, text);
}
template <typename S, typename T, typename F>
void drawPanel(Ui& ui, S state, T textColour, F fillColour, int x1, int y1, int x2, int y2,
               std::string_view caption = {}) {
  drawPanel(ui, static_cast<PanelState>(state), static_cast<Colour>(textColour), static_cast<Colour>(fillColour),
            Rect{x1, y1, x2, y2}, caption);
}
template <typename S, typename T, typename F>
void drawPanel(Ui& ui, S state, T textColour, F fillColour, const Rect& r, std::string_view caption = {}) {
  drawPanel(ui, static_cast<PanelState>(state), static_cast<Colour>(textColour), static_cast<Colour>(fillColour), r,
            caption);
}
template <typename S>
void drawFrame(Ui& ui, S state, int x1, int y1, int x2, int y2) {
  drawFrame(ui, static_cast<PanelState>(state), Rect{x1, y1, x2, y2});
}
template <typename S>
requires std::is_integral_v<S>
void drawFrame(Ui& ui, S state, const Rect& r) { drawFrame(ui, static_cast<PanelState>(state), r); }
template <typename T, typename F>
void drawWindow(Ui& ui, T titleColour, F titleBarColour, int x1, int y1, int x2, int y2, std::string_view title) {
  drawWindow(ui, static_cast<Colour>(titleColour), static_cast<Colour>(titleBarColour), Rect{x1, y1, x2, y2}, title);
}
template <typename T, typename F>
requires(std::is_integral_v<T> || std::is_integral_v<F>) void drawWindow(Ui& ui, T titleColour, F titleBarColour,
                                                                         const Rect& r, std::string_view title) {
  drawWindow(ui, static_cast<Colour>(titleColour), static_cast<Colour>(titleBarColour), r, title);
}
inline void drawShadow(Ui& ui, int x1, int y1, int x2, int y2) { drawShadow(ui, Rect{x1, y1, x2, y2}); }

}  // namespace toolkit
