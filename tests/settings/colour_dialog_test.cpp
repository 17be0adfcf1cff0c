// The colour dialog run in TALOBUCH: choosing a colour, changing its
// components by key, slider and arrow, RESET, saving, and the display.
#include <filesystem>

#include "tests/support/talobuch_run.h"

using platform::Machine;
using platform::Rgb;
using platform::scripted::rowText;
using platform::scripted::textAt;
using testing_support::readBytes;
using Bytes = std::vector<std::uint8_t>;

namespace {

class ColourDialogTest : public ::testing::Test {
 protected:
  // Colour 1 as the display has it before the program starts.
  static constexpr Rgb kStartColour1{5, 6, 59};

  ColourDialogTest() { t.machine.screen.setDacRegister(1, kStartColour1); }

  // The dialog opened from its icon.
  platform::scripted::Script& open() { return t.script().click(595, 105); }
  void finish() {
    t.script().key("Esc").key("Alt-X");
    ASSERT_TRUE(t.run());
  }

  std::string colourNumber(const Machine& m) const { return rowText(m.screen, 239, 389, 461, 3); }
  bool marked(int line) const { return t.px(112, line == 3 ? 200 : 250 + 30 * line) == 15; }
  // The slider of component c has its thumb at position p (0-99): its dark
  // left edge is at 216 + trunc(p * 1.12) + 2.
  bool thumbAt(int c, int p) const {
    const int x = 216 + static_cast<int>(p * 1.12) + 2, y = 245 + 30 * c;
    return t.px(x, y) == 0 && t.px(x - 1, y) == 6;
  }
  Rgb programColour(int n) const {
    const auto& p = t.talobuch.settings.palette;
    const auto i = static_cast<std::size_t>(3 * (n - 1));
    return {p[i], p[i + 1], p[i + 2]};
  }
  // The component as the display and the program palette have it.
  void expectColour(const Machine& m, int n, Rgb rgb) {
    EXPECT_EQ(m.screen.colourOf(n), rgb) << "display, colour " << n;
    EXPECT_EQ(programColour(n), rgb) << "palette, colour " << n;
  }

