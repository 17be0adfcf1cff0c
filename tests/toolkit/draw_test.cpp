// Panels, frames, windows, scroll bars, screen saving and the dot display.
#include "toolkit/draw.h"

#include <cmath>

#include "platform/cp437.h"
#include "tests/support/scripted_ui.h"
#include "toolkit/colours.h"
#include "toolkit/dot_display.h"
#include "toolkit/screen_save.h"
#include "toolkit/scroll_bar.h"

using namespace toolkit;
using platform::scripted::textAt;

using DrawTest = ToolkitTest;

TEST_F(DrawTest, RaisedPanelHasLightTopRightAndACaptionWithLightShadow) {
  drawRaisedLabel(ui, {100, 100, 199, 119}, "OK");
  EXPECT_TRUE(lineIs(kLight, {100, 100, 199, 100}));  // top
  EXPECT_TRUE(lineIs(kLight, {199, 100, 199, 119}));  // right
  EXPECT_TRUE(lineIs(kBlack, {100, 101, 100, 119}));  // left
  EXPECT_TRUE(lineIs(kBlack, {100, 119, 198, 119}));  // bottom
  EXPECT_EQ(px(150, 115), 8);
  // centre (149, 109); two characters: text at (141, 106), shadow at (142, 105)
  EXPECT_EQ(textAt(machine.screen, 141, 106, 2, 0), "OK");
  EXPECT_EQ(textAt(machine.screen, 142, 105, 2, 7).find_first_not_of(' '), 0u);
}

TEST_F(DrawTest, PressedPanelSwapsTheEdgesAndHasNoShadowText) {
  drawSunkenField(ui, {100, 100, 199, 119}, "AB");
  EXPECT_TRUE(lineIs(kBlack, {100, 100, 199, 100}));
  EXPECT_TRUE(lineIs(kBlack, {199, 100, 199, 119}));
  EXPECT_TRUE(lineIs(kLight, {100, 101, 100, 119}));
  EXPECT_TRUE(lineIs(kLight, {100, 119, 198, 119}));
  EXPECT_EQ(textAt(machine.screen, 141, 106, 2, 3), "AB");
  EXPECT_EQ(platform::scripted::findText(machine.screen, 101, 101, 198, 118, 7), "");
}

TEST_F(DrawTest, PanelWithoutCaptionIsPlain) {
  drawRaisedLabel(ui, {10, 10, 60, 30});
  EXPECT_TRUE(lineIs(kPanelFace, {11, 11, 59, 29}));
}

TEST_F(DrawTest, FrameDrawsOnlyTheEdges) {
  fillRect(ui, kMagenta, {0, 0, 100, 100});
  drawFrame(ui, kPressed, {545, 395, 576, 426});
  EXPECT_TRUE(lineIs(kBlack, {545, 395, 576, 395}));
  EXPECT_TRUE(lineIs(kLight, {545, 426, 575, 426}));
  drawFrame(ui, kRaised, {10, 10, 41, 41});
  EXPECT_EQ(px(20, 20), 5);
  EXPECT_TRUE(lineIs(kLight, {10, 10, 41, 10}));
  EXPECT_TRUE(lineIs(kBlack, {10, 11, 10, 41}));
}

TEST_F(DrawTest, WindowHasTitleFieldCloseBoxAndCentredTitle) {
  drawWindow(ui, kTitleText, kTitleBar, {155, 145, 485, 315}, "PROGRAMM INFO");
  EXPECT_TRUE(lineIs(kTitleBar, {191, 148, 474, 150}));  // title field inside its sunken edges
  EXPECT_TRUE(lineIs(kBlack, {190, 147, 475, 147}));
  EXPECT_TRUE(lineIs(kBlack, {475, 147, 475, 163}));
  EXPECT_TRUE(lineIs(kBlack, {155, 165, 485, 165}));  // dark line under the title bar
  EXPECT_TRUE(lineIs(kLight, {156, 166, 485, 166}));  // light line above the body
  EXPECT_TRUE(lineIs(kBlack, {160, 147, 185, 147}));  // close box top, sunken
  EXPECT_TRUE(lineIs(kLight, {160, 148, 160, 163}));  // close box left
  EXPECT_TRUE(lineIs(kLight, {164, 153, 182, 153}));  // the small raised bar inside it
  EXPECT_TRUE(lineIs(kBlack, {163, 157, 182, 157}));
  EXPECT_EQ(px(300, 250), 8);
  // x1 + (x2 - x1 - 46) div 2 - 4n + 36 = 155 + 142 - 52 + 36
  EXPECT_EQ(textAt(machine.screen, 281, 151, 13, 11), "PROGRAMM INFO");
}

