// The 16 colours by name, colour registers and display blanking.
#pragma once

#include <cstdint>

#include "toolkit/ui.h"

namespace toolkit {

// The 16 palette slots. The program sets the look of 3, 6, 7, 8 and 11-14
// itself and names them by their use; the others keep the display's own
// colours and are named by them.
enum class Colour : std::uint8_t {
  kBlack = 0,  // dark edges, captions, the ground of fields
  kBlue = 1,
  kGreen = 2,
  kFieldText = 3,  // text of sunken fields and lists, the positive curve
  kRed = 4,
  kMagenta = 5,
  kDesktop = 6,    // the desktop and empty bars
  kLight = 7,      // light edges and caption shadows
  kPanelFace = 8,  // panels and windows
  kLightBlue = 9,
  kLightGreen = 10,
  kTitleText = 11,
  kTitleBar = 12,
  kSignal = 13,  // blinks when that option is on
  kShadow = 14,  // below and left of a pop-up window
  kWhite = 15,
};
using enum Colour;

// The palette index (0-15) of the colour.
constexpr int colourIndex(Colour c) { return static_cast<int>(c); }

// Programs the DAC register that shows the colour with red, green and blue
// (0-63 each).
void setColourRegister(Ui& ui, Colour colour, int red, int green, int blue);
platform::Rgb colourRegister(const Ui& ui, Colour colour);

// The signal colour as it is shown while it must not blink.
inline constexpr platform::Rgb kSteadySignal{60, 30, 20};
void setSteadySignalColour(Ui& ui);

void blankDisplay(Ui& ui);
void unblankDisplay(Ui& ui);

}  // namespace toolkit
