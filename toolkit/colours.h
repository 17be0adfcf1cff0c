// The colours with a meaning on every screen, colour registers and display
// blanking.
#pragma once

#include <cstdint>

#include "toolkit/ui.h"

namespace toolkit {

inline constexpr int kBlack = 0;  // dark edges, captions, the ground of fields
inline constexpr int kFieldText = 3;
inline constexpr int kDesktop = 6;
inline constexpr int kLight = 7;      // light edges and caption shadows
inline constexpr int kPanelFace = 8;  // panels and windows
inline constexpr int kTitleText = 11;
inline constexpr int kTitleBar = 12;
inline constexpr int kSignal = 13;  // blinks when that option is on
inline constexpr int kShadow = 14;  // below and left of a pop-up window

// Programs the DAC register that shows colour index (0-15) with red, green
// and blue (0-63 each).
void setColourRegister(Ui& ui, int index, int red, int green, int blue);
platform::Rgb colourRegister(const Ui& ui, int index);

// The signal colour 13 as it is shown while it must not blink.
inline constexpr platform::Rgb kSteadySignal{60, 30, 20};
void setSteadySignalColour(Ui& ui);

void blankDisplay(Ui& ui);
void unblankDisplay(Ui& ui);

}  // namespace toolkit
