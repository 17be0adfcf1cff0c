// Reading and writing the fields of the fixed-size records of every file:
// strings of a capacity N (a length byte, then N character bytes of which
// only the counted ones matter), little-endian integers and real48 numbers.
// A reader or writer walks one record from its first byte to its last.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace records {

class RecordReader {
 public:
  explicit RecordReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  // A string of the capacity; a length byte above it counts as the capacity.
  std::string string(std::size_t capacity);
  // The same into a string whose storage is kept (no allocation when it is
  // large enough already).
  void string(std::size_t capacity, std::string& into);
  std::int16_t int16();
  double real48();
  std::uint8_t byte();
  void bytes(std::span<std::uint8_t> out);

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

class RecordWriter {
 public:
  explicit RecordWriter(std::span<std::uint8_t> bytes) : bytes_(bytes) {}

  // Cut to the capacity; the bytes after the text are written as zero.
  void string(std::string_view text, std::size_t capacity);
  void int16(std::int16_t value);
  void real48(double value);  // rounded to the nearest real48
  void byte(std::uint8_t value);
  void bytes(std::span<const std::uint8_t> in);

 private:
  std::span<std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

}  // namespace records
