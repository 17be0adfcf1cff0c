#include "shell/calculator.h"

#include <string_view>

#include "platform/cp437.h"
#include "shell/calculator_engine.h"
#include "toolkit/colours.h"
#include "toolkit/draw.h"
#include "toolkit/events.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/popup.h"
#include "toolkit/rect.h"
#include "toolkit/status_line.h"

namespace shell {

using namespace toolkit;

namespace {

constexpr Rect kTrechIcon{580, 360, 611, 391};
constexpr int kDisplayColour = kFieldText;

struct Button {
  char key;
  Rect at;  // relative to the calculator's origin
  int fill;
  std::string_view caption;
  bool framed = true;  // shown pressed while it is the last key
};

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
constexpr Rect kCloseBox{5, 0, 30, 20};

class CalculatorWindow {
 public:
  CalculatorWindow(Ui& ui, int x, int y) : ui_(ui), x_(x), y_(y) {}

  void drawFace() {
    for (int k = 1; k <= 15; ++k) drawLine(ui_, kBlack, x_ + 7, y_ + 30 + 2 * k, x_ + 170, y_ + 30 + 2 * k);
    drawPanel(ui_, kRaised, kBlack, kDesktop, x_ + 20, y_ + 30, x_ + 155, y_ + 60);
    drawPanel(ui_, kPressed, kBlack, kBlack, x_ + 25, y_ + 35, x_ + 150, y_ + 55);
    for (const Button& b : kButtons) {
      drawPanel(ui_, kRaised, kBlack, b.fill, x_ + b.at.x1, y_ + b.at.y1, x_ + b.at.x2, y_ + b.at.y2, b.caption);
    }
  }

  void run() {
    CalculatorEngine engine;
    show(engine.display());
    while (!engine.ended()) {
      const char key = readKey();
      if (key == '=') ui_.pc.delay(1);
      const CalculatorEngine::Outcome outcome = engine.press(key);
      if (!outcome.accepted) continue;
      if (key != lastKey_) {
        frame(lastKey_, kRaised);
        frame(key, kPressed);
        lastKey_ = key;
      }
      if (engine.ended()) break;
      if (outcome.error) {
        show(" E R R O R ");
        ui_.pc.delay(200);
      } else if (outcome.evaluated) {
        ui_.pc.delay(10);
      }
      show(engine.display());
    }
  }

 private:
  // The next key character from the keyboard or a button; the 0 of an
  // extended key is skipped and its scan code read as a character.
  char readKey() {
    for (;;) {
      char key = 0;
      if (ui_.pc.keyPressed()) key = calculatorKeyOf(ui_.pc.readKey());
      if (mouseReleases(ui_, 0) > 0) {
        const int px = mouseX(ui_) - x_, py = mouseY(ui_) - y_;
        if (kCloseBox.contains(px, py)) key = 'E';
        for (const Button& b : kButtons) {
          if (b.at.contains(px, py)) key = b.key;
        }
      }
      if (mouseReleases(ui_, 1) > 0) key = 'E';
      if (key != 0) return key;
    }
  }

  void frame(char key, int state) {
    for (const Button& b : kButtons) {
      if (b.key == key && b.framed) {
        PointerHidden hidden(ui_);
        drawFrame(ui_, state, x_ + b.at.x1, y_ + b.at.y1, x_ + b.at.x2, y_ + b.at.y2);
      }
    }
  }

  void show(std::string_view text) {
    PointerHidden hidden(ui_);
    fillRect(ui_, kBlack, x_ + 26, y_ + 36, x_ + 149, y_ + 54);
    writeText(ui_, kDisplayColour, x_ + 45, y_ + 41, text);
  }

  Ui& ui_;
  int x_, y_;
  char lastKey_ = 'C';
};

}  // namespace

void openCalculator(Ui& ui, const settings::Settings& settings, int x, int y) {
  mouseHide(ui);
  setSteadySignalColour(ui);
  showStatus(ui, "[ESC]   UM TASCHENRECHNER ZU BEENDEN");
  const bool numLock = settings.options[settings::kNumLockAutomatic] != 0;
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
  CalculatorWindow window(ui, x, y);
  window.drawFace();
  mouseReleases(ui, 1);
  popup.confine();
  window.run();
}

}  // namespace shell
