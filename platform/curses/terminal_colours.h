// The terminal colour that shows a DAC colour: the nearest of the 256-colour
// cube and grey ramp, or of the 16 basic colours. A terminal with only 8
// colours shows a bright one as its basic colour in bold.
#pragma once

#include "platform/screen.h"

namespace platform::curses {

struct TerminalColour {
  int index = 0;
  bool bold = false;  // only on a terminal of 8 colours
  friend bool operator==(const TerminalColour&, const TerminalColour&) = default;
};

// colour: red, green and blue 0-63; colours: how many the terminal has.
TerminalColour terminalColourOf(Rgb colour, int colours);

}  // namespace platform::curses
