#include "settings/ui/colour_dialog.h"

#include <algorithm>
#include <string>

#include "records/real48.h"
#include "settings/ui/settings_dialog.h"
#include "toolkit/colours.h"
#include "toolkit/draw.h"
#include "toolkit/events.h"
#include "toolkit/icons.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/popup.h"
#include "toolkit/scroll_bar.h"

namespace settings {

using namespace toolkit;

namespace {

constexpr int kMaxComponent = 60;
constexpr int kSwatchLine = 3;  // lines 0-2 are the sliders of red, green and blue

// The factors of the slider arithmetic, as the 6-byte reals they were: 5/3
// and 0.48, each a little off.
const double kPositionPerValue = records::fromReal48(records::Real48{0x81, 0x55, 0x55, 0x55, 0x55, 0x55});
const double kValuePerPixel = records::fromReal48(records::Real48{0x7F, 0x29, 0x5C, 0x8F, 0xC2, 0x75});

constexpr Rect kCloseBox{105, 150, 130, 170};
constexpr Rect kOkIcon{430, 290, 460, 320};
constexpr Rect kSaveIcon{390, 290, 420, 320};
constexpr Rect kResetButton{388, 260, 462, 280};
constexpr Rect kSwatches{130, 190, 450, 210};

// Slider c (0 red, 1 green, 2 blue) lies at (200, 240 + 30c)-(360, 260 + 30c).
int sliderTop(int c) { return 240 + 30 * c; }
Rect track(int c) { return {216, sliderTop(c), 344, sliderTop(c) + 20}; }
Rect leftArrow(int c) { return {200, sliderTop(c), 215, sliderTop(c) + 20}; }
Rect rightArrow(int c) { return {345, sliderTop(c), 360, sliderTop(c) + 20}; }

Rect marker(int line) {
  if (line == kSwatchLine) return {110, 190, 115, 210};
  return {110, sliderTop(line), 115, sliderTop(line) + 20};
}

class ColourDialog {
 public:
  ColourDialog(Ui& ui, Settings& settings, const Palette& start, std::string_view settingsDirectory)
      : ui_(ui), settings_(settings), start_(start), settingsDirectory_(settingsDirectory) {}

  void run() {
    Popup popup(ui_, {.legend = "XS  ",
                      .icon = Rect{580, 90, 611, 121},
                      .window = {100, 150, 480, 340},
                      .title = "FARBEN",
                      .rangeAfter = {0, 0, 640, 480}});
    drawLayout();
    popup.confine();
    hidden([&] {
      select();
      drawSliders();
      for (int line = 0; line <= kSwatchLine; ++line) drawMarker(line);
    });
    while (handle(readEvent(ui_))) {
    }
  }

 private:
  // Draws with the pointer hidden.
  template <typename Draw>
  void hidden(Draw draw) {
    PointerHidden pointer(ui_);
    draw();
  }

  std::uint8_t& component(int c) { return settings_.palette[paletteOffset(n_) + static_cast<std::size_t>(c)]; }

  void drawLayout() {
    drawPanel(ui_, kPressed, 0, 6, 120, 180, 460, 220);
    for (int k = 1; k <= 15; ++k) drawSwatch(k);
    constexpr const char* kLabels[] = {"ROT", "GRUEN", "BLAU"};
    for (int c = 0; c < 3; ++c) {
      drawPanel(ui_, kRaised, 0, 8, 120, sliderTop(c), 190, sliderTop(c) + 20, kLabels[c]);
      drawHScrollBar(ui_, 0, 10, 6, 200, sliderTop(c), 360, sliderTop(c) + 20);
    }
    drawColourNumber();
    const Rect& r = kResetButton;
    drawPanel(ui_, kRaised, 0, 8, r, "RESET");
    drawIcon(ui_, "SAVE", kSaveIcon.x1, kSaveIcon.y1);
    drawIcon(ui_, "OK", kOkIcon.x1, kOkIcon.y1);
  }

  void drawSwatch(int k) {
    ui_.pc.graphics.setColor(0);
    ui_.pc.graphics.rectangle(120 + 20 * k, 190, 135 + 20 * k, 210);
    fillRect(ui_, k, 121 + 20 * k, 191, 134 + 20 * k, 209);
  }

