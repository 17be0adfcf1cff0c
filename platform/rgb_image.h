// The picture the display shows: the screen's colour indices through the DAC
// (6-bit components widened to 8 bits), black while blanked, and optionally
// the mouse pointer on top.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/mouse.h"
#include "platform/screen.h"
#include "platform/text_screen.h"

namespace platform {

constexpr std::uint8_t widenDacComponent(std::uint8_t v) { return static_cast<std::uint8_t>((v << 2) | (v >> 4)); }

// 640 x 480 pixels of red, green, blue bytes, row by row.
std::vector<std::uint8_t> renderRgb(const Screen& screen, const Mouse* pointer = nullptr);
// The same picture into rows of pitch bytes that start at rgb (a texture's).
void renderRgbInto(std::uint8_t* rgb, int pitch, const Screen& screen, const Mouse* pointer = nullptr);

// The text screen in 8 x 16 cells (640 x 400 pixels), its colours through
// the DAC of dac; blinking characters are shown lit.
inline constexpr int kTextImageHeight = kTextRows * 16;
std::vector<std::uint8_t> renderTextRgb(const TextScreen& text, const Screen& dac);

}  // namespace platform
