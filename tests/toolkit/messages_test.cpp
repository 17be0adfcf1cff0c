/*
 * Checks the status line, the yes/no question, the key legend and the pause by reading text back
 * from the screen and time from the scripted machine. The fixture fills the screen with a pattern
 * and keeps a copy, so a question that fails to put back what it covered is noticed. Input for a
 * question is queued before the call, because askYesNo returns only once it has an answer.
 */
#include "platform/cp437.h"
#include "tests/support/scripted_ui.h"
#include "toolkit/draw.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/question.h"
#include "toolkit/status_line.h"

using namespace toolkit;
using platform::scripted::findText;
using platform::scripted::rowText;

class MessagesTest : public ToolkitTest {
 protected:
  MessagesTest() {
    mouseReset(ui);
    // The colour changes along both axes, so an area restored at the wrong place differs from the
    // copy.
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) machine.screen.setPixel(x, y, static_cast<std::uint8_t>((x / 3 + y) % 16));
    before_.assign(machine.screen.pixels(), machine.screen.pixels() + 640 * 480);
  }
  bool screenRestored() const { return std::equal(before_.begin(), before_.end(), machine.screen.pixels()); }

  std::vector<std::uint8_t> before_;
};

TEST_F(MessagesTest, StatusLineIsCentredAndClears) {
  showStatus(ui, "BUCHUNG ÜBERNOMMEN"_cp);
  EXPECT_EQ(statusText(), "BUCHUNG ÜBERNOMMEN"_cp);
  // 18 characters of 8 pixels are 144 wide, so the text starts 72 left of the centre: 249 - 72 =
  // 177. The _cp conversion matters here, since Ü has to count as one character.
  EXPECT_EQ(platform::scripted::textAt(machine.screen, 249 - 4 * 18, 466, 18, 0), "BUCHUNG ÜBERNOMMEN"_cp);
  showStatus(ui, "");
  EXPECT_TRUE(lineIs(kPanelFace, {1, 461, 498, 478}));
}

TEST_F(MessagesTest, AskYesNoByKeys) {
  struct Case {
    const char* key;
    bool yes;
  } cases[] = {{"Enter", true}, {"J", true}, {"j", true}, {"Esc", false}, {"N", false}, {"n", false}};
  for (const Case& c : cases) {
    // None of these three keys is an answer, so the question is still open when the check reads
    // it.
    script().key("a").key("F1").key("Up").check([this](platform::Machine&) {
      EXPECT_EQ(rowText(machine.screen, 214, 181, 459, 13), "KONTO 12345 SPEICHERN");
      EXPECT_EQ(rowText(machine.screen, 239, 181, 279, 0), "[J] A");
    });
    script().key(c.key);
    EXPECT_EQ(askYesNo(ui, "KONTO 12345 SPEICHERN"), c.yes) << c.key;
    EXPECT_TRUE(screenRestored());
    EXPECT_FALSE(machine.mouse.pointerVisible());
  }
}

TEST_F(MessagesTest, AskYesNoByClicksIgnoresClicksBesideTheButtons) {
  mouseHide(ui);
  // The click at x = 300 lies between the buttons and is ignored; the one at x = 180 gives the
  // yes.
  script().click(300, 240).click(180, 235);
  EXPECT_TRUE(askYesNo(ui, "BUCHUNG IN KONTO ÜBERNEHMEN"_cp));
  EXPECT_TRUE(screenRestored());
  const std::uint32_t t0 = machine.millis();
  script().click(460, 250);
  EXPECT_FALSE(askYesNo(ui, "X"));
  // Only a lower limit is tested, because the question itself may take time as well.
  EXPECT_GE(machine.millis() - t0, 10 * kPauseUnitMs);  // the pause after the click
  EXPECT_FALSE(machine.mouse.pointerVisible());
}

TEST_F(MessagesTest, KeyLegendLabelsEveryCode) {
  struct Case {
    // Each character labels one of four fields 160 pixels wide, and a space leaves its field
    // empty: "ES X" has nothing in the third and ESC EXIT in the fourth.
    const char* code;
    const char* labels[4];
  } cases[] = {
      {"EPKM", {"CTRL-E EDIT", "CTRL-D DRUCKEN", "CTRL-K KALENDER", "F10 MENUE"}},
      {"X   ", {"ESC EXIT", "", "", ""}},
      {"ES X", {"CTRL-E EDIT", "CTRL-S SPEICHERN", "", "ESC EXIT"}},
      {"ELS ", {"CTRL-E EDIT", "CTRL-L LADEN", "CTRL-S SPEICHERN", ""}},
      {"PR  ", {"CTRL-D DRUCKEN", "CTRL-R RECHNER", "", ""}},
      {"X123", {"ESC EXIT", "TASTE F1", "TASTE F2", "TASTE F3"}},
      {"ES  ", {"CTRL-E EDIT", "CTRL-S SPEICHERN", "", ""}},
      {"ESX ", {"CTRL-E EDIT", "CTRL-S SPEICHERN", "ESC EXIT", ""}},
      {"XP  ", {"ESC EXIT", "CTRL-D DRUCKEN", "", ""}},
      {"XS  ", {"ESC EXIT", "CTRL-S SPEICHERN", "", ""}},
      {"4???", {"TASTE F4", "", "", ""}},
  };
  for (const Case& c : cases) {
    showKeyLegend(ui, c.code);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(rowText(machine.screen, 449, i * 160 + 1, i * 160 + 159, 0), c.labels[i]) << c.code << " " << i;
    }
  }
  EXPECT_TRUE(lineIs(kLight, {160, 445, 320, 445}));
}

TEST_F(MessagesTest, PauseTakesTimeInProportion) {
  const std::uint32_t t0 = machine.millis();
  pause(ui, 0);
  // Zero and negative lengths return without moving the clock.
  pause(ui, -5);
  EXPECT_EQ(machine.millis(), t0);
  pause(ui, 100);
  EXPECT_EQ(machine.millis() - t0, 100 * kPauseUnitMs);
}
