/*
 * Converts between doubles and 6-byte reals by working on the bits of the double. toReal48 splits
 * the double, rounds its 52-bit fraction to 39 bits and hands the parts to pack, which lays out
 * the bytes. fromReal48 rebuilds the value from such bytes, and roundToReal48 runs both in turn.
 */
#include "records/real48.h"

#include <cmath>
#include <cstring>

namespace records {

namespace {

constexpr int kBias = 129;
constexpr int kMantissaBits = 39;
constexpr int kDroppedBits = 52 - kMantissaBits;  // of a double's fraction
constexpr std::uint64_t kMantissaMask = (std::uint64_t{1} << kMantissaBits) - 1;

// The mantissa comes without its leading 1. Byte 5 holds its bits 32 to 38, which leaves the top
// bit for the sign: 1.0 has exponent 129 and mantissa 0, so byte 0 is 0x81 and the others are 0.
Real48 pack(int exponent, std::uint64_t mantissa, bool negative) {
  Real48 out{};
  out[0] = static_cast<std::uint8_t>(exponent);
  for (int i = 0; i < 5; ++i) out[1 + i] = static_cast<std::uint8_t>(mantissa >> (8 * i));
  out[5] = static_cast<std::uint8_t>((out[5] & 0x7F) | (negative ? 0x80 : 0));
  return out;
}

}  // namespace

Real48 toReal48(double value) {
  if (std::isnan(value) || value == 0.0) return Real48{};
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  const bool negative = (bits >> 63) != 0;
  if (std::isinf(value)) return pack(255, kMantissaMask, negative);
  const int doubleExponent = static_cast<int>((bits >> 52) & 0x7FF);
  if (doubleExponent == 0) return Real48{};  // subnormal: far below 2^-128
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);

  std::uint64_t mantissa = fraction >> kDroppedBits;
  const std::uint64_t dropped = fraction & ((std::uint64_t{1} << kDroppedBits) - 1);
  const std::uint64_t half = std::uint64_t{1} << (kDroppedBits - 1);
  // Of the 13 dropped bits, 4096 is exactly half; then only an odd mantissa goes up, which makes
  // it even.
  if (dropped > half || (dropped == half && (mantissa & 1) != 0)) ++mantissa;

  int exponent = doubleExponent - 1023 + kBias;
  if (mantissa > kMantissaMask) {  // rounded up to the next power of two
    mantissa = 0;
    ++exponent;
  }
  // The range is checked after rounding, because the carry above can lift the exponent from 0 to 1
  // or from 255 to 256.
  if (exponent < 1) return Real48{};
  if (exponent > 255) return pack(255, kMantissaMask, negative);
  return pack(exponent, mantissa, negative);
}

double fromReal48(std::span<const std::uint8_t, 6> bytes) {
  if (bytes[0] == 0) return 0.0;
  std::uint64_t mantissa = bytes[5] & 0x7F;
  for (int i = 4; i >= 1; --i) mantissa = mantissa << 8 | bytes[static_cast<std::size_t>(i)];
  // The mantissa is taken as a whole number, so its 39 bits come off the exponent: for 1.0 this is
  // 2^39 times 2^(129 - 129 - 39).
  const double magnitude =
      std::ldexp(static_cast<double>((std::uint64_t{1} << kMantissaBits) | mantissa), bytes[0] - kBias - kMantissaBits);
  return (bytes[5] & 0x80) != 0 ? -magnitude : magnitude;
}

double roundToReal48(double value) { return fromReal48(toReal48(value)); }

double balanceLimit() {
  static const double limit = fromReal48(Real48{0x94, 0x0A, 0xD7, 0xFF, 0x23, 0x74});
  return limit;
}

}  // namespace records
