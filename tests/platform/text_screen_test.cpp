// The text screen: windows, wrapping and scrolling, attributes, the cursor,
// and reading it back.
#include "platform/text_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/machine.h"
#include "platform/rgb_image.h"
#include "platform/scripted/screen_text.h"
#include "platform/scripted/scripted_backend.h"

using platform::TextScreen;
using platform::scripted::attributesAt;
using platform::scripted::textScreenAt;

TEST(TextScreen, WritingWrapsAtTheWindowEdgeAndScrollsBelowItsLastRow) {
  TextScreen t;
  t.window(11, 3, 15, 4);  // 5 x 2
  t.textBackground(1);
  t.textColor(14);
  t.write("ABCDEFG");
  EXPECT_EQ(textScreenAt(t, 11, 3, 5), "ABCDE");
  EXPECT_EQ(textScreenAt(t, 11, 4, 5), "FG   ");
  EXPECT_EQ(t.whereX(), 3);
  EXPECT_EQ(t.whereY(), 2);
  t.write("HIJ");  // fills the last row exactly: the window scrolls up
  EXPECT_EQ(textScreenAt(t, 11, 3, 5), "FGHIJ");
  EXPECT_EQ(textScreenAt(t, 11, 4, 5), "     ");
  EXPECT_EQ(attributesAt(t, 11, 4, 1)[0], 0x1E);  // the new row in the current colours
  EXPECT_EQ(textScreenAt(t, 10, 3, 1), " ");      // nothing outside the window
  EXPECT_EQ(attributesAt(t, 10, 3, 1)[0], 0x07);
}

TEST(TextScreen, ALineOneShortOfTheWindowDoesNotScroll) {
  TextScreen t;
  t.window(1, 1, 4, 2);
  t.write("1234");
  t.write("567");
  EXPECT_EQ(textScreenAt(t, 1, 1, 4), "1234");
  EXPECT_EQ(textScreenAt(t, 1, 2, 4), "567 ");
  t.writeLine();  // CR LF on the last row scrolls
  EXPECT_EQ(textScreenAt(t, 1, 1, 4), "567 ");
  EXPECT_EQ(t.whereX(), 1);
  EXPECT_EQ(t.whereY(), 2);
}

TEST(TextScreen, ClearInsertLineAndPositions) {
  TextScreen t;
  t.window(5, 5, 9, 7);
  t.textBackground(7);
  t.textColor(0);
  t.clrScr();
  EXPECT_EQ(attributesAt(t, 5, 5, 5), std::vector<std::uint8_t>(5, 0x70));
  t.write("AAAAABBBBBCCCCC");  // the last character scrolls the window
  t.gotoXY(1, 1);
  t.insLine();
  EXPECT_EQ(textScreenAt(t, 5, 5, 5), "     ");
  EXPECT_EQ(textScreenAt(t, 5, 6, 5), "BBBBB");
  EXPECT_EQ(textScreenAt(t, 5, 7, 5), "CCCCC");
  t.gotoXY(3, 2);
  t.gotoXY(6, 1);  // outside the window: ignored
  EXPECT_EQ(t.whereX(), 3);
  t.window(0, 1, 80, 25);  // does not fit the screen: ignored
  EXPECT_EQ(t.currentWindow().left, 5);
}

TEST(TextScreen, AttributesBlinkAndCursorShape) {
  TextScreen t;
  t.textBackground(1);
  t.textColor(7 + 128);
  EXPECT_EQ(t.textAttribute(), 0x97);
  t.write("X");
  t.setAttribute(0, 0, 0x70);  // video memory: the character stays
  EXPECT_EQ(t.cell(0, 0), (platform::TextCell{'X', 0x70}));
  t.setCursorShape(0xFFFF);
  EXPECT_FALSE(t.cursorVisible());
  t.setCursorShape(0x0708);
  EXPECT_TRUE(t.cursorVisible());
}

TEST(TextScreen, ColourRegistersNeedOnlyTheMachineAndColourTheTextScreen) {
  platform::scripted::ScriptedBackend backend;
  platform::Machine m(backend, "/tmp/");
  m.setColourRegister(4, 0, 0, 34);
  m.setColourRegister(6, 1, 2, 3);
  EXPECT_EQ(m.screen.dacRegister(4), (platform::Rgb{0, 0, 34}));
  EXPECT_EQ(m.screen.dacRegister(20), (platform::Rgb{1, 2, 3}));
  m.text.textBackground(4);
  m.text.write(" ");
  const auto rgb = platform::renderTextRgb(m.text, m.screen);
  EXPECT_EQ(rgb[2], platform::widenDacComponent(34));  // the blank cell shows the background
  EXPECT_EQ(rgb[0], 0);
}
