// Upper and lower case of code page 437 letters: one table of the letter
// pairs, with named subsets for the callers that convert only some of them.
#pragma once

#include <span>

namespace cp437 {

struct CasePair {
  unsigned char lower, upper;
};

// Every accented letter of the code page that has both cases.
inline constexpr CasePair kAccentedPairs[] = {
    {0x84, 0x8E},  // ä Ä
    {0x94, 0x99},  // ö Ö
    {0x81, 0x9A},  // ü Ü
    {0x82, 0x90},  // é É
    {0x86, 0x8F},  // å Å
    {0x87, 0x80},  // ç Ç
    {0x91, 0x92},  // æ Æ
    {0xA4, 0xA5},  // ñ Ñ
};

// The German umlauts ä ö ü, the first three pairs: what the programs' text
// conversions change besides a-z.
inline constexpr std::span<const CasePair> kUmlautPairs{kAccentedPairs, 3};

inline constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

// a-z and the letters of pairs in upper case; everything else unchanged.
constexpr char upperCase(char c, std::span<const CasePair> pairs) {
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  for (const CasePair& p : pairs) {
    if (static_cast<unsigned char>(c) == p.lower) return static_cast<char>(p.upper);
  }
  return c;
}

// A-Z and the letters of pairs in lower case; everything else unchanged.
constexpr char lowerCase(char c, std::span<const CasePair> pairs) {
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  for (const CasePair& p : pairs) {
    if (static_cast<unsigned char>(c) == p.upper) return static_cast<char>(p.lower);
  }
  return c;
}

}  // namespace cp437
