// The pull-down menu with a description of two titles in columns 150 pixels
// wide, filled with colour 8 and followed by an empty panel on the bar.
#include "toolkit/menu.h"

#include "tests/support/scripted_ui.h"
#include "toolkit/mouse_ops.h"

using namespace toolkit;
using platform::scripted::rowText;

namespace {

const MenuDescription kCards{
    .menus = {{"PROGRAMM", {"VERSION", "BEENDEN"}}, {"KARTE", {"NEU", "AENDERN", "LOESCHEN", "DRUCKEN"}}},
    .columnWidth = 150,
    .fillColour = toolkit::kPanelFace,
    .lastTitleToEdge = false,
};

class WideMenuTest : public ToolkitTest {
 protected:
  WideMenuTest() {
    mouseReset(ui);
    paintPattern();
    drawMenuBar(ui, kCards);
    mouseShow(ui);
    keepScreen();
  }
};

}  // namespace

TEST_F(WideMenuTest, BarAndDropDown) {
  EXPECT_EQ(rowText(machine.screen, 25, 1, 148, 0), "PROGRAMM");
  EXPECT_EQ(rowText(machine.screen, 25, 151, 298, 0), "KARTE");
  EXPECT_EQ(px(149, 21), 7);  // the first title ends at 149
  EXPECT_EQ(px(150, 35), 0);
  EXPECT_EQ(px(300, 30), 0);  // the empty panel after the titles
  EXPECT_EQ(px(639, 30), 7);
  EXPECT_EQ(rowText(machine.screen, 25, 301, 638, 0), "");

  script()
      .key("Left")
      .check([this](platform::Machine& m) {
        EXPECT_EQ(px(155, 21), 0);  // KARTE pressed
        EXPECT_EQ(rowText(m.screen, 105, 162, 290, 0), "DRUCKEN");
        EXPECT_TRUE(lineIs(kLight, {158, 58, 295, 58}));      // NEU highlighted across the wider column
        EXPECT_TRUE(lineIs(kPanelFace, {158, 73, 295, 73}));  // the other bars in colour 8
        EXPECT_EQ(px(160, 166), 8);                           // the EXIT button's square
        EXPECT_EQ(px(150, 183), 14);
        EXPECT_EQ(px(298, 183), 14);
      })
      .key("Esc");
  EXPECT_EQ(chooseFromMenu(kCards, 1), "EXIT");
  EXPECT_TRUE(screenAsKept());
}

TEST_F(WideMenuTest, MenuNumbersFollowTheColumnWidth) {
  using Script = platform::scripted::Script;
  struct Case {
    int x;
    std::function<void(Script&)> input;
    const char* result;
  } cases[] = {
      {1, [](Script& s) { s.key("Right").key("Right").key("Enter"); }, "VERSION"},
      {1, [](Script& s) { s.key("End").key("Down").key("Enter"); }, "AENDERN"},
      {149, [](Script& s) { s.key("Down").key("Enter"); }, "BEENDEN"},
      {400, [](Script& s) { s.key("Enter"); }, "NEU"},  // past the last title: the last menu
      {1, [](Script& s) { s.move(20, 28).press().move(400, 28).move(20, 75).release(); }, "BEENDEN"},
      {1, [](Script& s) { s.move(20, 28).press().move(200, 28).move(200, 90).release(); }, "LOESCHEN"},
      {1, [](Script& s) { s.move(20, 28).press().move(20, 90).release(); }, "EXIT"},
  };
  for (const Case& c : cases) {
    c.input(script());
    EXPECT_EQ(chooseFromMenu(kCards, c.x), c.result) << c.x;
    EXPECT_TRUE(screenAsKept());
  }
}

// A title without items opens no drop-down: Enter there, or the press that
// opened it, chooses nothing.
TEST_F(ToolkitTest, ATitleWithoutItemsChoosesNothing) {
  const MenuDescription menu{.menus = {{"LEER", {}}, {"KARTE", {"NEU"}}}, .columnWidth = 150, .fillColour = kPanelFace};
  mouseReset(ui);
  mouseShow(ui);
  script().key("Enter");
  EXPECT_EQ(chooseFromMenu(menu, 1), "EXIT");
  script().key("Right").key("Enter");
  EXPECT_EQ(chooseFromMenu(menu, 1), "NEU");
  script().move(20, 28).press().release();
  EXPECT_EQ(chooseFromMenu(menu, 20), "EXIT");
}
