#include "export/export_text.h"

#include <array>
#include <cstdint>

#include "platform/cp437.h"

namespace exporter {

namespace {

// The pictures of the characters 00h-1Fh; 00h is shown blank.
constexpr std::array<char32_t, 32> kLowPictures = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};
constexpr char32_t kDeletePicture = 0x2302;

}  // namespace

std::string exportText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    const auto b = static_cast<std::uint8_t>(ch);
    cp437::appendUtf8(out, b < kLowPictures.size() ? kLowPictures[b]
                           : b == 0x7F             ? kDeletePicture
                                                   : cp437::toUnicode(b));
  }
  return out;
}

}  // namespace exporter
