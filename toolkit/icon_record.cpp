/*
 * Converts an icon between its packed disk record and one byte per pixel; read and write go
 * through the name and the column pairs in the same order, so a change of layout must be made in
 * both.
 */
#include "toolkit/icon_record.h"

#include "records/record_fields.h"

namespace toolkit {

void IconRecord::read(std::span<const std::uint8_t, kSize> bytes) {
  records::RecordReader in(bytes);
  name = in.string(8);
  std::array<std::uint8_t, kSize - 9> packed;
  in.bytes(packed);
  for (int pair = 0; pair < kSide / 2; ++pair) {
    for (int row = 0; row < kSide; ++row) {
      // Packed byte 31 is pair 1, row 1: a value of 0x4F puts 4 in column 2 and 15 in column 3.
      const std::uint8_t b = packed[static_cast<std::size_t>(pair * kSide + row)];
      pixels[static_cast<std::size_t>(row * kSide + 2 * pair)] = b >> 4;
      pixels[static_cast<std::size_t>(row * kSide + 2 * pair + 1)] = b & 15;
    }
  }
}

void IconRecord::write(std::span<std::uint8_t, kSize> bytes) const {
  records::RecordWriter out(bytes);
  out.string(name, 8);
  std::array<std::uint8_t, kSize - 9> packed;
  for (int pair = 0; pair < kSide / 2; ++pair) {
    for (int row = 0; row < kSide; ++row) {
      // The masks keep an index above 15 from spilling into its neighbour's four bits.
      packed[static_cast<std::size_t>(pair * kSide + row)] =
          static_cast<std::uint8_t>((pixel(2 * pair, row) & 15) << 4 | (pixel(2 * pair + 1, row) & 15));
    }
  }
  out.bytes(packed);
}

}  // namespace toolkit
