/*
 * Fits the 640 x 480 picture into a window's surface. placePicture picks the factor and the
 * margins; drawScaledPicture then renders each screen row once, widens it into the first target
 * row of its block and copies that row for the rest. Blocks that cross the right or bottom edge
 * are cut there, so a place worked out for a larger surface can still be drawn.
 */
#include "platform/scaled_picture.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

namespace platform {

PicturePlace placePicture(int width, int height) {
  PicturePlace place;
  // Whole-number division: 1920 x 1080 gives min(3, 2) = 2, with left 320 and top 60. A window too
  // small in either direction gives 0, which is raised to 1.
  place.scale = std::max(1, std::min(width / kScreenWidth, height / kScreenHeight));
  place.left = std::max(0, (width - kScreenWidth * place.scale) / 2);
  place.top = std::max(0, (height - kScreenHeight * place.scale) / 2);
  return place;
}

namespace {

// One picture row, widened by scale, into a target row from column left.
void widenRow(std::uint8_t* target, const PixelRows& rows, int left, int scale, const std::uint32_t* row) {
  // Rounded up, so a block cut by the edge still counts, and lastWidth is what remains of it: 1001
  // pixels at scale 2 from left 0 make 501 columns, the last one 1 wide. left must be below the
  // width, which the caller has checked.
  const int columns = std::min(kScreenWidth, (rows.width - left + scale - 1) / scale);
  const int lastWidth = std::min(scale, rows.width - left - (columns - 1) * scale);
  if (rows.bytesPerPixel == 4) {
    auto* out = reinterpret_cast<std::uint32_t*>(target) + left;
    for (int x = 0; x < columns; ++x) {
      const int n = x + 1 < columns ? scale : lastWidth;
      std::fill_n(out, n, row[x]);
      out += n;
    }
    return;
  }
  const auto bytes = static_cast<std::size_t>(rows.bytesPerPixel);  // the value's low bytes, as SDL keeps them
  std::uint8_t* out = target + static_cast<std::ptrdiff_t>(left) * rows.bytesPerPixel;
  for (int x = 0; x < columns; ++x) {
    const int n = x + 1 < columns ? scale : lastWidth;
    for (int i = 0; i < n; ++i, out += bytes) std::memcpy(out, &row[x], bytes);
  }
}

}  // namespace

void drawScaledPicture(const PixelRows& rows, const PicturePlace& place, const Screen& screen,
                       const PictureValues& values, const Mouse* pointer) {
  if (place.left >= rows.width || place.top >= rows.height) return;
  const int scale = place.scale;
  const auto rowBytes = static_cast<std::size_t>(std::min(kScreenWidth * scale, rows.width - place.left)) *
                        static_cast<std::size_t>(rows.bytesPerPixel);
  std::array<std::uint32_t, kScreenWidth> row{};
  for (int y = 0; y < kScreenHeight; ++y) {
    const int first = place.top + y * scale;
    if (first >= rows.height) break;
    pictureRow(row.data(), y, screen, values, pointer);
    std::uint8_t* target = rows.pixels + static_cast<std::ptrdiff_t>(first) * rows.pitch;
    widenRow(target, rows, place.left, scale, row.data());
    const std::uint8_t* from = target + static_cast<std::ptrdiff_t>(place.left) * rows.bytesPerPixel;
    // The copies start at left and end with the picture or the surface, so the bars keep their
    // contents.
    for (int copy = first + 1; copy < std::min(first + scale, rows.height); ++copy) {
      std::memcpy(rows.pixels + static_cast<std::ptrdiff_t>(copy) * rows.pitch +
                      static_cast<std::ptrdiff_t>(place.left) * rows.bytesPerPixel,
                  from, rowBytes);
    }
  }
}

}  // namespace platform
