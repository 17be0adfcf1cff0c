// Code page 437, the character set of every text of the system.
//
// Texts are byte strings in code page 437. Source files are UTF-8; a literal
// written with the suffix _cp is converted at compile time:
//   showStatus(ui, "FEHLER: KAPAZITÄTSGRENZE ERREICHT"_cp);
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cp437 {

// Unicode code points of the characters 80h-FFh.
inline constexpr std::array<char32_t, 128> kHighHalf = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// The code page 437 byte of a Unicode character, or -1 when it has none.
// Characters below 80h are themselves.
constexpr int fromUnicode(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
    if (kHighHalf[i] == c) return static_cast<int>(0x80 + i);
  }
  return -1;
}

constexpr char32_t toUnicode(std::uint8_t b) { return b < 0x80 ? char32_t{b} : kHighHalf[b - 0x80]; }

// Decodes one UTF-8 sequence starting at s[i]; advances i. Malformed input
// yields U+FFFD for one byte.
constexpr char32_t decodeUtf8(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  int extra = b0 < 0x80 ? 0 : (b0 >> 5) == 6 ? 1 : (b0 >> 4) == 14 ? 2 : (b0 >> 3) == 30 ? 3 : -1;
  if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t c = extra == 0 ? b0 : b0 & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    c = (c << 6) | (b & 0x3F);
  }
  i += static_cast<std::size_t>(extra) + 1;
  return c;
}

// Appends the UTF-8 form of one character.
void appendUtf8(std::string& out, char32_t c);

// Runtime conversions. Characters without a code page 437 form are dropped.
std::string fromUtf8(std::string_view utf8);
std::string toUtf8(std::string_view text);
// The code page 437 text when every character has a form; nothing otherwise.
std::optional<std::string> fromUtf8Exactly(std::string_view utf8);
// The text as shown: a character without a form (or a byte that is no
// UTF-8) is shown as "?".
std::string fromUtf8Shown(std::string_view utf8);

// Compile-time conversion behind the _cp suffix.
template <std::size_t N>
struct Utf8Literal {
  char bytes[N]{};
  consteval Utf8Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = s[i];
  }
  constexpr std::string_view view() const { return {bytes, N - 1}; }
};

consteval std::size_t encodedLength(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size();) {
    decodeUtf8(s, i);
    ++n;
  }
  return n;
}

template <Utf8Literal S>
consteval auto encode() {
  std::array<char, encodedLength(S.view())> out{};
  std::size_t n = 0;
  for (std::size_t i = 0; i < S.view().size();) {
    const int b = fromUnicode(decodeUtf8(S.view(), i));
    if (b < 0) throw "character has no code page 437 form";
    out[n++] = static_cast<char>(b);
  }
  return out;
}

template <Utf8Literal S>
inline constexpr auto kEncoded = encode<S>();

}  // namespace cp437

template <cp437::Utf8Literal S>
constexpr std::string_view operator""_cp() {
  return {cp437::kEncoded<S>.data(), cp437::kEncoded<S>.size()};
}
