// One record of the icon file TALOBUCH.ICN: a name of up to 8 characters and
// a 30 x 30 picture of colour indices. The file is a sequence of these
// 459-byte records, without header.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace toolkit {

struct IconRecord {
  static constexpr std::size_t kSize = 459;
  static constexpr int kSide = 30;

  std::string name;
  // Colour index of column c and row r (0-based, from the top-left) at r * 30 + c.
  std::array<std::uint8_t, kSide * kSide> pixels{};

  std::uint8_t pixel(int column, int row) const { return pixels[static_cast<std::size_t>(row * kSide + column)]; }

  // On disk the picture is 15 column pairs of 30 bytes, top to bottom; a byte
  // holds the left column of its pair in the high four bits.
  void read(std::span<const std::uint8_t, kSize> bytes);
  void write(std::span<std::uint8_t, kSize> bytes) const;
};

}  // namespace toolkit
