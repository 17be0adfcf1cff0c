// The picture the display shows: the screen's colour indices through the DAC
// (6-bit components widened to 8 bits), black while blanked, and optionally
// the mouse pointer on top.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/mouse.h"
#include "platform/screen.h"
#include "platform/text_screen.h"

namespace platform {

constexpr std::uint8_t widenDacComponent(std::uint8_t v) { return static_cast<std::uint8_t>((v << 2) | (v >> 4)); }

// 640 x 480 pixels of red, green, blue bytes, row by row.
std::vector<std::uint8_t> renderRgb(const Screen& screen, const Mouse* pointer = nullptr);

// The values a picture's pixels take in some pixel format: the screen's 16
// colours, then the pointer's outline and fill.
using PictureValues = std::array<std::uint32_t, 18>;
inline constexpr std::size_t kPointerOutline = 16, kPointerFill = 17;

// The picture's values as 0xRRGGBB, passed through map(r, g, b) for another
// format; all black while the display is blanked.
template <class Map>
PictureValues pictureValues(const Screen& screen, Map map) {
  PictureValues values{};
  for (std::size_t i = 0; i < 16; ++i) {
    const Rgb c = screen.blanked() ? Rgb{} : screen.colourOf(static_cast<int>(i));
    values[i] = map(widenDacComponent(c.r), widenDacComponent(c.g), widenDacComponent(c.b));
  }
  values[kPointerOutline] = map(0, 0, 0);
  values[kPointerFill] = map(255, 255, 255);
  return values;
}

// Row y of the picture, 640 values into out: the pointer on top when one is
// given and shown (never on a blanked display).
void pictureRow(std::uint32_t* out, int y, const Screen& screen, const PictureValues& values,
                const Mouse* pointer = nullptr);

// The text screen in 8 x 16 cells (640 x 400 pixels), its colours through
// the DAC of dac; blinking characters are shown lit.
inline constexpr int kTextImageHeight = kTextRows * 16;
std::vector<std::uint8_t> renderTextRgb(const TextScreen& text, const Screen& dac);

}  // namespace platform
