// The pocket calculator: its arithmetic by key sequences, and its window on
// the scripted machine with keys, clicks and the keyboard flags.
#include "shell/calculator.h"

#include <string>

#include "platform/cp437.h"
#include "shell/calculator_engine.h"
#include "tests/support/scripted_ui.h"
#include "toolkit/draw.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/status_line.h"

using namespace shell;
using platform::scripted::textAt;

namespace {

std::string padded(const std::string& s) { return std::string(12 - s.size(), ' ') + s; }

}  // namespace

TEST(CalculatorEngine, KeySequences) {
  // Key characters as the calculator sees them: P is percent, < deletes.
  struct Case {
    const char* keys;
    std::string display;
    bool error = false;
  } cases[] = {
      {"2+3=", padded("5")},
      {"2+3+4=", padded("9")},
      {"2+3*4=", padded("24")},
      {"2*3=", padded("6")},
      {"200+10P", padded("220")},
      {"5P", padded("0")},  // the accumulator is 0 after clearing
      {"1/3=", padded("0.3333333")},
      {"10/4=", padded("2.5")},
      {"12.5=", padded("12.5")},
      {"100/7=", padded("14.285714")},
      {"0.12999999=", padded("0.13")},  // rounding carries into the shown decimals
      {"9.99999999=", padded("10")},
      {"2-5=", padded("-3")},
      {"10.2-10-0.2=", padded("0")},  // a tiny rest below zero shows no sign
      {"19.99-9.99-10=", padded("0")},
      {"0.3-0.1-0.2=", padded("0")},
      {"0-0.0000001=", padded("-0.0000001")},  // a rest that shows keeps its sign
      {"5/0=", padded("0")},
      {"2147483639=", padded("2147483639")},
      {"2147483640=", "0", true},
      {"214748364*10=", "0", true},
      {"0-2147483640=", "0", true},
      {"7<", "0"},
      {"75<", "7"},
      {"7.<", "7"},
      {"12+<", padded("12")},  // nothing typed since the evaluation
      {"<", "0"},
      {"1..5", "1.5"},
      {".+2=", padded("2")},  // a lone "." reads as 0
      {".<.5=", padded("0.5")},
      {"2*3==", padded("6")},
      {"2*+3=", padded("5")},  // an operator without a number only changes the operator
      {"2+3C4=", padded("4")},
      {"1234567890123", "123456789012"},
      {"12345678901.2", "12345678901."},
      {"x=G", "0"},  // characters that are no key characters are ignored
  };
  for (const Case& c : cases) {
    CalculatorEngine engine;
    CalculatorEngine::Outcome last;
    for (const char* k = c.keys; *k; ++k) last = engine.press(*k);
    EXPECT_EQ(engine.display(), c.display) << c.keys;
    EXPECT_EQ(last.error, c.error) << c.keys;
  }
}

TEST(CalculatorEngine, KeyCharactersOfTheKeyboard) {
  struct Case {
    std::uint8_t character;
    char key;
  } cases[] = {{'7', '7'},  {',', '.'}, {'.', '.'}, {'/', '/'}, {'G', '/'},  {'g', '/'},
               {'%', 'P'},  {'p', 'P'}, {'P', 'P'}, {'c', 'C'}, {0x0D, '='}, {0x08, '<'},
               {0x1B, 'E'}, {'=', 0},   {'<', 0},   {'E', 0},   {'H', 0},    {0, 0}};
  for (const Case& c : cases) EXPECT_EQ(calculatorKeyOf(c.character), c.key) << int(c.character);
}

class CalculatorWindowTest : public ToolkitTest {
 protected:
  CalculatorWindowTest() {
    toolkit::mouseReset(ui);
    paintPattern();
    toolkit::drawFrame(ui, toolkit::kRaised, {580, 360, 611, 391});
    toolkit::showStatus(ui, "");
    toolkit::mouseShow(ui);
    keepScreen();
  }
  // The display's text without the blanks after it.
  std::string display(int x, int y) const {
    std::string s = textAt(machine.screen, x + 45, y + 41, 12, 3);
    return s.erase(s.find_last_not_of(' ') + 1);
  }
  // Runs the calculator at (x, y) and expects the window closed as it was opened.
  void run(int x, int y) {
    openCalculator(ui, settings, x, y);
    EXPECT_TRUE(screenAsKept());
    EXPECT_TRUE(machine.mouse.pointerVisible());
  }