  TalobuchRun t;
};

TEST_F(ColourDialogTest, LayoutAndTheScreenBackAfterLeaving) {
  std::vector<std::uint8_t> before;
  t.script().move(300, 300).wait(10).check([&](Machine&) { before = t.screenCopy(); });
  // The pointer back where it was, away from the help texts of the icons.
  auto screenIsBack = [&] {
    t.script().move(300, 300).wait(10).check([&](Machine&) { EXPECT_TRUE(t.screenEquals(before)); });
  };
  open().check([&](Machine& m) {
    EXPECT_EQ(textAt(m.screen, 279, 156, 6, 11), "FARBEN");
    for (int k = 1; k <= 15; ++k) {
      EXPECT_EQ(t.px(128 + 20 * k, 200), k);
      EXPECT_EQ(t.px(120 + 20 * k, 195), 0);  // the outline
      EXPECT_EQ(t.px(135 + 20 * k, 205), 0);
    }
    EXPECT_EQ(t.px(137, 188), 15);  // colour 1 selected
    EXPECT_EQ(t.px(138, 213), 15);
    EXPECT_EQ(t.px(159, 188), 6);  // the bars of neighbours share two columns
    EXPECT_EQ(colourNumber(m), "FARBE 1");
    EXPECT_EQ(rowText(m.screen, 247, 121, 189, 0), "ROT");
    EXPECT_EQ(rowText(m.screen, 277, 121, 189, 0), "GRUEN");
    EXPECT_EQ(rowText(m.screen, 307, 121, 189, 0), "BLAU");
    EXPECT_EQ(rowText(m.screen, 267, 389, 461, 0), "RESET");
    EXPECT_TRUE(marked(3));
    for (int line = 0; line < 3; ++line) EXPECT_FALSE(marked(line)) << line;
    EXPECT_TRUE(thumbAt(0, 8));  // 5, 6, 59 stand at 8, 9, 98
    EXPECT_TRUE(thumbAt(1, 9));
    EXPECT_TRUE(thumbAt(2, 98));
    EXPECT_EQ(t.px(390, 290), 7);  // SAVE and OK raised
    EXPECT_EQ(t.px(430, 321), 0);
    EXPECT_EQ(t.px(96, 300), 14);  // the shadow
    EXPECT_EQ(t.px(474, 344), 14);
    EXPECT_EQ(t.px(580, 90), 0);  // the icon shown pressed
    EXPECT_EQ(rowText(m.screen, 449, 1, 159, 0), "ESC EXIT");
    EXPECT_EQ(rowText(m.screen, 449, 161, 319, 0), "CTRL-S SPEICHERN");
  });
  t.script().key("Esc").move(700, 500).check([&](Machine& m) {
    EXPECT_EQ(m.mouse.x(), 640);  // the range set on leaving reaches one beyond the screen
    EXPECT_EQ(m.mouse.y(), 480);
  });
  screenIsBack();
  // From the right end of the title bar, left by the OK icon and the close box.
  t.script().click(600, 0).click(445, 305);
  screenIsBack();
  // (Row 20 is the menu bar's too, which opens its menu while the button is down.)
  t.script().click(639, 19).click(110, 160);
  screenIsBack();
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
  EXPECT_FALSE(std::filesystem::exists(t.programDir / "TALOBUCH.CFG"));
}

TEST_F(ColourDialogTest, KeysChooseTheColourAndTheLineAndChangeComponents) {
  open().key("Left").check([&](Machine& m) {
    EXPECT_EQ(colourNumber(m), "FARBE 15");
    EXPECT_EQ(t.px(417, 188), 15);
    EXPECT_EQ(t.px(137, 188), 6);
  });
  t.script().key("Right").check([&](Machine& m) { EXPECT_EQ(colourNumber(m), "FARBE 1"); });
  t.script().key("Down").check([&](Machine&) {
    EXPECT_TRUE(marked(0));
    EXPECT_FALSE(marked(3));
  });
  t.script().key("Up").check([&](Machine&) { EXPECT_TRUE(marked(3)); });
  t.script().key("Up").check([&](Machine&) { EXPECT_TRUE(marked(2)); });
  // Blue of colour 1 from 59 up to its limit 60, red from 5 down to 0.
  t.script().key("Right").key("Right").check([&](Machine& m) {
    expectColour(m, 1, {5, 6, 60});
    EXPECT_TRUE(thumbAt(2, 99));
  });
  t.script().key("Down").key("Down");  // red
  for (int i = 0; i < 6; ++i) t.script().key("Left");
  t.script().check([&](Machine& m) {
    expectColour(m, 1, {0, 6, 60});
    EXPECT_TRUE(thumbAt(0, 0));
  });
  t.script().key("Right").check([&](Machine& m) { expectColour(m, 1, {1, 6, 60}); });
  finish();
}

TEST_F(ColourDialogTest, SliderClicksSetTheValueAtThePointer) {
  const struct {
    int x, value, position;
  } cases[] = {{344, 60, 99}, {216, 0, 0}, {278, 30, 49}, {277, 29, 48}, {340, 60, 99}};
  open();
  for (const auto& c : cases) {
    t.script().click(c.x, 280).check([&](Machine& m) {  // green, whatever the current line
      EXPECT_EQ(m.screen.colourOf(1).g, c.value) << c.x;
      EXPECT_EQ(programColour(1).g, c.value) << c.x;
      EXPECT_TRUE(thumbAt(1, c.position)) << c.x;
    });
  }
  finish();
}

TEST_F(ColourDialogTest, ArrowsStepWithinTheLimits) {
  open().click(207, 250).click(352, 280).click(352, 310).click(352, 310).check([&](Machine& m) {
    expectColour(m, 1, {4, 7, 60});
  });
  t.script().click(216, 250);
  for (int i = 0; i < 2; ++i) t.script().click(207, 250);
  t.script().click(344, 280).click(352, 280).check([&](Machine& m) { expectColour(m, 1, {0, 60, 60}); });
  finish();
}

TEST_F(ColourDialogTest, SwatchClicksChooseTheColourBetweenAndBesideTheSwatches) {
  const struct { int x, colour; } cases[] = {{449, 15}, {157, 1}, {450, 15}, {130, 1}, {200, 4}, {199, 3}};
  open();
  for (const auto& c : cases) {
    t.script().click(c.x, 205).check([&](Machine& m) {
      EXPECT_EQ(colourNumber(m), "FARBE " + std::to_string(c.colour)) << c.x;
      for (int k = 1; k <= 15; ++k) EXPECT_EQ(t.px(119 + 20 * k, 188), k == c.colour ? 15 : 6) << c.x << " " << k;
    });
  }
  finish();
}

TEST_F(ColourDialogTest, ResetBringsBackTheDefaultPalette) {
  open().click(190, 200).click(344, 250).check([&](Machine& m) { expectColour(m, 3, {60, 40, 22}); });
  t.script().click(140, 200).click(344, 250).check([&](Machine& m) { expectColour(m, 1, {60, 6, 59}); });
  t.script().click(420, 270).check([&](Machine& m) {
    expectColour(m, 3, {40, 40, 22});
    expectColour(m, 1, kStartColour1);
    EXPECT_TRUE(thumbAt(0, 8));
  });
  finish();
}

TEST_F(ColourDialogTest, SavingWritesThePaletteAndLeavingKeepsTheChanges) {
  for (const bool byIcon : {false, true}) {
    TalobuchRun run;
    run.machine.screen.setDacRegister(1, kStartColour1);
    run.script().click(595, 105).click(160, 200).click(216, 280);  // colour 2 green 0
    if (byIcon) {
      run.script().click(405, 305);
    } else {
      run.script().key("Ctrl-S");
    }
    run.script().check([&](Machine&) { EXPECT_EQ(run.statusText(), "OK: EINSTELLUNG GESPEICHERT"); });
    run.script().click(140, 200).click(344, 310).key("Esc");  // colour 1 blue 60, not saved
    run.script().check([&](Machine& m) { EXPECT_EQ(m.screen.colourOf(1), (Rgb{5, 6, 60})); });
    run.script().key("Alt-X");
    ASSERT_TRUE(run.run());
    EXPECT_EQ(run.machine.screen.colourOf(1), kStartColour1) << "the start colours are back at the end";

    const Bytes bytes = readBytes(run.programDir / "TALOBUCH.CFG");
    ASSERT_EQ(bytes.size(), 53 + run.programDir.path().size());
    const auto& palette = run.talobuch.settings.palette;
    EXPECT_EQ(bytes[6 + 3 + 1], 0);  // colour 2 green
    EXPECT_EQ(bytes[6 + 2], 59);     // colour 1 blue as it was when saved
    EXPECT_TRUE(std::equal(bytes.begin() + 9, bytes.begin() + 51, palette.begin() + 3));
  }
}

}  // namespace