TEST_F(DrawTest, VerticalScrollBarPlacesTheThumbByPercent) {
  // (425, 60)-(455, 210), divisor 7: buttons of 21 pixels, a thumb travel of 87.
  struct Case {
    int position, thumbTop;
  } cases[] = {{0, 81}, {50, 124}, {100, 168}, {250, 168}};
  for (const Case& c : cases) {
    drawVScrollBar(ui, c.position, 7, kDesktop, {425, 60, 455, 210});
    SCOPED_TRACE(c.position);
    EXPECT_TRUE(lineIs(kLight, {426, c.thumbTop + 2, 454, c.thumbTop + 2}));    // thumb top edge
    EXPECT_TRUE(lineIs(kBlack, {426, c.thumbTop + 19, 454, c.thumbTop + 19}));  // thumb bottom edge
    EXPECT_TRUE(lineIs(kBlack, {425, 81, 454, 81}));                            // up button's lower edge
    EXPECT_TRUE(lineIs(kLight, {426, 189, 455, 189}));                          // down button's upper edge
  }
  // The arrows point outward: s = a div 2 = 10, m = 10 - 5 = 5.
  EXPECT_EQ(px(440, 65), 7);                        // up apex (cx, y1 + m)
  EXPECT_EQ(px(435, 70), 7);                        // light left half of the up arrow
  EXPECT_EQ(px(445, 70), 0);                        // dark right half
  EXPECT_TRUE(lineIs(kLight, {431, 75, 449, 75}));  // its base, between the ends of the sides
  EXPECT_EQ(px(440, 205), 7);                       // down apex
  EXPECT_EQ(px(445, 200), 0);
  EXPECT_TRUE(lineIs(kBlack, {431, 195, 449, 195}));
}

TEST_F(DrawTest, ThumbRedrawLeavesButtonsAndEdges) {
  drawVScrollBar(ui, 0, 7, kDesktop, {425, 60, 455, 210});
  drawVScrollThumb(ui, 100, 7, kDesktop, {425, 60, 455, 210});
  EXPECT_EQ(px(440, 85), 6);                          // old thumb place is trough again
  EXPECT_TRUE(lineIs(kLight, {426, 170, 454, 170}));  // new thumb
  EXPECT_TRUE(lineIs(kBlack, {425, 81, 454, 81}));    // button edges untouched
  EXPECT_EQ(px(445, 70), 0);
}

TEST_F(DrawTest, HorizontalScrollBar) {
  // The colour sliders: (200, 240)-(360, 260), divisor 10: buttons of 16 pixels.
  drawHScrollBar(ui, 0, 10, kDesktop, {200, 240, 360, 260});
  EXPECT_TRUE(lineIs(kLight, {216, 240, 216, 259}));  // left button's right edge
  EXPECT_TRUE(lineIs(kBlack, {344, 241, 344, 260}));  // right button's left edge
  EXPECT_TRUE(lineIs(kLight, {218, 241, 230, 241}));  // thumb top at t = 216
  drawHScrollThumb(ui, 99, 10, kDesktop, {200, 240, 360, 260});
  EXPECT_EQ(px(220, 250), 6);
  EXPECT_TRUE(lineIs(kLight, {328, 241, 340, 241}));  // t = 216 + trunc(99 * 1.12) = 326
  drawHScrollBar(ui, 101, 10, kDesktop, {200, 240, 360, 260});
  EXPECT_TRUE(lineIs(kLight, {330, 241, 342, 241}));  // above 100 counts as 100: t = 328
}

TEST_F(DrawTest, VideoSaveWidensToByteColumns) {
  for (int x = 0; x < 24; ++x) machine.screen.setPixel(x, 50, static_cast<std::uint8_t>(x % 15 + 1));
  saveRectToVideo(ui, {3, 50, 12, 50});
  fillRect(ui, kBlack, {0, 50, 30, 50});
  restoreRectFromVideo(ui, {3, 50, 12, 50});
  for (int x = 0; x < 16; ++x) EXPECT_EQ(px(x, 50), x % 15 + 1) << x;  // pixels 0-15 come back
  for (int x = 16; x < 24; ++x) EXPECT_EQ(px(x, 50), 0) << x;
}

