/*
 * Reads and writes the fields of a record in sequence, over bytes that the caller owns. Each call
 * works at pos_ and moves it on by the full size of the field, so the calls must follow the
 * record's layout, with the same capacities for reading as for writing. The caller must provide
 * enough bytes: the asserts that check this are gone when NDEBUG is defined.
 */
#include "records/record_fields.h"

#include <algorithm>
#include <cassert>

#include "records/real48.h"

namespace records {

std::string RecordReader::string(std::size_t capacity) {
  std::string text;
  string(capacity, text);
  return text;
}

void RecordReader::string(std::size_t capacity, std::string& into) {
  assert(pos_ + 1 + capacity <= bytes_.size());
  const std::size_t length = std::min<std::size_t>(bytes_[pos_], capacity);
  into.assign(reinterpret_cast<const char*>(bytes_.data() + pos_ + 1), length);
  // The whole field is passed over, however short the text: a capacity of 30 takes 31 bytes.
  pos_ += 1 + capacity;
}

std::int16_t RecordReader::int16() {
  assert(pos_ + 2 <= bytes_.size());
  // Put together unsigned and made signed only on return: 34 12 gives 0x1234, and FF FF gives -1.
  const auto value = static_cast<std::uint16_t>(bytes_[pos_] | bytes_[pos_ + 1] << 8);
  pos_ += 2;
  return static_cast<std::int16_t>(value);
}

double RecordReader::real48() {
  assert(pos_ + 6 <= bytes_.size());
  const double value = fromReal48(bytes_.subspan(pos_).first<6>());
  pos_ += 6;
  return value;
}

std::uint8_t RecordReader::byte() {
  assert(pos_ < bytes_.size());
  return bytes_[pos_++];
}

void RecordReader::bytes(std::span<std::uint8_t> out) {
  assert(pos_ + out.size() <= bytes_.size());
  std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_), out.size(), out.begin());
  pos_ += out.size();
}

void RecordWriter::string(std::string_view text, std::size_t capacity) {
  assert(pos_ + 1 + capacity <= bytes_.size());
  const std::size_t length = std::min(text.size(), capacity);
  // The length has a single byte, so the capacity must not exceed 255.
  bytes_[pos_] = static_cast<std::uint8_t>(length);
  // The full capacity is cleared first, so that nothing of an earlier, longer text stays behind
  // the new one.
  std::fill_n(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + 1), capacity, 0);
  std::copy_n(text.begin(), length, bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + 1));
  pos_ += 1 + capacity;
}

void RecordWriter::int16(std::int16_t value) {
  assert(pos_ + 2 <= bytes_.size());
  const auto u = static_cast<std::uint16_t>(value);
  bytes_[pos_] = static_cast<std::uint8_t>(u & 0xFF);
  bytes_[pos_ + 1] = static_cast<std::uint8_t>(u >> 8);
  pos_ += 2;
}

// The temporary array lives until the call returns, long enough for bytes to copy it.
void RecordWriter::real48(double value) { bytes(toReal48(value)); }

void RecordWriter::byte(std::uint8_t value) {
  assert(pos_ < bytes_.size());
  bytes_[pos_++] = value;
}

void RecordWriter::bytes(std::span<const std::uint8_t> in) {
  assert(pos_ + in.size() <= bytes_.size());
  std::copy(in.begin(), in.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(pos_));
  pos_ += in.size();
}

}  // namespace records
