// The screen fonts in code page 437 order: row bytes, bit 7 is the leftmost pixel.
#pragma once

#include <cstdint>

namespace platform::font {

extern const std::uint8_t k8x8[256][8];    // graphics text (text at, 8x8 cells)
extern const std::uint8_t k8x16[256][16];  // video BIOS text in graphics mode

}  // namespace platform::font
