// The main screen's keys, icons, menu bar and menu items reach their
// commands.
#include <gmock/gmock.h>

#include "account/ui/booking_window.h"
#include "platform/cp437.h"
#include "records/real48.h"
#include "tests/support/talobuch_run.h"

using platform::scripted::findText;
using platform::scripted::Script;

namespace {

// A text of one colour that the command shows while it runs; colour 0
// stands for the status line.
struct Shows {
  std::string_view text;
  int colour;
};
constexpr int kStatusLine = 0;

const Shows kCalculator{"RECHNER", 11};
const Shows kCalendar{"M Ä R 1995"_cp, 11};

class CommandsTest : public ::testing::Test {
 protected:
  // The input starts the command, which shows its text; close ends it again
  // and Alt-X ends the program.
  void expectShows(const std::function<void(Script&)>& input, const Shows& shows, const char* close = "Esc",
                   bool withBooking = false) {
    TalobuchRun t;
    if (withBooking) {
      t.script().check([&](platform::Machine&) {
        ASSERT_TRUE(t.talobuch.account.appendBooking({"01.03.1995", "T", records::roundToReal48(5), "-", "1"}));
        t.talobuch.account.selectLast();
        account::showCurrentBooking(t.talobuch.session, true);
      });
    }
    input(t.script());
    t.script().check([&](platform::Machine& m) {
      const std::string seen = shows.colour == kStatusLine
                                   ? t.statusText()
                                   : findText(m.screen, 0, 36, 639, 459, static_cast<std::uint8_t>(shows.colour));
      EXPECT_THAT(seen, ::testing::HasSubstr(std::string(shows.text)));
    });
    t.script().key(close).key("Alt-X");
    if (withBooking) t.script().key("N");  // the save question
    EXPECT_TRUE(t.run()) << shows.text;
  }
};

}  // namespace

TEST_F(CommandsTest, KeysAndIconsOpenTheCalculatorAndTheCalendar) {
  expectShows([](Script& s) { s.key("Ctrl-R"); }, kCalculator);
  expectShows([](Script& s) { s.click(590, 370); }, kCalculator);
  expectShows([](Script& s) { s.key("Ctrl-K"); }, kCalendar);
  expectShows([](Script& s) { s.click(555, 370); }, kCalendar);
}

TEST_F(CommandsTest, F10OpensTheFirstMenuAndTheBarOpensTheMenuUnderThePointer) {
  TalobuchRun t;
  std::vector<std::uint8_t> before;
  auto highlighted = [&](int m, int i) {
    return t.px(127 * m + 9, 15 * i + 58) == 7 && t.px(127 * m + 120, 15 * i + 70) == 7;
  };
  t.script()
      .check([&](platform::Machine&) { before = t.screenCopy(); })
      .key("F10")
      .check([&](platform::Machine&) {
        EXPECT_EQ(t.px(5, 21), 0);  // DATEI pressed
        EXPECT_TRUE(highlighted(0, 0));
      })
      .key("Esc")
      .check([&](platform::Machine&) { EXPECT_TRUE(t.screenEquals(before)); })
      .move(400, 28)
      .press()
      .check([&](platform::Machine&) {
        EXPECT_EQ(t.px(385, 21), 0);  // FILTER pressed
        EXPECT_TRUE(highlighted(3, 0));
      })
      .move(20, 28)
      .move(20, 105)
      .release()  // below ENDE: an empty slot
      .check([&](platform::Machine&) { EXPECT_TRUE(t.screenEquals(before)); })
      .key("Alt-X");
  EXPECT_TRUE(t.run());
}

TEST_F(CommandsTest, EveryMenuItemReachesItsCommand) {
  struct Case {
    std::vector<const char*> keys;  // after F10
    Shows shows;
    const char* close = "Esc";
    bool withBooking = false;
  } cases[] = {
      {{"Enter"}, {"LADEN", 11}},
      {{"Down", "Enter"}, {"FEHLER: KONTO OHNE BUCHUNG", kStatusLine}},
      {{"Right", "Enter"}, {"SOLL", 3}},
      {{"Right", "Down", "Enter"}, {"HABEN", 3}},
      {{"Right", "Down", "Down", "Enter"}, {"BUCHUNG WIRKLICH STORNIEREN", 13}, "N", true},
      {{"Right", "Down", "Down", "Down", "Enter"}, {"FEHLER: KEINE DATEN ZUM EDITIEREN", kStatusLine}},
      {{"Right", "Right", "Enter"}, {"AUSZUG", 11}},
      {{"Right", "Right", "Down", "Down", "Enter"}, {"GRAFIK", 11}, "Esc", true},
      {{"Right", "Right", "Down", "Down", "Enter"}, {"FEHLER: KEINE DATEN..", kStatusLine}},
      {{"Left", "Enter"}, {"EINSTELLUNGEN", 11}},
      {{"Left", "Down", "Enter"}, {"FARBEN", 11}},
      {{"Left", "Down", "Down", "Enter"}, kCalendar},
      {{"Left", "Down", "Down", "Down", "Enter"}, kCalculator},
      {{"Left", "Down", "Down", "Down", "Down", "Enter"}, {"PROGRAMM INFO", 11}},
  };
  for (const Case& c : cases) {
    expectShows(
        [&](Script& s) {
          s.key("F10");
          for (const char* k : c.keys) s.key(k);
        },
        c.shows, c.close, c.withBooking);
  }
  // A mouse user drags from the bar down to the item.
  expectShows([](Script& s) { s.move(150, 28).press().move(150, 75).release(); }, {"HABEN", 3});
}

