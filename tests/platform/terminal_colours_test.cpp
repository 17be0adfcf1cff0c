// The terminal colours INSTALL's text screen is drawn in.
#include "platform/curses/terminal_colours.h"

#include <gtest/gtest.h>

using platform::Rgb;
using platform::curses::TerminalColour;
using platform::curses::terminalColourOf;

TEST(TerminalColours, NearestOfWhatTheTerminalHas) {
  struct Case {
    Rgb colour;
    int colours;
    TerminalColour shown;
  } cases[] = {
      {{42, 42, 42}, 256, {248, false}},                                  // light grey: the grey ramp
      {{0, 0, 42}, 256, {19, false}},    {{0, 0, 34}, 256, {18, false}},  // INSTALL's dark blue stays apart from blue
      {{63, 63, 63}, 256, {231, false}}, {{42, 42, 42}, 16, {7, false}},
      {{63, 63, 63}, 16, {15, false}},   {{21, 21, 63}, 16, {12, false}},
      {{42, 42, 42}, 8, {7, false}},     {{63, 63, 63}, 8, {7, true}},  // white on light grey stays readable: bold
      {{21, 21, 21}, 8, {0, true}},      {{0, 0, 34}, 8, {4, false}},
      {{0, 0, 0}, 8, {0, false}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(terminalColourOf(c.colour, c.colours), c.shown)
        << int(c.colour.r) << "," << int(c.colour.g) << "," << int(c.colour.b) << " of " << c.colours;
  }
}
