/*
 * Finds the terminal colour nearest to a DAC colour by trying each candidate and keeping the
 * smallest squared distance in RGB. The number of colours the terminal has decides which palette
 * is searched.
 */
#include "platform/curses/terminal_colours.h"

#include <array>

namespace platform::curses {

namespace {

constexpr std::array<int, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};

int distance(int r1, int g1, int b1, int r2, int g2, int b2) {
  return (r1 - r2) * (r1 - r2) + (g1 - g2) * (g1 - g2) + (b1 - b2) * (b1 - b2);
}

int nearestOf256(int r, int g, int b) {
  int best = 16, bestDistance = 1 << 30;
  for (int i = 0; i < 216; ++i) {
    // Index 16 + 36 * red + 6 * green + blue: i = 180 splits into levels 5, 0, 0, pure red, index
    // 196.
    const int d = distance(r, g, b, kCubeLevels[i / 36], kCubeLevels[i / 6 % 6], kCubeLevels[i % 6]);
    if (d < bestDistance) best = 16 + i, bestDistance = d;
  }
  for (int i = 0; i < 24; ++i) {
    const int v = 8 + 10 * i;
    const int d = distance(r, g, b, v, v, v);
    // Strictly less, so on a tie the cube colour found earlier stays.
    if (d < bestDistance) best = 232 + i, bestDistance = d;
  }
  return best;
}

// Basic colours: bit 0 red, bit 1 green, bit 2 blue; 8-15 the bright ones.
int nearestBasic(int r, int g, int b) {
  int best = 0, bestDistance = 1 << 30;
  for (int i = 0; i < 16; ++i) {
    const int on = i >= 8 ? 255 : 170, off = i >= 8 ? 85 : 0;
    const int d = distance(r, g, b, i & 1 ? on : off, i & 2 ? on : off, i & 4 ? on : off);
    if (d < bestDistance) best = i, bestDistance = d;
  }
  return best;
}

}  // namespace

TerminalColour terminalColourOf(Rgb colour, int colours) {
  // Scales 0-63 to 0-255: 42 becomes 170 and 21 becomes 85, exactly the levels nearestBasic uses.
  const int r = colour.r * 255 / 63, g = colour.g * 255 / 63, b = colour.b * 255 / 63;
  if (colours >= 256) return {nearestOf256(r, g, b), false};
  const int basic = nearestBasic(r, g, b);
  if (colours >= 16 || basic < 8) return {basic, false};
  // Bright yellow, 11, becomes colour 3 in bold.
  return {basic - 8, true};
}

}  // namespace platform::curses
