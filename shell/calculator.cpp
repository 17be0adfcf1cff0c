/*
 * Shows the calculator window and turns keys, clicks and the right button into key characters for
 * a CalculatorEngine, which does the arithmetic. Input of each kind ends in press, which passes
 * the character on, moves the pressed frame and shows the engine's text. The table kButtons serves
 * drawing, framing and clicking alike, with rectangles relative to the window's origin. Ending
 * goes through the engine as well: 'E' makes ended() true, and press then sets closed.
 */
#include "shell/calculator.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/cp437.h"
#include "shell/calculator_engine.h"
#include "toolkit/colours.h"
#include "toolkit/draw.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/popup.h"
#include "toolkit/rect.h"
#include "toolkit/status_line.h"
#include "toolkit/window.h"

namespace shell {

using namespace toolkit;

namespace {

constexpr Rect kTrechIcon{580, 360, 611, 391};
constexpr Colour kDisplayColour = kFieldText;

struct Button {
  char key;
  Rect at;  // relative to the calculator's origin
  Colour fill;
  std::string_view caption;
  bool framed = true;  // shown pressed while it is the last key
};

// The key is what press receives and can differ from the caption: the button marked with a comma
// sends '.'.
const Button kButtons[] = {
    {'E', {20, 70, 85, 85}, kDesktop, "ESC=OFF", false},
    {'<', {90, 70, 155, 85}, kDesktop, "<<"},
    {'C', {20, 90, 50, 110}, kDesktop, "C", false},
    {'P', {55, 90, 85, 110}, kDesktop, "%"},
    {'*', {90, 90, 120, 110}, kDesktop, "*"},
    {'/', {125, 90, 155, 110}, kDesktop, "÷"_cp},
    {'7', {20, 115, 50, 135}, kPanelFace, "7"},
    {'8', {55, 115, 85, 135}, kPanelFace, "8"},
    {'9', {90, 115, 120, 135}, kPanelFace, "9"},
    {'-', {125, 115, 155, 135}, kDesktop, "-"},
    {'4', {20, 140, 50, 160}, kPanelFace, "4"},
    {'5', {55, 140, 85, 160}, kPanelFace, "5"},
    {'6', {90, 140, 120, 160}, kPanelFace, "6"},
    {'+', {125, 140, 155, 160}, kDesktop, "+"},
    {'1', {20, 165, 50, 185}, kPanelFace, "1"},
    {'2', {55, 165, 85, 185}, kPanelFace, "2"},
    {'3', {90, 165, 120, 185}, kPanelFace, "3"},
    {'0', {20, 190, 85, 210}, kPanelFace, "0"},
    {'.', {90, 190, 120, 210}, kPanelFace, ","},
    {'=', {125, 165, 155, 210}, kDesktop, "="},
};
struct CalculatorWindow {
  Ui& ui;
  Origin origin;
  CalculatorEngine engine;
  // The key whose button stands pressed. 'C' has no pressed look, so the first key finds nothing
  // to raise.
  char lastKey = 'C';
  bool closed = false;
};

// The button of the key framed pressed or raised.
void frame(CalculatorWindow& w, char key, PanelState state) {
  const Origin o = w.origin;
  for (const Button& b : kButtons) {
    if (b.key == key && b.framed) {
      PointerHidden hidden(w.ui);
      drawFrame(w.ui, state, {o.x + b.at.x1, o.y + b.at.y1, o.x + b.at.x2, o.y + b.at.y2});
    }
  }
}

void show(CalculatorWindow& w, std::string_view text) {
  const Origin o = w.origin;
  PointerHidden hidden(w.ui);
  // One pixel inside the pressed panel that drawFace puts at 25-150 by 35-55, so clearing the old
  // text spares its frame.
  fillRect(w.ui, kBlack, {o.x + 26, o.y + 36, o.x + 149, o.y + 54});
  writeText(w.ui, kDisplayColour, o.x + 45, o.y + 41, text);
}

void drawFace(CalculatorWindow& w) {
  const Origin o = w.origin;
  // Lines on every second row, 32 to 60 below the origin; the panel drawn next covers their middle
  // and leaves both ends visible.
  for (int k = 1; k <= 15; ++k) drawLine(w.ui, kBlack, {o.x + 7, o.y + 30 + 2 * k}, {o.x + 170, o.y + 30 + 2 * k});
  drawPanel(w.ui, kRaised, kBlack, kDesktop, {o.x + 20, o.y + 30, o.x + 155, o.y + 60});
  drawPanel(w.ui, kPressed, kBlack, kBlack, {o.x + 25, o.y + 35, o.x + 150, o.y + 55});
  for (const Button& b : kButtons) {
    drawPanel(w.ui, kRaised, kBlack, b.fill, {o.x + b.at.x1, o.y + b.at.y1, o.x + b.at.x2, o.y + b.at.y2}, b.caption);
  }
}

void press(CalculatorWindow& w, char key) {
  if (key == '=') w.ui.pc.delay(1);
  const CalculatorEngine::Outcome outcome = w.engine.press(key);
  // An ignored key, such as a second decimal point, changes neither the frames nor the display.
  if (!outcome.accepted) return;
  if (key != w.lastKey) {
    frame(w, w.lastKey, kRaised);
    frame(w, key, kPressed);
    w.lastKey = key;
  }
  if (w.engine.ended()) {
    w.closed = true;
    return;
  }
  if (outcome.error) {
    // The engine has already cleared itself, so the error text is written here; after the delay
    // the last line of press shows the cleared "0".
    show(w, " E R R O R ");
    w.ui.pc.delay(200);
  } else if (outcome.evaluated) {
    w.ui.pc.delay(10);
  }
  show(w, w.engine.display());
}

// A click or the right button; a typed key goes to the engine at once (the
// 0 of an extended key is skipped and its scan code read as a character).
EventCode readCalculatorEvent(CalculatorWindow& w) {
  if (mouseReleases(w.ui, 0) > 0) return evClick;
  if (mouseReleases(w.ui, 1) > 0) return evEscape;
  if (w.ui.pc.keyPressed()) {
    const char key = calculatorKeyOf(w.ui.pc.readKey());
    // The key is dealt with here, hence evNone below. A typed Esc arrives as 'E' and ends the
    // calculator this way.
    if (key != 0) press(w, key);
  }
  return evNone;
}

// The index is a template argument, so each button gets a command that needs nothing but the
// window.
template <std::size_t I>
void pressButton(CalculatorWindow& w) {
  press(w, kButtons[I].key);
}

// Puts a control for the top left corner, which also ends the calculator, before those of the
// buttons: 20 buttons give 21 controls.
template <std::size_t... I>
constexpr std::array<Control<CalculatorWindow>, sizeof...(I) + 1> buttonControls(std::index_sequence<I...>) {
  return {Control<CalculatorWindow>{.area = {5, 0, 30, 20}, .command = [](CalculatorWindow& w) { press(w, 'E'); }},
          Control<CalculatorWindow>{.area = kButtons[I].at, .command = pressButton<I>}...};
}

const KeyCommand<CalculatorWindow> kKeys[] = {{evEscape, [](CalculatorWindow& w) { press(w, 'E'); }}};
// Copies the areas out of kButtons while it is initialised, so kButtons has to stay above it.
const auto kControls = buttonControls(std::make_index_sequence<std::size(kButtons)>());
const WindowTable<CalculatorWindow> kCalculatorWindow{
    .keys = kKeys, .controls = kControls, .read = readCalculatorEvent};

}  // namespace

void openCalculator(Ui& ui, const settings::Settings& settings, int x, int y) {
  mouseHide(ui);
  setSteadySignalColour(ui);
  showStatus(ui, "[ESC]   UM TASCHENRECHNER ZU BEENDEN");
  const bool numLock = settings.options[settings::kNumLockAutomatic] != 0;
  // Read before Num Lock is set, because the closing handler writes this byte back. numLock and
  // flags are declared before popup and so outlive it; the handler captures them by reference.
  const std::uint8_t flags = ui.pc.keyboard.flags();
  if (numLock) ui.pc.keyboard.setFlags(platform::kbflag::kNumLock);

  Popup popup(ui, {.icon = kTrechIcon,
                   .window = {x + 5, y, x + 170, y + 225},
                   .title = "RECHNER",
                   .savedInVideo = true,
                   .range = {x, y, x + 170, y + 225},
                   .hidePointer = false});
  popup.onClose([&] {
    if (numLock) ui.pc.keyboard.setFlags(flags);
    showStatus(ui, "");
    flushKeyboard(ui);
  });
  CalculatorWindow window{.ui = ui, .origin = {x, y}};
  drawFace(window);
  // Discards releases of the right button from before the window opened; readCalculatorEvent would
  // take one for evEscape and end at once.
  mouseReleases(ui, 1);
  popup.confine();
  show(window, window.engine.display());
  runWindow(window, kCalculatorWindow);
}

}  // namespace shell