// The items the table above leaves out, the last of each title among them;
// without an account LISTE, STAMMDATEN and TOOLS say what they lack.
TEST_F(CommandsTest, TheOtherMenuItemsReachTheirCommandsToo) {
  struct Case {
    std::vector<const char*> keys;  // after F10
    Shows shows;
    bool withBooking = false;
  } cases[] = {
      {{"Right", "Right", "Down", "Enter"}, {"FEHLER: ZUWENIG DATEN..", kStatusLine}, true},
      {{"Right", "Right", "Down", "Down", "Down", "Enter"}, {"FEHLER: KEIN KONTO GEWÄHLT"_cp, kStatusLine}},
      {{"Left", "Left", "Down", "Down", "Down", "Enter"}, {"FILTER", 11}},
      {{"End", "Down", "Down", "Down", "Down", "Down", "Enter"}, {"FEHLER: KEIN KONTO GELADEN", kStatusLine}},
  };
  for (const Case& c : cases) {
    expectShows(
        [&](Script& s) {
          s.key("F10");
          for (const char* k : c.keys) s.key(k);
        },
        c.shows, "Esc", c.withBooking);
  }
  // AN, AUS and RESET change the filter switch and the filter's values.
  TalobuchRun t;
  t.script().check([&](platform::Machine&) { t.talobuch.filter.searchText = "MIETE"; });
  t.script().key("F10").key("Left").key("Left").key("Enter");
  t.look([&] { EXPECT_TRUE(t.talobuch.filterActive); });
  t.script().key("F10").key("Left").key("Left").key("Down").key("Enter");
  t.look([&] { EXPECT_FALSE(t.talobuch.filterActive); });
  t.script().key("F10").key("Left").key("Left").key("Down").key("Down").key("Enter");
  t.look([&] { EXPECT_EQ(t.talobuch.filter.searchText, ""); });
  t.script().key("Alt-X");
  EXPECT_TRUE(t.run());
}

TEST_F(CommandsTest, MenuItemEndQuits) {
  TalobuchRun t;
  t.script().key("F10").key("Down").key("Down").key("Enter");
  EXPECT_TRUE(t.run());
}

// A press and its release that reach the program together (a tap on a
// touchpad, a click sent by a tool): the menu bar opens its menu, and EXIT
// in the open menu closes it again.
TEST(QuickClicks, ATapOpensTheMenuAndATapOnExitClosesIt) {
  TalobuchRun t;
  std::vector<std::uint8_t> before;
  t.script().move(300, 300).wait(10).check([&](platform::Machine&) { before = t.screenCopy(); });
  auto menuOpen = [&] { return platform::scripted::rowText(t.machine.screen, 60, 266, 376, 0) == "AUSZUG"; };
  t.script().click(300, 28);
  t.look([&] { EXPECT_TRUE(menuOpen()) << "tapped open"; });
  t.script().wait(200);
  t.look([&] { EXPECT_TRUE(menuOpen()) << "still open a while later"; });
  t.script().click(300, 167);
  t.script().move(300, 300).wait(10);
  t.look([&] { EXPECT_TRUE(t.screenEquals(before)) << "closed by EXIT"; });
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
}

// The booking window's scroll arrow held steps once on the press, then after
// half a second 12.5 times a second (virtual time), not on every pass.
TEST(HeldArrows, TheBookingWindowsArrowStepsAtTheRepeatRate) {
  TalobuchRun t;
  t.script().check([&](platform::Machine&) {
    for (int i = 1; i <= 30; ++i)
      ASSERT_TRUE(t.talobuch.account.appendBooking({"01.03.1995", "T", records::roundToReal48(i), "+", "1"}));
    t.talobuch.account.selectFirst();
    account::showCurrentBooking(t.talobuch.session, true);
  });
  const struct {
    std::uint32_t heldMs;
    int position;
  } cases[] = {{60, 2}, {480, 2}, {560, 3}, {1000, 9}};
  for (const auto& c : cases) {
    t.script().key("Home").move(440, 200).press().wait(c.heldMs).release();
    t.look([&t, c] { EXPECT_EQ(t.talobuch.account.currentPosition(), c.position) << c.heldMs << " ms"; });
  }
  t.script().key("Alt-X").key("N");
  ASSERT_TRUE(t.run());
}
