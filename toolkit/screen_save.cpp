#include "toolkit/screen_save.h"

namespace toolkit {

HeapImage saveRectToHeap(Ui& ui, int x1, int y1, int x2, int y2) {
  return {x1, y1, ui.pc.graphics.getImage(x1, y1, x2, y2)};
}

void restoreRectFromHeap(Ui& ui, HeapImage& saved) {
  ui.pc.graphics.putImage(saved.x1, saved.y1, saved.image);
  saved.image = {};
}

namespace {

// The save area begins a little after the visible screen in each plane.
constexpr std::uint16_t kSaveAreaBase = 39000;
static_assert(kSaveAreaBase >= platform::kVisiblePlaneBytes);

// Copies the rectangle's byte columns between the screen and the save area.
void copyRect(Ui& ui, int x1, int y1, int x2, int y2, bool save) {
  if (y2 < y1) return;
  const int r = platform::kPlaneBytesPerRow;
  const int b1 = x1 / 8;
  const int w = x2 / 8 - b1 + 1;
  const int h = y2 - y1 + 1;
  auto s = static_cast<std::uint16_t>(y1 * r + b1);
  auto a = static_cast<std::uint16_t>(h * w + kSaveAreaBase);
  for (int y = y1; y <= y2; ++y) {
    const auto count = static_cast<std::uint16_t>(w);
    if (save) {
      ui.pc.screen.copyVideoBytes(s, a, count);
    } else {
      ui.pc.screen.copyVideoBytes(a, s, count);
    }
    a = static_cast<std::uint16_t>(a + w);
    s = static_cast<std::uint16_t>(s + r);
  }
}

}  // namespace

void saveRectToVideo(Ui& ui, int x1, int y1, int x2, int y2) { copyRect(ui, x1, y1, x2, y2, true); }

void restoreRectFromVideo(Ui& ui, int x1, int y1, int x2, int y2) { copyRect(ui, x1, y1, x2, y2, false); }

}  // namespace toolkit
