// Colour registers and display blanking.
#pragma once

#include <cstdint>

#include "toolkit/ui.h"

namespace toolkit {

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
