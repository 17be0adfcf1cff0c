/*
 * Converts code page 437 bytes to UTF-8 through a table of 256 ready-made sequences, built on
 * first use. Printable ASCII bypasses the table and is copied in runs; every other byte is looked
 * up singly. Both public functions share this path, one appending to a string and the other
 * returning a new one.
 */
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

// The UTF-8 bytes of each character, at most three.
struct Utf8 {
  std::array<char, 3> bytes;
  std::uint8_t size;
};

const std::array<Utf8, 256>& utf8Table() {
  static const std::array<Utf8, 256> table = [] {
    // Unused bytes of an entry stay zero; size tells how many to copy.
    std::array<Utf8, 256> t{};
    for (std::size_t b = 0; b < t.size(); ++b) {
      std::string s;
      // Control characters and 7Fh take their pictures here, because the plain conversion is used
      // for the remaining bytes only.
      cp437::appendUtf8(s, b < kLowPictures.size() ? kLowPictures[b]
                           : b == 0x7F             ? kDeletePicture
                                                   : cp437::toUnicode(static_cast<std::uint8_t>(b)));
      for (std::size_t i = 0; i < s.size(); ++i) t[b].bytes[i] = s[i];
      t[b].size = static_cast<std::uint8_t>(s.size());
    }
    return t;
  }();
  return table;
}

}  // namespace

void appendExportText(std::string& out, std::string_view text) {
  const std::array<Utf8, 256>& table = utf8Table();
  // Runs of printable ASCII, which stays as it is, go over at once.
  const auto plain = [](char ch) { return ch >= 0x20 && ch < 0x7F; };
  for (std::size_t at = 0; at < text.size();) {
    // With 84h for ä, "Käse" goes over as the run "K", the two bytes C3 A4 from the table, then
    // the run "se".
    std::size_t end = at;
    while (end < text.size() && plain(text[end])) ++end;
    out.append(text.data() + at, end - at);
    if (end == text.size()) break;
    // The cast keeps bytes from 80h up from becoming negative indexes where char is signed.
    const Utf8& u = table[static_cast<std::uint8_t>(text[end])];
    out.append(u.bytes.data(), u.size);
    at = end + 1;
  }
}

std::string exportText(std::string_view text) {
  std::string out;
  // A lower bound: each byte yields at least one, and pictures or umlauts make the string grow
  // further.
  out.reserve(text.size());
  appendExportText(out, text);
  return out;
}

}  // namespace exporter