  settings::Settings settings;
};

TEST_F(CalculatorWindowTest, FaceAndKeys) {
  script()
      .check([this](platform::Machine& m) {
        EXPECT_EQ(textAt(m.screen, 402, 196, 7, 11), "RECHNER");
        EXPECT_EQ(display(330, 190), "0");
        EXPECT_EQ(statusText(), "[ESC]   UM TASCHENRECHNER ZU BEENDEN");
        EXPECT_EQ(px(330, 300), 14);  // shadow
        EXPECT_EQ(px(400, 230), 0);   // a stripe
        EXPECT_EQ(textAt(m.screen, 466, 287, 1, 0), "÷"_cp);
        EXPECT_EQ(px(580, 360), 0);  // the TRECH icon pressed
      })
      .type("2+3")
      .key("Enter")
      .check([this](platform::Machine&) { EXPECT_EQ(display(330, 190), padded("5")); })
      // extended keys: Home is "/", cursor down is percent
      .type("C8")
      .key("Home")
      .type("2")
      .key("Enter")
      .check([this](platform::Machine&) { EXPECT_EQ(display(330, 190), padded("4")); })
      .type("C200+10")
      .key("Down")
      .check([this](platform::Machine&) { EXPECT_EQ(display(330, 190), padded("220")); })
      .type("2147483640")
      .key("Enter")
      .check([this](platform::Machine&) { EXPECT_EQ(display(330, 190), "0"); })  // cleared after the error
      .key("Esc");
  run(330, 190);
  EXPECT_EQ(statusText(), "");
}

TEST_F(CalculatorWindowTest, ButtonsByClicks) {
  const int x = 20, y = 220;  // where the statement opens it
  auto at = [&](int bx, int by) { return std::pair{x + bx + 5, y + by + 5}; };
  for (auto [bx, by] : {at(20, 115), at(125, 140), at(20, 165), at(90, 190), at(55, 140), at(125, 165)})
    script().click(bx, by);  // 7 + 1 , 5 =
  script()
      .check([&](platform::Machine&) {
        EXPECT_EQ(display(x, y), padded("8.5"));
        EXPECT_EQ(px(x + 125, y + 170), 7);  // "=" shown pressed: light left edge
      })
      .click(x + 100, y + 100);                             // "*"
  script().click(x + 60, y + 200).click(x + 140, y + 175);  // 0 =
  script().check([&](platform::Machine&) { EXPECT_EQ(display(x, y), padded("0")); }).click(x + 10, y + 10);
  run(x, y);
}

TEST_F(CalculatorWindowTest, EndsByEscTheOffButtonTheCloseBoxAndTheRightButton) {
  using End = void (*)(platform::scripted::Script&);
  const End ends[] = {
      [](platform::scripted::Script& s) { s.key("Esc"); },
      [](platform::scripted::Script& s) { s.click(330 + 40, 190 + 75); },  // ESC=OFF
      [](platform::scripted::Script& s) { s.click(330 + 15, 190 + 10); },  // close box
      [](platform::scripted::Script& s) { s.click(400, 300, 1); },         // right button
  };
  for (const End end : ends) {
    script().type("12");
    end(script());
    run(330, 190);
  }
}

TEST_F(CalculatorWindowTest, NumLockOptionSetsAndRestoresTheFlagByte) {
  using namespace platform::kbflag;
  struct Case {
    std::uint8_t option;
    std::uint8_t flagsBefore, flagsWhileOpen;
    const char* keypad7;  // what the keypad's 7 gives
  } cases[] = {
      {1, kCapsLock | kScrollLock, kNumLock, "7"},
      {1, kNumLock | kCapsLock, kNumLock, "7"},
      {0, kCapsLock | kScrollLock, kCapsLock | kScrollLock, "0"},  // Home: "/" with nothing typed
  };
  for (const Case& c : cases) {
    settings.options[settings::kNumLockAutomatic] = c.option;
    machine.keyboard.setFlags(c.flagsBefore);
    script()
        .key("KP7")
        .check([&](platform::Machine& m) {
          EXPECT_EQ(m.keyboard.flags(), c.flagsWhileOpen);
          EXPECT_EQ(display(330, 190), c.keypad7);
        })
        .key("Esc");
    run(330, 190);
    EXPECT_EQ(machine.keyboard.flags(), c.flagsBefore);
  }
}
