/*
 * Feeds scripted keys, mouse actions and waits to readEvent and checks which event comes back and
 * what changes on the screen meanwhile. Script steps are queued first and take effect while
 * readEvent waits, so checks placed in the script see the state in the middle of a call. The
 * fixture resets and shows the mouse, because help texts and clicks depend on it.
 */
#include "toolkit/events.h"

#include "platform/key_map.h"
#include "tests/support/scripted_ui.h"
#include "toolkit/colours.h"
#include "toolkit/draw.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/status_line.h"

using namespace toolkit;

class EventsTest : public ToolkitTest {
 protected:
  EventsTest() {
    mouseReset(ui);
    mouseShow(ui);
  }
};

TEST_F(EventsTest, KeysGiveTheirCodes) {
  struct Case {
    const char* key;
    EventCode code;
  } cases[] = {
      {"Enter", evEnter},
      {"Esc", evEscape},
      {"Left", evLeft},
      {"Right", evRight},
      {"Up", evUp},
      {"Down", evDown},
      {"PgUp", evPageUp},
      {"PgDn", evPageDown},
      {"J", evYes},
      {"j", evYes},
      {"N", evNo},
      {"n", evNo},
      {"Home", evHome},
      {"End", evEnd},
      {"Ctrl-D", evPrint},
      {"Ctrl-P", evPrint},
      {"Ctrl-R", evCalculator},
      {"Ctrl-K", evCalendar},
      {"Ctrl-E", evEdit},
      {"F1", evF1},
      {"F2", evF2},
      {"F3", evF3},
      {"F10", evMenu},
      {"Alt-X", evQuit},
      {"Close", evQuit},
      {"Ctrl-S", evSave},
      {"Ctrl-L", evLoad},
  };
  for (const Case& c : cases) {
    script().key(c.key);
    EXPECT_EQ(readEvent(ui), c.code) << c.key;
  }
}

TEST_F(EventsTest, OtherKeysGiveNoEvent) {
  for (const char* k : {"F4", "F5", "F6", "F7", "F8", "F9", "Ins", "Del", "a", "1", "Backspace", "Ctrl-A"})
    script().key(k);
  script().key("Enter");
  EXPECT_EQ(readEvent(ui), evEnter);  // everything before it was read and dropped
}

TEST_F(EventsTest, TypedAheadKeysAreDiscarded) {
  script().check([](platform::Machine& m) {
    // All five codes arrive in one step, so they are waiting together when the first one is read.
    // The Up is scripted after a further move and so comes too late to be flushed with them.
    for (int i = 0; i < 5; ++i) m.keyboard.push({0, 0x50});  // cursor down, auto-repeated
  });
  script().move(10, 10).key("Up");
  EXPECT_EQ(readEvent(ui), evDown);
  EXPECT_EQ(readEvent(ui), evUp);  // the other four downs were flushed
}

TEST_F(EventsTest, MouseReleaseBeatsAKeyOfTheSamePass) {
  script().press(0);
  EXPECT_EQ(readEvent(ui), evButtonHeld);
  script().check([](platform::Machine& m) {
    // The key and the release happen in the same step, so one pass of readEvent finds both and has
    // to choose.
    m.keyboard.push({0x0D, 0x1C});
    m.mouse.hostButton(0, false);
  });
  script().move(10, 10).key("Esc");
  EXPECT_EQ(readEvent(ui), evClick);
  EXPECT_EQ(readEvent(ui), evEscape);  // the Enter was lost
}

TEST_F(EventsTest, ButtonsHeldAndBothTogether) {
  script().press(0);
  EXPECT_EQ(readEvent(ui), evButtonHeld);
  // Both buttons down give nothing; releasing both counts the left one as a click.
  script().press(1).wait(50).check([](platform::Machine& m) {
    // Both buttons go up within one step, so no pass sees the left one down alone, which would
    // count as held.
    m.mouse.hostButton(1, false);
    m.mouse.hostButton(0, false);
  });
  script().key("Enter");
  EXPECT_EQ(readEvent(ui), evClick);
  // The second button alone acts as Escape, and does so on the press without waiting for a
  // release.
  script().press(1);
  EXPECT_EQ(readEvent(ui), evEscape);
}

TEST_F(EventsTest, HelpTextsFollowThePointerOnATenPixelGrid) {
  script().move(560, 70).key("Enter");
  EXPECT_EQ(readEvent(ui), evEnter);
  EXPECT_EQ(statusText(), "KONTO LADEN");
  // (519, 70) is in no help rectangle: the text stays; 520 clears it.
  script().move(519, 70).check([this](platform::Machine&) { EXPECT_EQ(statusText(), "KONTO LADEN"); });
  script().move(520, 70).check([this](platform::Machine&) { EXPECT_EQ(statusText(), ""); });
  // Inside the cell 520-529 no new test is made, even when the line is written meanwhile.
  script().check([this](platform::Machine&) { showStatus(ui, "X"); }).move(529, 79);
  // 529 div 10 is 52 and 79 div 10 is 7, the same cell as (520, 70), so the X written in between
  // survives the move.
  script().check([this](platform::Machine&) { EXPECT_EQ(statusText(), "X"); }).key("Enter");
  EXPECT_EQ(readEvent(ui), evEnter);
}

TEST_F(EventsTest, NoHelpTextWithoutAMouse) {
  // The absence has to be set before mouseReset, which then finds no mouse. The later click gives
  // no event either, so Enter is the first one returned.
  backend.setMousePresent(false);
  machine.mouse.setHostPresent(false);
  mouseReset(ui);
  showStatus(ui, "X");
  script().move(560, 70).click(560, 70).key("Enter");
  EXPECT_EQ(readEvent(ui), evEnter);
  EXPECT_EQ(statusText(), "X");
}

TEST_F(EventsTest, BlinkTurnsColour13GreyInTheLastQuarterOfTheCycle) {
  const std::uint8_t enabled = 1;
  const std::uint8_t signal[3] = {60, 30, 20};
  // The blink setting holds the address of enabled, so that local has to live until the last
  // readEvent of the test.
  ui.blink = {&enabled, signal};
  setColourRegister(ui, kSignal, 60, 30, 20);
  // The waits add up to 1490, 1520 and 2020. With a cycle of about 2000 the grey quarter begins
  // near 1500, so the checks fall just before it, inside it and after it.
  script().wait(1490).check([](platform::Machine& m) {
    EXPECT_EQ(m.screen.colourOf(13), (platform::Rgb{60, 30, 20}));
  });
  script().wait(30).check([](platform::Machine& m) { EXPECT_EQ(m.screen.colourOf(13), (platform::Rgb{20, 20, 20})); });
  script().wait(500).check([](platform::Machine& m) { EXPECT_EQ(m.screen.colourOf(13), (platform::Rgb{60, 30, 20})); });
  script().key("Enter");
  EXPECT_EQ(readEvent(ui), evEnter);
}

TEST_F(EventsTest, BlinkOffLeavesColour13Alone) {
  const std::uint8_t enabled = 0;
  const std::uint8_t signal[3] = {60, 30, 20};
  ui.blink = {&enabled, signal};
  // This colour differs from both signal and the blink grey, so a write of either would show. The
  // wait of 5000 spans more than two cycles.
  setColourRegister(ui, kSignal, 1, 2, 3);
  script().wait(5000).key("Enter");
  EXPECT_EQ(readEvent(ui), evEnter);
  EXPECT_EQ(machine.screen.colourOf(13), (platform::Rgb{1, 2, 3}));
}
