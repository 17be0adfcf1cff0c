/*
 * Draws icon buttons through a Graphics and turns one into RGB bytes. The picture is first
 * composed on a scratch Screen as colour indices. Only then is each index looked up in the
 * caller's palette, widened to bytes and enlarged.
 */
#include "toolkit/icon_button.h"

#include "platform/rgb_image.h"

namespace toolkit {

void drawButtonFrame(platform::Graphics& g, PanelState state, int x, int y) {
  const int x2 = x + kIconButton - 1, y2 = y + kIconButton - 1;
  g.setColor(colourIndex(state == kPressed ? kBlack : kLight));
  g.line(x, y, x2, y);
  g.line(x2, y, x2, y2);
  g.setColor(colourIndex(state == kPressed ? kLight : kBlack));
  // Starting at y + 1 and stopping at x2 - 1 leaves the top-left and bottom-right corners in the
  // colour of the top and right edges.
  g.line(x, y + 1, x, y2);
  g.line(x, y2, x2 - 1, y2);
}

void drawIconButton(platform::Graphics& g, const IconRecord& icon, int x, int y) {
  g.setFillStyle(colourIndex(kPanelFace));
  g.bar(x, y, x + kIconButton - 1, y + kIconButton - 1);
  drawButtonFrame(g, kRaised, x, y);
  for (int row = 0; row < IconRecord::kSide; ++row) {
    for (int column = 0; column < IconRecord::kSide; ++column) {
      g.putPixel(x + 1 + column, y + 1 + row, icon.pixel(column, row));
    }
  }
}

std::vector<std::uint8_t> iconButtonPicture(const IconRecord& icon, const platform::Screen& palette, int size) {
  platform::Screen button;
  platform::Graphics g(button);
  drawIconButton(g, icon, 0, 0);
  const int scale = size / kIconButton;
  std::vector<std::uint8_t> picture(static_cast<std::size_t>(size * size) * 3);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // For size 64 the scale is 2, so the output pixels (62, 62) to (63, 63) all take button
      // pixel (31, 31).
      const platform::Rgb rgb = palette.colourOf(button.pixel(x / scale, y / scale));
      std::uint8_t* to = &picture[static_cast<std::size_t>(y * size + x) * 3];
      to[0] = platform::widenDacComponent(rgb.r);
      to[1] = platform::widenDacComponent(rgb.g);
      to[2] = platform::widenDacComponent(rgb.b);
    }
  }
  return picture;
}

}  // namespace toolkit