TEST_F(DrawTest, HeapSaveRestoresExactly) {
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; x += 7) machine.screen.setPixel(x, y, static_cast<std::uint8_t>((x + y) % 16));
  const auto before = std::vector<std::uint8_t>(machine.screen.pixels(), machine.screen.pixels() + 640 * 480);
  HeapImage saved = saveRectToHeap(ui, {165, 200, 470, 265});
  fillRect(ui, kShadow, {165, 200, 470, 265});
  restoreRectFromHeap(ui, saved);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), machine.screen.pixels()));
  EXPECT_TRUE(saved.image.empty());
}

TEST_F(DrawTest, ColourRegistersFollowTheIndexMap) {
  setColourRegister(ui, kDesktop, 34, 34, 34);
  setColourRegister(ui, kSignal, 60, 30, 20);
  EXPECT_EQ(machine.screen.dacRegister(20), (platform::Rgb{34, 34, 34}));
  EXPECT_EQ(machine.screen.dacRegister(61), (platform::Rgb{60, 30, 20}));
  blankDisplay(ui);
  EXPECT_TRUE(machine.screen.blanked());
  unblankDisplay(ui);
  EXPECT_FALSE(machine.screen.blanked());
}

class DotDisplayTest : public ToolkitTest {
 protected:
  // The seven column bytes of character i (1-10) as its dots show them: bit
  // r - 1 of byte k is set when dot (k, r) is lit. Dot row 9 must be off.
  std::string columnBytes(int i, int onColour) {
    std::string bytes;
    for (int k = 1; k <= 7; ++k) {
      int b = 0;
      for (int r = 1; r <= 9; ++r) {
        const int x = 95 + 28 * i + 4 * k, y = 165 + 4 * r;
        const int colour = px(x + 1, y + 1);
        EXPECT_TRUE(lineIs(static_cast<Colour>(colour), {x, y, x + 2, y + 2}))
            << "dot " << k << "," << r << " is one 3 x 3 square";
        if (colour == onColour) {
          EXPECT_LE(r, 8);
          b |= 1 << (r - 1);
        }
      }
      bytes.push_back(static_cast<char>(b));
    }
    return bytes;
  }
  std::string shown(int onColour) {
    // Column bytes of the characters of the display.
    const std::pair<char, const char*> glyphs[] = {
        {'+', "\x00\x10\x10\x7C\x10\x10\x00"}, {'-', "\x00\x10\x10\x10\x10\x10\x00"},
        {' ', "\x00\x00\x00\x00\x00\x00\x00"}, {'.', "\x00\x00\x00\xC0\xC0\x00\x00"},
        {'0', "\x00\x7C\xFE\x82\x82\xFE\x7C"}, {'5', "\x00\x4E\xCE\x8A\x8A\xFA\x72"},
        {'9', "\x00\x4C\xDE\x92\x92\xFE\x7C"},
    };
    std::string text;
    for (int i = 1; i <= 10; ++i) {
      const std::string bytes = columnBytes(i, onColour);
      char c = '?';
      for (const auto& [ch, g] : glyphs)
        if (bytes == std::string(g, 7)) c = ch;
      text.push_back(c);
    }
    return text;
  }
};

TEST_F(DotDisplayTest, ShowsSignAndTwoDecimals) {
  drawDotNumber(ui, -0.5, 95, 165, kBlack, kSignal);
  EXPECT_EQ(shown(13), "-     0.50");
  drawDotNumber(ui, 0, 95, 165, kBlack, kFieldText);
  EXPECT_EQ(shown(3), "+     0.00");  // and nothing of the longer text remains
  drawDotNumber(ui, 999999.99, 95, 165, kBlack, kFieldText);
  EXPECT_EQ(shown(3), "+999999.99");
}

// A value beyond the nine places is never shown as another number.
TEST_F(DotDisplayTest, AValueThatDoesNotFitShowsDashes) {
  const std::pair<double, const char*> cases[] = {
      {1000000, "+------.--"}, {-1000000, "-------.--"}, {999999.996, "+------.--"}, {1.7e38, "+------.--"}};
  for (const auto& [value, text] : cases) {
    drawDotNumber(ui, value, 95, 165, kBlack, kFieldText);
    EXPECT_EQ(shown(3), text) << value;
  }
}

TEST_F(DotDisplayTest, CoversTheBalanceField) {
  fillRect(ui, kPanelFace, {0, 0, 639, 479});
  drawDotNumber(ui, 1, 95, 165, kBlack, kFieldText);
  EXPECT_EQ(px(126, 168), 8);
  EXPECT_EQ(px(127, 169), 0);  // first dot of character 1
  EXPECT_EQ(px(405, 203), 0);  // last dot of character 10
  EXPECT_EQ(px(406, 204), 8);
}
