// The 6-byte floating-point number of every amount and balance.
//
// Byte 0 is the exponent biased by 129 (0 means the value is 0, whatever the
// other bytes hold); bytes 1-4 and bits 0-6 of byte 5 are the 39-bit mantissa
// below an implied leading 1, least significant byte first; bit 7 of byte 5 is
// the sign. Every real48 value is exactly a double, so amounts are held as
// doubles that have been rounded to real48 precision.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace records {

using Real48 = std::array<std::uint8_t, 6>;

// Rounds to the nearest real48, ties to the even mantissa. Magnitudes that
// round below 2^-128 give zero; zero (also -0.0) and NaN are six zero bytes.
// Magnitudes of 2^127 and more (never produced by the programs) are clamped to
// the largest real48 of the same sign.
Real48 toReal48(double value);

// The exact value; an exponent byte of 0 gives +0.0.
double fromReal48(std::span<const std::uint8_t, 6> bytes);

// The double nearest to value that a real48 can hold.
double roundToReal48(double value);

// The stored limit of a balance, 999999.99 (94 0A D7 FF 23 74).
double balanceLimit();

}  // namespace records
