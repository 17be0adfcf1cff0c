/*
 * Finds out how a bank's bytes are encoded and carries the text to UTF-8 and on to code page 437.
 * utf8ViewOf drops a byte order mark and converts from Windows-1252 only when Utf8Check refuses
 * the bytes. cp437Of then goes through the UTF-8 text character by character, trying the code page
 * first and the plain spellings of the tables second. Utf8Check keeps an unfinished character
 * between two pieces, and isUtf8 is the same check with a single piece.
 */
#include "bankimport/bank_text.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/cp437.h"

namespace bankimport {

namespace {

// Windows-1252 80h-9Fh; 0 where the code page leaves a byte unused.
constexpr std::array<char32_t, 32> kWindows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Plain letters of U+00C0-U+00FF and U+0100-U+017F; "*" where the plain
// form has two letters (see kTwoLetters).
constexpr std::string_view kLatin1Letters = "AAAAAA*CEEEEIIIIDNOOOOOxOUUUUY*saaaaaa*ceeeeiiiidnooooo/ouuuuy*y";
// One character for each code point, found by its distance from U+0100, so a letter added or
// dropped shifts all that follow. ł is U+0142, distance 66, and gives "l".
constexpr std::string_view kLatinExtendedA =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi**JjKkkLlLlLlLlLlNnNnNnnNnOoOoOo**RrRrRrSsSsSsSsTtTtTtUuUuUu"
    "UuUuUuWwYyYZzZzZzs";

struct Spelling {
  char32_t c;
  std::string_view text;
};

// Searched before the letter tables, so each "*" there needs an entry here or a real asterisk
// would come out.
constexpr std::array<Spelling, 24> kTwoLetters = {{
    {0x00C6, "AE"},  {0x00DE, "TH"}, {0x00DF, "ss"}, {0x00E6, "ae"},  {0x00FE, "th"}, {0x0132, "IJ"},
    {0x0133, "ij"},  {0x0152, "OE"}, {0x0153, "oe"}, {0x20AC, "EUR"}, {0x201A, ","},  {0x201E, "\""},
    {0x201C, "\""},  {0x201D, "\""}, {0x2018, "'"},  {0x2019, "'"},   {0x2013, "-"},  {0x2014, "-"},
    {0x2026, "..."}, {0x2022, "*"},  {0x2039, "<"},  {0x203A, ">"},   {0x2122, "TM"}, {0x2030, "o/oo"},
}};

void appendPlain(std::string& out, char32_t c) {
  for (const Spelling& s : kTwoLetters) {
    if (s.c == c) {
      out += s.text;
      return;
    }
  }
  // Stays "?" for a character outside both letter tables.
  char letter = '?';
  if (c >= 0xC0 && c <= 0xFF) letter = kLatin1Letters[c - 0xC0];
  if (c >= 0x100 && c <= 0x17F) letter = kLatinExtendedA[c - 0x100];
  out += letter;
}

}  // namespace

namespace {

// True when the bytes are well-formed UTF-8, each character whole.
bool wholeUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    const std::size_t before = i;
    const char32_t c = cp437::decodeUtf8(bytes, i);
    // A replacement character that was not written as one is a bad byte;
    // overlong forms and surrogates are not UTF-8 either.
    const std::size_t length = i - before;
    if (c == 0xFFFD && length == 1) return false;
    // A form is too long when a shorter one would do: 41h written in two bytes lies under 80h and
    // is refused.
    if ((length == 2 && c < 0x80) || (length == 3 && c < 0x800) || (length == 4 && c < 0x10000) ||
        (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
      return false;
    }
  }
  return true;
}

// Where a character begins at the end of the bytes that they do not hold
// whole; their size when none does.
std::size_t splitCharacter(std::string_view bytes) {
  // Three bytes back are enough, since an unfinished character has at most three of its four
  // bytes. With E2 82 at the end, 82 is passed over as a continuation, and E2 announces three
  // bytes where two are there, so the cut falls before E2.
  for (std::size_t back = 1; back <= std::min<std::size_t>(3, bytes.size()); ++back) {
    const auto b = static_cast<unsigned char>(bytes[bytes.size() - back]);
    if ((b & 0xC0) == 0x80) continue;
    const std::size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    return length > back ? bytes.size() - back : bytes.size();
  }
  // Nothing is held back when no lead byte is near; wholeUtf8 then judges the bytes.
  return bytes.size();
}

}  // namespace

bool isUtf8(std::string_view bytes) {
  Utf8Check check;
  check.add(bytes);
  // valid also refuses a text that ends in the middle of a character.
  return check.valid();
}

void Utf8Check::add(std::string_view bytes) {
  // One bad piece decides for good; later pieces cannot make the text valid again.
  if (!valid_) return;
  if (!carried_.empty()) {
    // The character begun before, completed from these bytes.
    const auto lead = static_cast<unsigned char>(carried_.front());
    // carried_ begins with a lead byte of C0h or more, as splitCharacter holds back only
    // characters of two bytes or longer.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    const std::size_t taken = std::min(length - carried_.size(), bytes.size());
    carried_.append(bytes.substr(0, taken));
    bytes.remove_prefix(taken);
    // A very short piece may still not complete the character, which then waits for the next one.
    if (carried_.size() < length) return;
    valid_ = wholeUtf8(carried_);
    carried_.clear();
    if (!valid_) return;
  }
  const std::size_t whole = splitCharacter(bytes);
  valid_ = wholeUtf8(bytes.substr(0, whole));
  carried_ = bytes.substr(whole);
}

std::string utf8OfWindows1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    char32_t c = b;
    // Only 80h-9Fh need the table; the other bytes equal their code points. 80h becomes U+20AC,
    // the unused 81h the replacement character U+FFFD.
    if (b >= 0x80 && b < 0xA0) c = kWindows1252High[b - 0x80] == 0 ? 0xFFFD : kWindows1252High[b - 0x80];
    cp437::appendUtf8(out, c);
  }
  return out;
}

// The result points into bytes or into converted, so both must live as long as it is used.
std::string_view utf8ViewOf(std::string_view bytes, std::string& converted) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  if (isUtf8(bytes)) return bytes;
  converted = utf8OfWindows1252(bytes);
  return converted;
}

std::string utf8TextOf(std::string_view bytes) {
  std::string converted;
  const std::string_view text = utf8ViewOf(bytes, converted);
  // converted is filled only when the bytes were not UTF-8; an empty text is UTF-8 and takes the
  // first branch.
  return converted.empty() ? std::string(text) : converted;
}

namespace {

std::string cp437Of(std::string_view utf8, bool upper) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c = cp437::decodeUtf8(utf8, i);
    if (c < 0x20 || c == 0x7F || c == 0xA0) c = ' ';
    // Done before the code page is asked, so that é (E9h) is looked up as É (C9h). The division
    // sign F7h lies among the small letters and is left out.
    if (upper && ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))) c -= 0x20;
    const int b = cp437::fromUnicode(c);
    if (b >= 0) {
      out += static_cast<char>(b);
      continue;
    }
    const std::size_t from = out.size();
    appendPlain(out, c);
    // Raises only what appendPlain has just added: œ comes back as "oe" and ends as "OE".
    for (std::size_t k = from; upper && k < out.size(); ++k) {
      if (out[k] >= 'a' && out[k] <= 'z') out[k] = static_cast<char>(out[k] - 'a' + 'A');
    }
  }
  return out;
}

}  // namespace

std::string cp437OfUtf8(std::string_view utf8) { return cp437Of(utf8, false); }

std::string upperCp437OfUtf8(std::string_view utf8) { return cp437Of(utf8, true); }

}  // namespace bankimport
