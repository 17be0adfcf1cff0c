// The main screen's keys, icons and menu items that open the calculator,
// the calendar and the other commands.
#include "platform/cp437.h"
#include "tests/support/talobuch_run.h"

using platform::scripted::textAt;

namespace {

// Something that tells the open command apart from the others.
struct Opened {
  const char* what;
  int x, y, count;  // where its text stands, in colour c
  int colour;
  const char* text;
};

const Opened kCalculator{"calculator", 402, 196, 7, 11, "RECHNER"};

class CommandsTest : public ::testing::Test {
 protected:
  // The input opens the command; Esc must then close it again.
  void expectOpens(const std::function<void(platform::scripted::Script&)>& input, const Opened& o) {
    TalobuchRun t;
    std::vector<std::uint8_t> before;
    t.script().check([&](platform::Machine&) { before = t.screenCopy(); });
    input(t.script());
    t.script()
        .check([&](platform::Machine& m) { EXPECT_EQ(textAt(m.screen, o.x, o.y, o.count, o.colour), o.text) << o.what; })
        .key("Esc")
        .check([&](platform::Machine&) { const auto now = t.screenCopy();  // above the status line, which the command clears
          EXPECT_TRUE(std::equal(before.begin(), before.begin() + 640 * 460, now.begin())) << o.what;
        })
        .key("Alt-X");
    EXPECT_TRUE(t.run());
  }
};

}  // namespace

TEST_F(CommandsTest, KeysAndIconsOpenTheirCommand) {
  expectOpens([](auto& s) { s.key("Ctrl-R"); }, kCalculator);
  expectOpens([](auto& s) { s.click(590, 370); }, kCalculator);
}
