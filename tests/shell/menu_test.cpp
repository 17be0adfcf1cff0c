// TALOBUCH's pull-down menu run with keys and with the mouse: what it shows
// while open, what it returns and the screen after it.
#include "toolkit/menu.h"

#include "shell/main_menu.h"
#include "tests/support/menu_commands_check.h"
#include "tests/support/scripted_ui.h"
#include "toolkit/mouse_ops.h"

using platform::scripted::rowText;

namespace {

// Runs the menu over a bar drawn on a test pattern, with the picture kept before it opens. Tests
// queue their input and checks first and then call run(), which opens the menu and plays them. The
// helpers read the state from the pixels: titles are 127 pixels apart and items 15, so item 1 of
// title 1 has its text at row 75, from column 139.
class MenuTest : public ToolkitTest {
 protected:
  MenuTest() {
    toolkit::mouseReset(ui);
    paintPattern();
    toolkit::drawMenuBar(ui, shell::mainMenu().description());
    toolkit::mouseShow(ui);
    keepScreen();
  }

  // The title drawn pressed, and the item whose bar is light.
  std::string pressedTitle() const {
    // A pressed title shows colour 0 at its upper left edge; the name is then read from the bar in
    // the same column. With no title pressed the result is empty.
    for (int m = 0; m < 5; ++m)
      if (px(127 * m + 5, 21) == 0) return rowText(machine.screen, 25, 127 * m + 1, 127 * m + 125, 0);
    return "";
  }
  std::string highlighted() const {
    // Looks at six item slots under each of the five titles for the light line along the top of
    // the item's bar, then reads the name two rows below it.
    for (int m = 0; m < 5; ++m)
      for (int i = 0; i < 6; ++i)
        if (lineIs(toolkit::kLight, {127 * m + 8, 15 * i + 58, 127 * m + 122, 15 * i + 58}))
          return rowText(machine.screen, 15 * i + 60, 127 * m + 12, 127 * m + 122, 0);
    return "";
  }
  // The script's end: runs the menu from column x and checks the screen afterwards.
  std::string run(int x) {
    // Column x picks the title that opens, so 1 opens DATEI. The result is the chosen item's name,
    // or "EXIT" when the menu closes without a choice.
    std::string chosen = chooseFromMenu(shell::mainMenu().description(), x);
    EXPECT_TRUE(screenAsKept()) << chosen;
    EXPECT_TRUE(machine.mouse.pointerVisible());
    return chosen;
  }
  void expectShown(const char* title, const char* item) {
    // The check runs later, inside run(), when this call has long returned. The two pointers are
    // therefore captured by copy; references to the parameters would dangle.
    script().check([=, this](platform::Machine&) {
      EXPECT_EQ(pressedTitle(), title);
      EXPECT_EQ(highlighted(), item);
    });
  }
};

}  // namespace

TEST_F(MenuTest, OpensOnTheFirstItemAndWrapsBetweenTitles) {
  expectShown("DATEI", "LADEN");
  script().key("Left");
  expectShown("OPTIONEN", "EINSTELLUNG");
  script().check([this](platform::Machine& m) {
    EXPECT_EQ(rowText(m.screen, 135, 520, 630, 0), "TOOLS");
    EXPECT_EQ(px(515, 100), 6);   // the item area
    EXPECT_EQ(px(508, 182), 14);  // the shadow
  });
  script().key("Right");
  expectShown("DATEI", "LADEN");
  script().key("Esc");
  EXPECT_EQ(run(1), "EXIT");
}

// Each sequence starts on LADEN, because run(1) opens DATEI. End goes to the last title and Home
// to the first. The six Downs after End are one more than the way from EINSTELLUNG to TOOLS needs,
// so the last one has to do nothing.
TEST_F(MenuTest, Keys) {
  struct Case {
    std::vector<const char*> keys;
    const char* result;
  } cases[] = {
      {{"Enter"}, "LADEN"},
      {{"Down", "Enter"}, "SPEICHERN"},
      {{"Up", "Enter"}, "LADEN"},                           // Up on the first item does nothing
      {{"Down", "Down", "Down", "Down", "Enter"}, "ENDE"},  // nor Down on the last
      {{"Right", "Down", "Down", "Down", "Enter"}, "AENDERN"},
      {{"End", "Down", "Down", "Down", "Down", "Down", "Down", "Enter"}, "TOOLS"},
      {{"End", "Home", "Enter"}, "LADEN"},
      {{"Down", "Right", "Enter"}, "SOLL"},  // another title opens on its first item
      {{"Left", "Left", "Down", "Enter"}, "AUS"},
      {{"Down", "Esc"}, "EXIT"},
      {{"F1", "x", "PgDn", "Enter"}, "LADEN"},
  };
  for (const Case& c : cases) {
    for (const char* k : c.keys) script().key(k);
    EXPECT_EQ(run(1), c.result) << c.keys.size();
  }
}

