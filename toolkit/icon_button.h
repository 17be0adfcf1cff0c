// An icon's raised 32 x 32 button drawn with the graphics operations alone,
// for pictures of the icons away from the program's screen: the window's
// own icon and the developers' icon pictures.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics.h"
#include "platform/screen.h"
#include "toolkit/draw.h"
#include "toolkit/icon_record.h"

namespace toolkit {

inline constexpr int kIconButton = 32;

// The edges of a raised or pressed button.
void drawButtonFrame(platform::Graphics& g, PanelState state, int x, int y);

// A raised button with the picture inside, its top-left corner at (x, y).
void drawIconButton(platform::Graphics& g, const IconRecord& icon, int x, int y);

// The raised button as size x size pixels of red, green, blue bytes (size a
// whole multiple of 32, each pixel of the button a square), in the colours
// of palette's DAC.
std::vector<std::uint8_t> iconButtonPicture(const IconRecord& icon, const platform::Screen& palette, int size);

}  // namespace toolkit