  void drawColourNumber() { drawPanel(ui_, kPressed, 3, 0, 388, 235, 462, 250, "FARBE " + std::to_string(n_)); }

  void select() {
    fillRect(ui_, 15, 117 + 20 * n_, 188, 138 + 20 * n_, 213);
    drawSwatch(n_);
    drawColourNumber();
  }

  void deselect() {
    fillRect(ui_, 6, 117 + 20 * n_, 188, 138 + 20 * n_, 213);
    drawSwatch(n_);
  }

  void selectColour(int n) {
    hidden([&] {
      deselect();
      n_ = n;
      select();
      drawSliders();
    });
  }

  void drawSliders() {
    for (int c = 0; c < 3; ++c) {
      const int position = static_cast<int>(component(c) * kPositionPerValue);
      drawHScrollThumb(ui_, position, 10, 6, 200, sliderTop(c), 360, sliderTop(c) + 20);
    }
  }

  void drawMarker(int line) {
    const Rect r = marker(line);
    fillRect(ui_, line == line_ ? 15 : 6, r);
  }

  void moveLine(int to) {
    hidden([&] {
      const int from = line_;
      line_ = to;
      drawMarker(from);
      drawMarker(line_);
    });
  }

  // Sets component c of the selected colour and shows it.
  void setComponent(int c, int value) {
    component(c) = static_cast<std::uint8_t>(value);
    hidden([&] { drawSliders(); });
    setColourRegister(ui_, n_, component(0), component(1), component(2));
  }

  // One up or down within 0-60; the display is updated either way.
  void step(int c, int by) {
    int value = component(c);
    if (by > 0 ? value < kMaxComponent : value > 0) value += by;
    setComponent(c, value);
  }

  void save() {
    hidden([&] { saveSettings(ui_, settings_, settingsDirectory_); });
  }

  // False when the dialog is to be left.
  bool handle(EventCode code) {
    switch (code) {
      case evEscape: return false;
      case evLeft:
        if (line_ == kSwatchLine) {
          selectColour(n_ == 1 ? 15 : n_ - 1);
        } else {
          step(line_, -1);
        }
        break;
      case evRight:
        if (line_ == kSwatchLine) {
          selectColour(n_ == 15 ? 1 : n_ + 1);
        } else {
          step(line_, +1);
        }
        break;
      case evUp: moveLine(line_ == 0 ? kSwatchLine : line_ - 1); break;
      case evDown: moveLine(line_ == kSwatchLine ? 0 : line_ + 1); break;
      case evSave: save(); break;
      case evClick: return click(mouseX(ui_), mouseY(ui_));
      default: break;
    }
    return true;
  }

  // Every control is tested, in this order; the close box and OK leave only
  // after the others.
  bool click(int x, int y) {
    const bool leave = kCloseBox.contains(x, y) || kOkIcon.contains(x, y);
    if (track(0).contains(x, y)) setComponent(0, componentAt(x));
    if (kResetButton.contains(x, y)) {
      resetPalette(ui_, start_, settings_.palette);
      hidden([&] { drawSliders(); });
    }
    if (track(1).contains(x, y)) setComponent(1, componentAt(x));
    if (track(2).contains(x, y)) setComponent(2, componentAt(x));
    if (kSaveIcon.contains(x, y)) save();
    if (kSwatches.contains(x, y)) selectColour(std::clamp((x - 120) / 20, 1, 15));
    for (int c = 0; c < 3; ++c) {
      if (leftArrow(c).contains(x, y)) step(c, -1);
    }
    for (int c = 0; c < 3; ++c) {
      if (rightArrow(c).contains(x, y)) step(c, +1);
    }
    return !leave;
  }

  static int componentAt(int x) { return std::min(static_cast<int>((x - 215) * kValuePerPixel), kMaxComponent); }

  Ui& ui_;
  Settings& settings_;
  const Palette& start_;
  std::string_view settingsDirectory_;
  int n_ = 1;               // the selected colour
  int line_ = kSwatchLine;  // the line the keys act on
};

}  // namespace

void colourDialog(Ui& ui, Settings& settings, const Palette& startPalette, std::string_view settingsDirectory) {
  ColourDialog(ui, settings, startPalette, settingsDirectory).run();
}

}  // namespace settings
