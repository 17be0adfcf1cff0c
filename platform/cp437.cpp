/*
 * Converts runtime texts between UTF-8 and code page 437, one character at a time, on top of the
 * header's decoder and table. The two lossy conversions share one loop and differ only in what
 * replaces a character without a form; the exact one checks itself by converting back.
 */
#include "platform/cp437.h"

namespace cp437 {

namespace {

// The text with each character that has no form replaced by missing, or
// dropped when missing is negative.
std::string convertFromUtf8(std::string_view utf8, int missing) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    // decodeUtf8 moves i past what it read, so the loop has no step of its own.
    const char32_t c = decodeUtf8(utf8, i);
    const int b = c == 0xFFFD ? -1 : fromUnicode(c);
    if (b >= 0 || missing >= 0) out.push_back(static_cast<char>(b >= 0 ? b : missing));
  }
  return out;
}

}  // namespace

std::string fromUtf8(std::string_view utf8) { return convertFromUtf8(utf8, -1); }

std::optional<std::string> fromUtf8Exactly(std::string_view utf8) {
  std::string text = fromUtf8(utf8);
  // A dropped character or malformed byte is absent from the way back, so the comparison fails:
  // "a€" becomes "a", which is not "a€".
  if (toUtf8(text) != utf8) return std::nullopt;
  return text;
}

std::string fromUtf8Shown(std::string_view utf8) { return convertFromUtf8(utf8, '?'); }

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    // Example: ä is E4h, giving C0h | 3 = C3h and 80h | 24h = A4h.
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string toUtf8(std::string_view text) {
  std::string out;
  for (const char ch : text) appendUtf8(out, toUnicode(static_cast<std::uint8_t>(ch)));
  return out;
}

}  // namespace cp437
