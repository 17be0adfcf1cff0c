/*
 * Loads icon records from disk and supplies the palette and the enlarging copy needed to turn them
 * into a picture. A tool reads the file with readIconFile, sets the palette on a screen, draws
 * there, and then uses copyBlock to carry parts of the rendered RGB picture onto its own sheet.
 */
#include "tools/iconsheet/icon_drawing.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>

namespace icon_drawing {

using platform::Rgb;
using toolkit::IconRecord;

namespace {

// The start colours of a standard VGA for the indices taken from the display.
constexpr std::array<Rgb, 16> kDefaultPalette = {{
    {0, 0, 0},
    {0, 0, 42},
    {0, 42, 0},
    {40, 40, 22},
    {42, 0, 0},
    {42, 0, 42},
    {34, 34, 34},
    {49, 49, 49},
    {39, 39, 39},
    {21, 21, 63},
    {21, 63, 21},
    {53, 53, 53},
    {25, 35, 25},
    {60, 30, 20},
    {22, 22, 22},
    {63, 63, 63},
}};

}  // namespace

// Messages start with the tool's name. icons is changed only after the size check has passed.
bool readIconFile(const std::string& path, std::vector<IconRecord>& icons, const char* tool) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << tool << ": " << path << ": cannot be read\n";
    return false;
  }
  // The extra parentheses around the first argument keep this from being parsed as a function
  // declaration.
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.empty()) {
    std::cerr << tool << ": " << path << ": holds no icon\n";
    return false;
  }
  if (bytes.size() % IconRecord::kSize != 0) {
    std::cerr << tool << ": " << path << ": not a whole number of " << IconRecord::kSize << "-byte icon records\n";
    return false;
  }
  icons.resize(bytes.size() / IconRecord::kSize);
  for (std::size_t i = 0; i < icons.size(); ++i) {
    icons[i].read(
        std::span<const std::uint8_t, IconRecord::kSize>(bytes.data() + i * IconRecord::kSize, IconRecord::kSize));
  }
  return true;
}

// The pointer leads into icons and holds only until that vector is resized or destroyed; null
// means no such name.
const IconRecord* findIcon(const std::vector<IconRecord>& icons, const std::string& name) {
  for (const IconRecord& icon : icons) {
    if (icon.name == name) return &icon;
  }
  return nullptr;
}

void setDefaultPalette(platform::Screen& screen) {
  // Starts at 1: index 0 keeps the colour the screen already has.
  for (int i = 1; i < 16; ++i)
    screen.setDacRegister(platform::dacRegisterOf(i), kDefaultPalette[static_cast<std::size_t>(i)]);
}

void copyBlock(const std::vector<std::uint8_t>& screen, int sx, int sy, int w, int h, int scale,
               std::vector<std::uint8_t>& sheet, int sheetWidth, int dx, int dy) {
  for (int y = 0; y < h * scale; ++y) {
    for (int x = 0; x < w * scale; ++x) {
      // Integer division repeats source pixels: at scale 4, x from 0 to 3 reads column sx and 4 to
      // 7 reads sx + 1. The factor 3 turns a pixel number into a byte offset. Nothing is clipped,
      // so the caller must keep the block inside both pictures.
      const std::size_t from = static_cast<std::size_t>((sy + y / scale) * platform::kScreenWidth + sx + x / scale) * 3;
      const std::size_t to = static_cast<std::size_t>((dy + y) * sheetWidth + dx + x) * 3;
      for (int c = 0; c < 3; ++c) sheet[to + c] = screen[from + c];
    }
  }
}

}  // namespace icon_drawing
