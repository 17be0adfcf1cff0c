// TALOBUCH and TALOZYK waiting for input on the virtual clock, on their main
// screens and in their dialogs: with the blinking signal colour off they
// wake only for input, with it on at the blink's steps only.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/talobuch_run.h"
#include "tests/support/talozyk_run.h"

namespace {

constexpr std::uint32_t kIdleMs = 30000;

// TALOBUCH.CFG of the option bytes alone: the rest stays the defaults.
void writeOptions(const testing_support::TempDir& programDir, bool blink) {
  testing_support::writeBytes(programDir / "TALOBUCH.CFG", {0, 0, 0, static_cast<std::uint8_t>(blink ? 1 : 0), 1, 0});
}

struct Screen {
  const char* name;
  std::vector<const char*> open;  // keys that open it; "click X Y" clicks
  const char* close;              // the key that closes it again
  const char* legend;             // the first label of its key legend, which shows it is open
};

void play(platform::scripted::Script& script, const std::vector<const char*>& steps) {
  for (const std::string step : steps) {
    int x = 0, y = 0;
    if (std::sscanf(step.c_str(), "click %d %d", &x, &y) == 2) {
      script.click(x, y);
    } else {
      script.key(step);
    }
  }
}

TEST(Waiting, TalobuchWakesOnlyForInputOnEveryScreen) {
  const Screen screens[] = {
      {"main screen", {}, nullptr, "CTRL-E EDIT"},
      {"calendar", {"Ctrl-K"}, "Esc", "ESC EXIT"},
      {"calculator", {"Ctrl-R"}, "Esc", "CTRL-E EDIT"},  // it keeps the main legend
      {"menu", {"F10"}, "Esc", "CTRL-E EDIT"},           // so does the menu
      {"settings", {"click 560 105"}, "Esc", "CTRL-E EDIT"},
      {"colour settings", {"click 595 105"}, "Esc", "ESC EXIT"},
      {"statement", {"click 595 235"}, "Esc", "CTRL-D DRUCKEN"},
  };
  for (const Screen& s : screens) {
    TalobuchRun t;
    writeOptions(t.programDir, false);
    t.script().move(300, 300);
    play(t.script(), s.open);
    std::uint64_t wakeUps = 0;
    t.look([&] { EXPECT_EQ(platform::scripted::rowText(t.machine.screen, 449, 0, 159, 0), s.legend) << s.name; });
    t.idle(kIdleMs, wakeUps);
    if (s.close) t.script().key(s.close);
    t.script().key("Alt-X");
    ASSERT_TRUE(t.run()) << s.name;
    EXPECT_LE(wakeUps, 3u) << s.name;  // a short look after drawing, then until input
  }
}

TEST(Waiting, TheBlinkAloneWakesTheMainScreens) {
  std::uint64_t talobuch = 0, talozyk = 0;
  {
    TalobuchRun t;
    writeOptions(t.programDir, true);
    t.script().move(300, 300);
    t.idle(kIdleMs, talobuch);
    t.script().key("Alt-X");
    ASSERT_TRUE(t.run());
  }
  {
    TalozykRun t;  // blinks by default
    t.script().move(300, 300);
    t.idle(kIdleMs, talozyk);
    t.script().key("Alt-X");
    ASSERT_TRUE(t.run());
  }
  // Two steps in each 2 s cycle.
  for (const std::uint64_t wakeUps : {talobuch, talozyk}) {
    EXPECT_GE(wakeUps, kIdleMs / 1000 - 1);
    EXPECT_LE(wakeUps, kIdleMs / 1000 + 3);
  }
}

TEST(Waiting, TalozykWithoutTheBlinkWakesOnlyForInput) {
  TalozykRun t;
  writeOptions(t.programDir, false);
  t.script().move(300, 300);
  std::uint64_t wakeUps = 0;
  t.idle(kIdleMs, wakeUps);
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
  EXPECT_LE(wakeUps, 3u);
}

}  // namespace
