/*
 * Compiles text pictures into one block of icon records. compileIcons reads ORDER through
 * parseIconOrder, then reads and parses one picture for each name, and places record i at offset i
 * times the record size. The parsers work on text alone and know nothing of the disk, apart from
 * the file name they put into messages. The whole block is built in memory before the output is
 * opened, so a malformed picture stops the run with the old icon file untouched.
 */
#include "tools/iconc/icon_source.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>

namespace iconc {

namespace {

constexpr int kSide = toolkit::IconRecord::kSide;
constexpr std::size_t kMaxNameLength = 8;

// The lines of a text without their line ends ("\n" or "\r\n"); a final
// line end does not start another line.
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    // The last line had no line end. Going on would add 1 to npos, wrap to 0 and repeat the same
    // line without end.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::string at(const std::string& fileName, std::size_t lineNumber) {
  return fileName + ":" + std::to_string(lineNumber) + ": ";
}

// Returns -1 for anything else, lower-case a-f included.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The name also becomes the picture's file name in compileIcons; with only letters and digits
// allowed, it cannot contain a dot or a path separator.
bool validName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  for (char c : name) {
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

bool readFile(const std::filesystem::path& path, std::string& text, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path.string() + ": cannot be read";
    return false;
  }
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    error = path.string() + ": read error";
    return false;
  }
  return true;
}

}  // namespace

bool parseIconOrder(std::string_view text, const std::string& fileName, std::vector<std::string>& names,
                    std::string& error) {
  names.clear();
  // Holds views into text rather than copies, which works because text outlives this call.
  std::set<std::string_view> seen;
  const std::vector<std::string_view> lines = splitLines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view name = lines[i];
    // Blank lines are skipped but still counted, so the line numbers in later messages stay right.
    if (name.empty()) continue;
    if (!validName(name)) {
      error = at(fileName, i + 1) + "\"" + std::string(name) + "\" is not an icon name (1 to 8 characters A-Z, 0-9)";
      return false;
    }
    if (!seen.insert(name).second) {
      error = at(fileName, i + 1) + "\"" + std::string(name) + "\" is listed twice";
      return false;
    }
    names.emplace_back(name);
  }
  if (names.empty()) {
    error = fileName + ": lists no icon";
    return false;
  }
  return true;
}

// The pixels are stored as they are read, so after a failure icon may be partly filled. Its name
// is left to the caller.
bool parseIconPicture(std::string_view text, const std::string& fileName, toolkit::IconRecord& icon,
                      std::string& error) {
  const std::vector<std::string_view> lines = splitLines(text);
  std::size_t first = 0;
  while (first < lines.size() && !lines[first].empty() && lines[first].front() == '#') ++first;

  for (int row = 0; row < kSide; ++row) {
    const std::size_t index = first + static_cast<std::size_t>(row);
    if (index >= lines.size()) {
      error = at(fileName, index + 1) + "the picture ends after " + std::to_string(row) + " of " +
              std::to_string(kSide) + " lines";
      return false;
    }
    const std::string_view line = lines[index];
    // The length is checked before the digits are read, so line[column] below stays within the
    // line.
    if (line.size() != static_cast<std::size_t>(kSide)) {
      error = at(fileName, index + 1) + "a picture line has " + std::to_string(kSide) + " characters, this one " +
              std::to_string(line.size());
      return false;
    }
    for (int column = 0; column < kSide; ++column) {
      const int colour = hexDigit(line[static_cast<std::size_t>(column)]);
      if (colour < 0) {
        error = at(fileName, index + 1) + "character '" + std::string(1, line[static_cast<std::size_t>(column)]) +
                "' in column " + std::to_string(column + 1) + " is not a colour 0-9, A-F";
        return false;
      }
      // Pixels lie row by row, one colour index each: with a side of 30, row 2, column 5 is pixel
      // 65.
      icon.pixels[static_cast<std::size_t>(row * kSide + column)] = static_cast<std::uint8_t>(colour);
    }
  }
  // Blank lines after the picture are allowed; a '#' line is accepted only before it.
  for (std::size_t index = first + static_cast<std::size_t>(kSide); index < lines.size(); ++index) {
    if (!lines[index].empty()) {
      error = at(fileName, index + 1) + "text after the " + std::to_string(kSide) + " picture lines";
      return false;
    }
  }
  return true;
}

bool compileIcons(const std::filesystem::path& iconDir, const std::filesystem::path& iconFile, std::string& error) {
  const std::filesystem::path orderPath = iconDir / "ORDER";
  std::string text;
  std::vector<std::string> names;
  if (!readFile(orderPath, text, error) || !parseIconOrder(text, orderPath.string(), names, error)) return false;

  std::vector<std::uint8_t> bytes(names.size() * toolkit::IconRecord::kSize);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::filesystem::path picturePath = iconDir / (names[i] + ".txt");
    toolkit::IconRecord icon;
    icon.name = names[i];
    // text is reused for each file; this is fine because names holds its own copies, not views
    // into the text of ORDER.
    if (!readFile(picturePath, text, error) || !parseIconPicture(text, picturePath.string(), icon, error)) {
      return false;
    }
    icon.write(std::span<std::uint8_t, toolkit::IconRecord::kSize>(bytes.data() + i * toolkit::IconRecord::kSize,
                                                                   toolkit::IconRecord::kSize));
  }

  std::filesystem::path partial = iconFile;
  // Appends to the full name, so X.ICN becomes X.ICN.new in the same directory. The rename then
  // stays within one file system and can replace the old file in one step.
  partial += ".new";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closed before the test so that a failed flush counts as a write error, and before the rename
    // that follows the block.
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(partial, ignored);
      error = iconFile.string() + ": cannot be written";
      return false;
    }
  }
  std::error_code failure;
  std::filesystem::rename(partial, iconFile, failure);
  if (failure) {
    // failure has already been tested, so it may be overwritten here by the outcome of the
    // removal.
    std::filesystem::remove(partial, failure);
    error = iconFile.string() + ": cannot be written";
    return false;
  }
  return true;
}

}  // namespace iconc
