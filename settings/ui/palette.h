// The program palette of colours 1-15 in the colour registers, and the
// colours the display had at start-up, which come back at the end.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "toolkit/ui.h"

namespace settings {

// Colours 1-15, three bytes each (red, green, blue, 0-63), colour 1 first.
using Palette = std::array<std::uint8_t, 45>;

// The triples of colours 1-15 as the display has them now.
Palette saveStartPalette(toolkit::Ui& ui);
// Writes colours 1-15 of a palette into the colour registers.
void applyPalette(toolkit::Ui& ui, std::span<const std::uint8_t, 45> palette);
void restoreStartPalette(toolkit::Ui& ui, const Palette& start);
// Where colour k (1-15) begins in a palette: its red, then green and blue.
constexpr std::size_t paletteOffset(int colour) { return static_cast<std::size_t>(3 * (colour - 1)); }

// The default palette: the start colours, with 3, 6, 7, 8, 11, 12, 13 and 14
// fixed.
Palette defaultPalette(const Palette& start);
// The default palette written into `palette` and applied.
void resetPalette(toolkit::Ui& ui, const Palette& start, std::span<std::uint8_t, 45> palette);

}  // namespace settings
