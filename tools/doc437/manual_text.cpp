/*
 * Converts the manual in memory first and touches the disk only with a complete result.
 * buildManual reads the whole source and passes it to convertManual, which cuts it into lines and
 * has checkLine judge each one before cp437::fromUtf8 converts it. Errors come back as text
 * through the error parameter, and the first bad line ends the work.
 */
#include "tools/doc437/manual_text.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/cp437.h"

namespace doc437 {

namespace {

// Pads to four digits but does not cut longer values: 9 gives U+0009, 0x1F600 gives U+1F600.
std::string hex(char32_t c) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string digits;
  do {
    digits.insert(digits.begin(), kDigits[c % 16]);
    c /= 16;
  } while (c != 0);
  while (digits.size() < 4) digits.insert(digits.begin(), '0');
  return "U+" + digits;
}

// The complaint about one line, or an empty text when the line is sound.
std::string checkLine(std::string_view line) {
  // Counts decoded characters, not bytes, so an umlaut of two UTF-8 bytes uses one place of the
  // line.
  std::size_t length = 0;
  for (std::size_t i = 0; i < line.size();) {
    // decodeUtf8 moves i on past the character; the loop has no step of its own.
    const char32_t c = cp437::decodeUtf8(line, i);
    ++length;
    const std::string column = "column " + std::to_string(length) + ": ";
    if (c == 0xFFFD) return column + "malformed UTF-8 or U+FFFD, which has no code page 437 form";
    if (cp437::fromUnicode(c) < 0) return column + hex(c) + " has no code page 437 form";
    if (c < 0x20 || c == 0x7F) return column + "control character " + hex(c);
  }
  if (length > kMaxLineLength) {
    return std::to_string(length) + " characters, more than " + std::to_string(kMaxLineLength);
  }
  return {};
}

}  // namespace

bool convertManual(std::string_view source, const std::string& fileName, std::string& manual, std::string& error) {
  manual.clear();
  std::size_t lineNumber = 0;
  while (!source.empty()) {
    ++lineNumber;
    const std::size_t end = source.find('\n');
    std::string_view line = source.substr(0, end);
    // Only a CR directly before LF belongs to the line end. A CR at the very end of the text stays
    // in the line, and checkLine refuses it.
    if (end != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    const std::string complaint = checkLine(line);
    if (!complaint.empty()) {
      error = fileName + ":" + std::to_string(lineNumber) + ": " + complaint;
      manual.clear();
      return false;
    }
    manual += cp437::fromUtf8(line);
    manual += "\r\n";
    // Without this exit, end + 1 would wrap to 0, nothing would be removed and the loop would not
    // end.
    if (end == std::string_view::npos) break;
    source.remove_prefix(end + 1);
  }
  return true;
}

bool buildManual(const std::filesystem::path& source, const std::filesystem::path& target, std::string& error) {
  std::ifstream in(source, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in.is_open() || in.bad()) {
    error = source.string() + ": cannot be read";
    return false;
  }
  std::string manual;
  if (!convertManual(text, source.string(), manual, error)) return false;

  std::filesystem::path partial = target;
  partial += ".new";
  std::ofstream out(partial, std::ios::binary | std::ios::trunc);
  out.write(manual.data(), static_cast<std::streamsize>(manual.size()));
  // Closing flushes the buffer, so the test of out below also sees a write that fails late, such
  // as on a full disk.
  out.close();
  std::error_code failure;
  if (out) std::filesystem::rename(partial, target, failure);
  if (!out || failure) {
    std::filesystem::remove(partial, failure);
    error = target.string() + ": cannot be written";
    return false;
  }
  return true;
}

}  // namespace doc437
