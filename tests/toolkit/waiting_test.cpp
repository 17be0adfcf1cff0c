// Waiting for input on the virtual clock: a reader with nothing to do waits
// until input or until the moment it must draw, and every timed behaviour
// keeps its timing.
#include <cstdint>
#include <vector>

#include "platform/machine.h"
#include "tests/support/scripted_ui.h"
#include "toolkit/colours.h"
#include "toolkit/events.h"
#include "toolkit/held_repeat.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/status_line.h"

using namespace toolkit;

namespace {

constexpr platform::Rgb kSignalRgb{60, 30, 20};
constexpr platform::Rgb kGrey{20, 20, 20};

class WaitingTest : public ToolkitTest {
 protected:
  WaitingTest() {
    mouseReset(ui);
    mouseShow(ui);
    setColourRegister(ui, kSignal, kSignalRgb.r, kSignalRgb.g, kSignalRgb.b);
    ui.blink = {&blinkOption, signal};
  }

  std::uint8_t blinkOption = 0;
  const std::uint8_t signal[3] = {kSignalRgb.r, kSignalRgb.g, kSignalRgb.b};
};

TEST_F(WaitingTest, AReaderWithNothingToDoWaitsUntilInput) {
  // A look after drawing (here the pointer, hidden for the help test) is
  // short; the next one lasts until the key.
  script().wait(30000).key("Enter");
  EXPECT_EQ(readEvent(ui), evEnter);
  EXPECT_EQ(machine.millis(), 30000u);
  EXPECT_LE(backend.waits(), 3u);
  // Keys that give no event and pointer moves wake it only for themselves.
  const std::uint64_t before = backend.waits();
  script().wait(10000).key("F5").wait(10000).move(300, 200).wait(10000).key("Esc");
  EXPECT_EQ(readEvent(ui), evEscape);
  EXPECT_LE(backend.waits() - before, 6u);
}

TEST_F(WaitingTest, TheBlinkWakesTheReaderAtItsStepsOnly) {
  blinkOption = 1;
  // The colour seen whenever the screen is shown, with the time.
  struct Seen {
    std::uint32_t at;
    bool grey;
  };
  std::vector<Seen> changes;
  backend.watchDisplay([&](platform::Machine& m) {
    const bool grey = m.screen.colourOf(colourIndex(kSignal)) == kGrey;
    if (changes.empty() || changes.back().grey != grey) changes.push_back({m.millis(), grey});
  });
  script().wait(10100).key("Enter");
  EXPECT_EQ(readEvent(ui), evEnter);
  // Grey from 1500 to 2000 ms of every 2 s cycle, to the millisecond.
  const std::vector<std::uint32_t> expected = {0, 1500, 2000, 3500, 4000, 5500, 6000, 7500, 8000, 9500, 10000};
  ASSERT_EQ(changes.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(changes[i].at, expected[i]) << i;
    EXPECT_EQ(changes[i].grey, i % 2 == 1) << i;
  }
  // Two steps a cycle, each one wake-up, and the short looks after drawing.
  EXPECT_LE(backend.waits(), 14u);
}

TEST_F(WaitingTest, AHeldButtonIsReportedOnEveryLookAtTheBusyRate) {
  script().move(300, 200).press(0).wait(200).release(0).wait(1000).key("Enter");
  std::vector<std::uint32_t> held;
  EventCode code;
  while ((code = readEvent(ui)) == evButtonHeld) held.push_back(machine.millis());
  EXPECT_EQ(code, evClick);
  ASSERT_GE(held.size(), 10u);
  for (std::size_t i = 1; i < held.size(); ++i) {
    EXPECT_EQ(held[i] - held[i - 1], static_cast<std::uint32_t>(platform::Machine::kIdleWaitMs)) << i;
  }
  EXPECT_EQ(readEvent(ui), evEnter);
}

// The held scroll arrows step once on the press, then after the delay at
// the repeat rate, to the millisecond, although the reader waited long
// before the press.
TEST_F(WaitingTest, AHeldArrowRepeatsAtItsRateAfterALongWait) {
  script().move(300, 200).wait(5000).press(0).wait(1000).release(0).wait(100).key("Enter");
  HeldRepeat repeat(ui);
  std::vector<std::uint32_t> steps;
  std::uint32_t pressedAt = 0;
  for (EventCode code; (code = readEvent(ui)) != evEnter;) {
    if (code == evButtonHeld && pressedAt == 0) pressedAt = machine.millis();
    if (repeat.due(code)) steps.push_back(machine.millis() - pressedAt);
  }
  EXPECT_GE(pressedAt, 5000u);
  std::vector<std::uint32_t> expected = {0};
  for (std::uint32_t t = kHeldRepeatDelayMs; t < 1000; t += kHeldRepeatIntervalMs) expected.push_back(t);
  EXPECT_EQ(steps, expected);
}

TEST_F(WaitingTest, PausesLastTheirTimeWhateverTheReaderWaitedBefore) {
  struct Case {
    int n;
    std::uint32_t ms;
  } cases[] = {{10, 10 * kPauseUnitMs}, {50, 50 * kPauseUnitMs}, {100, 100 * kPauseUnitMs}, {0, 0}};
  for (const Case& c : cases) {
    script().wait(5000).key("Enter");
    EXPECT_EQ(readEvent(ui), evEnter);
    const std::uint32_t t0 = machine.millis();
    pause(ui, c.n);
    EXPECT_EQ(machine.millis() - t0, c.ms) << c.n;
  }
}

TEST_F(WaitingTest, AMomentAskedForEndsTheWaitThoughNoInputComes) {
  // The earliest moment counts; one that has passed gives way to the next.
  script().wait(5000).key("Enter");
  machine.wakeAt(700);
  machine.wakeAt(300);
  EXPECT_FALSE(machine.keyPressed());  // the short look after drawing
  EXPECT_FALSE(machine.keyPressed());
  EXPECT_EQ(machine.millis(), 300u);
  machine.wakeAt(1200);
  EXPECT_FALSE(machine.keyPressed());
  EXPECT_EQ(machine.millis(), 1200u);
  EXPECT_TRUE(machine.keyPressed());  // nothing more asked for: until the key
  EXPECT_EQ(machine.millis(), 5000u);
}

}  // namespace
