/*
 * Keeps the visible screen as one colour index per pixel and translates to the VGA's four bit
 * planes only when video memory is copied. Memory past the visible 38400 plane bytes has no
 * pixels, so it is stored as four plane bytes for each offset. Public methods that can change the
 * display raise version_, even when the new value equals the old one, so a viewer can compare
 * versions to decide whether to redraw.
 */
#include "platform/screen.h"

#include <algorithm>

namespace platform {

namespace {

// Registers 0-63 of the power-on DAC hold the 64 colours of the EGA palette:
// bits 0-2 add two thirds of blue, green and red, bits 3-5 one third.
Rgb egaColour(int n) {
  // Register 20 is binary 010100: bit 2 gives red 42, bit 4 gives green 21 and blue stays 0, the
  // brown shown for index 6.
  auto level = [n](int high, int low) {
    return static_cast<std::uint8_t>(((n >> high) & 1) * 42 + ((n >> low) & 1) * 21);
  };
  return {level(2, 5), level(1, 4), level(0, 3)};
}

}  // namespace

Screen::Screen() : offscreen_(65536 - kVisiblePlaneBytes) {
  for (int reg = 0; reg < 64; ++reg) dac_[static_cast<std::size_t>(reg)] = egaColour(reg);
}

std::uint8_t Screen::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return 0;
  return pixels_[static_cast<std::size_t>(y * kScreenWidth + x)];
}

void Screen::setPixel(int x, int y, std::uint8_t colour) {
  if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return;
  pixels_[static_cast<std::size_t>(y * kScreenWidth + x)] = colour & 15;
  ++version_;
}

void Screen::fill(int x1, int y1, int x2, int y2, std::uint8_t colour) {
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, kScreenWidth - 1);
  y2 = std::min(y2, kScreenHeight - 1);
  for (int y = y1; y <= y2; ++y) {
    // With x1 past x2 the range for std::fill would run backwards.
    if (x1 > x2) break;
    auto row = pixels_.begin() + y * kScreenWidth;
    std::fill(row + x1, row + x2 + 1, colour & 15);
  }
  ++version_;
}

void Screen::setDacRegister(int reg, Rgb rgb) {
  dac_[static_cast<std::size_t>(reg & 0xFF)] = {static_cast<std::uint8_t>(rgb.r & 63),
                                                static_cast<std::uint8_t>(rgb.g & 63),
                                                static_cast<std::uint8_t>(rgb.b & 63)};
  ++version_;
}

void Screen::setBlanked(bool blanked) {
  blanked_ = blanked;
  ++version_;
}

Screen::Latches Screen::readLatches(std::uint16_t offset) const {
  if (offset >= kVisiblePlaneBytes) return offscreen_[offset - kVisiblePlaneBytes];
  Latches latches{};
  // Offset 81 is row 1, pixels 8 to 15.
  const int y = offset / kPlaneBytesPerRow;
  const int x0 = (offset % kPlaneBytesPerRow) * 8;
  for (int bit = 0; bit < 8; ++bit) {
    const std::uint8_t colour = pixel(x0 + bit, y);
    for (int plane = 0; plane < 4; ++plane) {
      if (colour & (1 << plane)) latches[static_cast<std::size_t>(plane)] |= static_cast<std::uint8_t>(0x80 >> bit);
    }
  }
  return latches;
}

void Screen::writeLatches(std::uint16_t offset, const Latches& latches) {
  if (offset >= kVisiblePlaneBytes) {
    offscreen_[offset - kVisiblePlaneBytes] = latches;
    return;
  }
  const int y = offset / kPlaneBytesPerRow;
  const int x0 = (offset % kPlaneBytesPerRow) * 8;
  for (int bit = 0; bit < 8; ++bit) {
    // Bit n of the colour comes from plane n: a pixel set in planes 0 and 2 alone gets colour 5.
    std::uint8_t colour = 0;
    for (int plane = 0; plane < 4; ++plane) {
      if (latches[static_cast<std::size_t>(plane)] & (0x80 >> bit)) colour |= static_cast<std::uint8_t>(1 << plane);
    }
    pixels_[static_cast<std::size_t>(y * kScreenWidth + x0 + bit)] = colour;
  }
}

void Screen::copyVideoBytes(std::uint16_t from, std::uint16_t to, std::uint16_t count) {
  // Goes upwards one byte at a time, so an overlapping copy reads bytes it has already written:
  // from 0 to 1 with count 3 spreads byte 0 over bytes 1 to 3.
  for (std::uint16_t i = 0; i < count; ++i) {
    writeLatches(static_cast<std::uint16_t>(to + i), readLatches(static_cast<std::uint16_t>(from + i)));
  }
  ++version_;
}

}  // namespace platform