// The title is x / 127: 126 gives 0 and 127 gives 1. At 639 the division gives 5, past the last
// index 4, and OPTIONEN opens all the same.
TEST_F(MenuTest, OpensOnTheTitleUnderThePointer) {
  struct Case {
    int x;
    const char* title;
  } cases[] = {{126, "DATEI"}, {127, "BUCHUNG"}, {400, "FILTER"}, {639, "OPTIONEN"}};
  for (const Case& c : cases) {
    script().check([&](platform::Machine&) { EXPECT_EQ(pressedTitle(), c.title); }).key("Esc");
    EXPECT_EQ(run(c.x), "EXIT");
  }
}

// All cases start with DATEI open. A release over an empty slot closes the menu, while one beside
// the drop-down leaves it open with its item still highlighted, which is why that case needs Enter
// to get LADEN.
TEST_F(MenuTest, PressDragAndRelease) {
  using Script = platform::scripted::Script;
  struct Case {
    const char* what;
    std::function<void(Script&)> input;
    const char* result;
  } cases[] = {
      {"release over an item", [](Script& s) { s.move(150, 28).press().move(150, 75).release(); }, "HABEN"},
      {"drag along the bar first", [](Script& s) { s.move(20, 28).press().move(300, 28).move(300, 90).release(); },
       "GRAFIK"},
      {"release over an empty slot", [](Script& s) { s.move(20, 28).press().move(20, 105).release(); }, "EXIT"},
      {"release beside the drop-down", [](Script& s) { s.move(20, 28).press().move(200, 90).release().key("Enter"); },
       "LADEN"},
      {"press on EXIT", [](Script& s) { s.move(40, 167).press().release(); }, "EXIT"},
      {"right button", [](Script& s) { s.move(300, 300).press(1).release(1); }, "EXIT"},
      {"click on a title keeps the menu open",
       [](Script& s) { s.move(400, 28).press().release().key("Down").key("Enter"); }, "AUS"},
      {"quick click on an item", [](Script& s) { s.click(20, 75); }, "SPEICHERN"},
      {"keys and mouse mixed", [](Script& s) { s.key("Right").move(150, 28).press().move(150, 105).release(); },
       "AENDERN"},
  };
  for (const Case& c : cases) {
    c.input(script());
    EXPECT_EQ(run(1), c.result) << c.what;
  }
}

// The bar's last pixels, past the fifth column of 127, open no title while
// the button is held, though OPTIONEN is drawn up to the edge.
TEST_F(MenuTest, TheBarPastTheFifthColumnKeepsTheOpenTitle) {
  // The fifth column ends at x = 634, so 637 lies past it. The drag then goes on to row 75 to show
  // that the menu still follows the pointer.
  script().move(20, 28).press().move(637, 28);
  expectShown("DATEI", "LADEN");
  script().move(20, 75).release();
  EXPECT_EQ(run(1), "SPEICHERN");
}

// The item is (y - 60) / 15, rounded: 67 gives 0.47 and stays on EINSTELLUNG, 68 gives 0.53 and
// moves to FARBE. The last item, TOOLS, still holds at 140.
TEST_F(MenuTest, ThePointerRowRoundsToTheNearestItem) {
  struct Case {
    int y;
    const char* item;
  } cases[] = {{60, "EINSTELLUNG"}, {67, "EINSTELLUNG"}, {68, "FARBE"},    {82, "FARBE"},  {83, "KALENDER"},
               {112, "RECHNER"},    {113, "VERSION"},    {127, "VERSION"}, {128, "TOOLS"}, {140, "TOOLS"}};
  for (const Case& c : cases) {
    script().move(600, 28).press().move(560, c.y);
    // Queued between the drag and the release, because the release chooses the item and closes the
    // menu.
    expectShown("OPTIONEN", c.item);
    script().release();
    EXPECT_EQ(run(600), c.item) << c.y;
  }
}

// Needs no fixture, since it works on the menu's own table and not on a screen.
TEST(MainMenu, EveryItemHasACommand) { expectEveryItemHasACommand(shell::mainMenu()); }
