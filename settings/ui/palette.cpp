/*
 * Moves colours 1-15 between the colour registers and a 45-byte array and leaves colour 0 alone.
 * saveStartPalette has to run before a palette is applied, as its result is both what comes back
 * at the end and the base of defaultPalette. Reading and writing share the layout given by
 * paletteOffset.
 */
#include "settings/ui/palette.h"

#include <algorithm>

#include "toolkit/colours.h"

namespace settings {

Palette saveStartPalette(toolkit::Ui& ui) {
  Palette start{};
  for (int k = 1; k <= 15; ++k) {
    const platform::Rgb c = toolkit::colourRegister(ui, static_cast<toolkit::Colour>(k));
    const std::size_t i = paletteOffset(k);
    start[i] = c.r, start[i + 1] = c.g, start[i + 2] = c.b;
  }
  return start;
}

void applyPalette(toolkit::Ui& ui, std::span<const std::uint8_t, 45> palette) {
  for (int k = 1; k <= 15; ++k) {
    const std::size_t i = paletteOffset(k);
    toolkit::setColourRegister(ui, static_cast<toolkit::Colour>(k), palette[i], palette[i + 1], palette[i + 2]);
  }
}

void restoreStartPalette(toolkit::Ui& ui, const Palette& start) { applyPalette(ui, start); }

Palette defaultPalette(const Palette& start) {
  struct Fixed {
    int index;
    std::uint8_t r, g, b;
  };
  constexpr Fixed kFixed[] = {{3, 40, 40, 22},  {6, 34, 34, 34},  {7, 49, 49, 49},  {8, 39, 39, 39},
                              {11, 53, 53, 53}, {12, 25, 35, 25}, {13, 60, 30, 20}, {14, 22, 22, 22}};
  Palette palette = start;
  for (const Fixed& f : kFixed) {
    // Colour 3 starts at 3 * 2 = 6, so bytes 6-8 become 40, 40, 22; colours not in the table keep
    // their start values.
    const std::size_t i = paletteOffset(f.index);
    palette[i] = f.r, palette[i + 1] = f.g, palette[i + 2] = f.b;
  }
  return palette;
}

void resetPalette(toolkit::Ui& ui, const Palette& start, std::span<std::uint8_t, 45> palette) {
  const Palette fixed = defaultPalette(start);
  std::copy(fixed.begin(), fixed.end(), palette.begin());
  applyPalette(ui, palette);
}

}  // namespace settings
