/*
 * Lets the user mix the palette colours 1-15 with three sliders, by mouse or keyboard. The key and
 * control tables map events to commands that work on one ColourWindow, which holds the selected
 * colour, the active line and references to the caller's data. A changed component is written to
 * the palette first; the sliders and the colour register are then updated from there. Nothing is
 * buffered, so closing the window undoes no change, and a file is written only through the save
 * command.
 */
#include "settings/ui/colour_dialog.h"

#include <algorithm>
#include <string>

#include "records/real48.h"
#include "settings/ui/settings_dialog.h"
#include "toolkit/colours.h"
#include "toolkit/draw.h"
#include "toolkit/event_codes.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/popup.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/window.h"

namespace settings {

using namespace toolkit;

namespace {

constexpr int kMaxComponent = 60;
constexpr int kSwatchLine = 3;  // lines 0-2 are the sliders of red, green and blue

// The factors of the slider arithmetic, as the 6-byte reals they were: 5/3
// and 0.48, each a little off.
const double kPositionPerValue = records::fromReal48(records::Real48{0x81, 0x55, 0x55, 0x55, 0x55, 0x55});
const double kValuePerPixel = records::fromReal48(records::Real48{0x7F, 0x29, 0x5C, 0x8F, 0xC2, 0x75});

constexpr Rect kResetButton{388, 260, 462, 280};
constexpr Rect kSwatches{130, 190, 450, 210};

// Slider c (0 red, 1 green, 2 blue) lies at (200, 240 + 30c)-(360, 260 + 30c).
constexpr int sliderTop(int c) { return 240 + 30 * c; }
// The three areas of a slider share no pixel column: the left arrow ends at 215, the track covers
// 216-344 and the right arrow starts at 345. As every matching control runs, an overlap would let
// one click both step and set the component.
constexpr Rect track(int c) { return {216, sliderTop(c), 344, sliderTop(c) + 20}; }
constexpr Rect leftArrow(int c) { return {200, sliderTop(c), 215, sliderTop(c) + 20}; }
constexpr Rect rightArrow(int c) { return {345, sliderTop(c), 360, sliderTop(c) + 20}; }

Rect marker(int line) {
  if (line == kSwatchLine) return {110, 190, 115, 210};
  return {110, sliderTop(line), 115, sliderTop(line) + 20};
}

// The referenced objects must outlive the window loop. The settings belong to the caller, so a
// command's change is visible there at once.
struct ColourWindow {
  Ui& ui;
  Settings& settings;
  const Palette& start;
  std::string_view settingsDirectory;
  int n = 1;               // the selected colour
  int line = kSwatchLine;  // the line the keys act on
  bool closed = false;
};

// Gives a reference, so the same call serves reading and writing. The selected colour must be 1-15
// and c 0-2, or the index leaves the 45 palette bytes.
std::uint8_t& component(ColourWindow& w, int c) {
  return w.settings.palette[paletteOffset(w.n) + static_cast<std::size_t>(c)];
}

void drawSwatch(Ui& ui, int k) {
  ui.pc.graphics.setColor(colourIndex(kBlack));
  ui.pc.graphics.rectangle(120 + 20 * k, 190, 135 + 20 * k, 210);
  // Filled with colour k itself, so a new value in its register shows here without drawing the
  // swatch again.
  fillRect(ui, static_cast<Colour>(k), {121 + 20 * k, 191, 134 + 20 * k, 209});
}

void drawColourNumber(Ui& ui, int n) { drawSunkenField(ui, {388, 235, 462, 250}, "FARBE " + std::to_string(n)); }

void drawLayout(Ui& ui, int n) {
  drawPanel(ui, kPressed, kBlack, kDesktop, {120, 180, 460, 220});
  for (int k = 1; k <= 15; ++k) drawSwatch(ui, k);
  constexpr const char* kLabels[] = {"ROT", "GRUEN", "BLAU"};
  for (int c = 0; c < 3; ++c) {
    drawRaisedLabel(ui, {120, sliderTop(c), 190, sliderTop(c) + 20}, kLabels[c]);
    drawHScrollBar(ui, 0, 10, kDesktop, {200, sliderTop(c), 360, sliderTop(c) + 20});
  }
  drawColourNumber(ui, n);
  drawRaisedLabel(ui, kResetButton, "RESET");
}

void select(ColourWindow& w) {
  // The white ground also covers the swatch, which is therefore drawn again on top. Grounds of
  // neighbours overlap by two columns: colour 1 takes x 137-158, colour 2 takes 157-178.
  fillRect(w.ui, kWhite, {117 + 20 * w.n, 188, 138 + 20 * w.n, 213});
  drawSwatch(w.ui, w.n);
  drawColourNumber(w.ui, w.n);
}

void deselect(ColourWindow& w) {
  fillRect(w.ui, kDesktop, {117 + 20 * w.n, 188, 138 + 20 * w.n, 213});
  drawSwatch(w.ui, w.n);
}

void drawSliders(ColourWindow& w) {
  for (int c = 0; c < 3; ++c) {
    // The fraction is cut off: a component of 31 gives 31 * 5/3 = 51.67, so position 51.
    const int position = static_cast<int>(component(w, c) * kPositionPerValue);
    // The rectangle and the 10 must match those drawLayout used for the bar.
    drawHScrollThumb(w.ui, position, 10, kDesktop, {200, sliderTop(c), 360, sliderTop(c) + 20});
  }
}

void drawMarker(ColourWindow& w, int line) { fillRect(w.ui, line == w.line ? kWhite : kDesktop, marker(line)); }

void selectColour(ColourWindow& w, int n) {
  PointerHidden hidden(w.ui);
  // The old ground goes first, while w.n still names the old colour. Cleared after select, it
  // would wipe two columns off the highlight of a neighbouring colour.
  deselect(w);
  w.n = n;
  select(w);
  drawSliders(w);
}

void moveLine(ColourWindow& w, int to) {
  PointerHidden hidden(w.ui);
  const int from = w.line;
  // The line changes before the drawing, because drawMarker chooses white or background by
  // comparing with w.line.
  w.line = to;
  drawMarker(w, from);
  drawMarker(w, w.line);
}

// Sets component c of the selected colour and shows it.
void setComponent(ColourWindow& w, int c, int value) {
  component(w, c) = static_cast<std::uint8_t>(value);
  {
    PointerHidden hidden(w.ui);
    drawSliders(w);
  }
  setColourRegister(w.ui, static_cast<Colour>(w.n), component(w, 0), component(w, 1), component(w, 2));
}

// One up or down within 0-60; the display is updated either way.
void step(ColourWindow& w, int c, int by) {
  int value = component(w, c);
  if (by > 0 ? value < kMaxComponent : value > 0) value += by;
  setComponent(w, c, value);
}

void save(ColourWindow& w) {
  PointerHidden hidden(w.ui);
  // The whole settings are handed over, options and data path included, not just the palette.
  saveSettings(w.ui, w.settings, w.settingsDirectory);
}

// Left and right choose the colour on the line of the swatches and step the
// component on a slider's line.
void left(ColourWindow& w) {
  if (w.line == kSwatchLine) {
    selectColour(w, w.n == 1 ? 15 : w.n - 1);
  } else {
    step(w, w.line, -1);
  }
}

void right(ColourWindow& w) {
  if (w.line == kSwatchLine) {
    selectColour(w, w.n == 15 ? 1 : w.n + 1);
  } else {
    step(w, w.line, +1);
  }
}

// A click on a slider's track sets its component to the value at the pointer.
template <int c>
void clickTrack(ColourWindow& w) {
  // On the track x runs from 216 to 344. x = 280 gives 65 * 0.48 = 31.2, so 31; x = 344 gives
  // 61.9, so 61, which is cut to 60. No lower bound is needed, as x = 216 already gives 0.
  setComponent(w, c, std::min(static_cast<int>((mouseX(w.ui) - 215) * kValuePerPixel), kMaxComponent));
}

template <int c, int by>
void clickArrow(ColourWindow& w) {
  step(w, c, by);
}

// The lines form a ring in screen order: swatches, red, green, blue. Up from red (0) therefore
// goes to 3, the swatches above it, and down from 3 goes to 0.
const KeyCommand<ColourWindow> kKeys[] = {
    {evEscape, closeWindow<ColourWindow>},
    {evLeft, left},
    {evRight, right},
    {evUp, [](ColourWindow& w) { moveLine(w, w.line == 0 ? kSwatchLine : w.line - 1); }},
    {evDown, [](ColourWindow& w) { moveLine(w, w.line == kSwatchLine ? 0 : w.line + 1); }},
    {evSave, save},
};

// A swatch click takes (x - 120) / 20 as the colour: x = 163 gives 43 / 20 = 2. The area is wider
// than the row of swatches, hence the clamp: x = 130 gives 0 and becomes 1, x = 450 gives 16 and
// becomes 15.
const Control<ColourWindow> kControls[] = {
    {.area = track(0), .command = clickTrack<0>},
    {.area = kResetButton,
     .command =
         [](ColourWindow& w) {
           resetPalette(w.ui, w.start, w.settings.palette);
           PointerHidden hidden(w.ui);
           drawSliders(w);
         }},
    {.area = track(1), .command = clickTrack<1>},
    {.area = track(2), .command = clickTrack<2>},
    {.area = {390, 290, 420, 320}, .icon = "SAVE", .command = save},
    {.area = kSwatches,
     .command = [](ColourWindow& w) { selectColour(w, std::clamp((mouseX(w.ui) - 120) / 20, 1, 15)); }},
    {.area = leftArrow(0), .command = clickArrow<0, -1>},
    {.area = leftArrow(1), .command = clickArrow<1, -1>},
    {.area = leftArrow(2), .command = clickArrow<2, -1>},
    {.area = rightArrow(0), .command = clickArrow<0, +1>},
    {.area = rightArrow(1), .command = clickArrow<1, +1>},
    {.area = rightArrow(2), .command = clickArrow<2, +1>},
    {.area = {105, 150, 130, 170}, .command = closeWindow<ColourWindow>},
    {.area = {430, 290, 460, 320}, .icon = "OK", .command = closeWindow<ColourWindow>},
};

// Every control is tested, in this order; the close box and OK leave only
// after the others.
const WindowTable<ColourWindow> kWindow{.keys = kKeys, .controls = kControls, .hits = HitMode::EveryArea};

}  // namespace

void colourDialog(Ui& ui, Settings& settings, const Palette& startPalette, std::string_view settingsDirectory) {
  Popup popup(ui, {.legend = "XS  ",
                   .icon = Rect{580, 90, 611, 121},
                   .window = {100, 150, 480, 340},
                   .title = "FARBEN",
                   .rangeAfter = {0, 0, 640, 480}});
  ColourWindow window{.ui = ui, .settings = settings, .start = startPalette, .settingsDirectory = settingsDirectory};
  drawLayout(ui, window.n);
  drawControlIcons(ui, kWindow.controls);
  popup.confine();
  {
    PointerHidden hidden(ui);
    // The highlight, thumbs and markers depend on the window's state, so drawLayout leaves them
    // out. They must come after it, or its panel would cover the highlight.
    select(window);
    drawSliders(window);
    for (int line = 0; line <= kSwatchLine; ++line) drawMarker(window, line);
  }
  runWindow(window, kWindow);
}

}  // namespace settings
