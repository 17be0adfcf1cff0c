// Expected bytes of record fields, for comparing records byte for byte.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "records/real48.h"

namespace testing_support {

using Bytes = std::vector<std::uint8_t>;

template <std::size_t N>
Bytes slice(const std::array<std::uint8_t, N>& bytes, std::size_t offset, std::size_t size) {
  return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
               bytes.begin() + static_cast<std::ptrdiff_t>(offset + size));
}

// A length byte and the characters.
inline Bytes text(const std::string& s) {
  const std::string field = static_cast<char>(s.size()) + s;
  return Bytes(field.begin(), field.end());
}

// out followed by part. (Written with resize and copy: GCC 12 warns wrongly
// about vector::insert of bytes when optimising.)
inline void append(Bytes& out, const Bytes& part) {
  const std::size_t size = out.size();
  out.resize(size + part.size());
  std::copy(part.begin(), part.end(), out.begin() + static_cast<std::ptrdiff_t>(size));
}

inline Bytes real48(double value) {
  const records::Real48 r = records::toReal48(value);
  return Bytes(r.begin(), r.end());
}

}  // namespace testing_support
