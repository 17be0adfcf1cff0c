#include "toolkit/screen_save.h"

namespace toolkit {

HeapImage saveRectToHeap(Ui& ui, const Rect& r) {
  return {r.x1, r.y1, ui.pc.graphics.getImage(r.x1, r.y1, r.x2, r.y2)};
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
void copyRect(Ui& ui, const Rect& rect, bool save) {
  if (rect.y2 < rect.y1) return;
  const int r = platform::kPlaneBytesPerRow;
  const int b1 = rect.x1 / 8;
  const int w = rect.x2 / 8 - b1 + 1;
  const int h = rect.y2 - rect.y1 + 1;
  auto s = static_cast<std::uint16_t>(rect.y1 * r + b1);
  auto a = static_cast<std::uint16_t>(h * w + kSaveAreaBase);
  for (int y = rect.y1; y <= rect.y2; ++y) {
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

void saveRectToVideo(Ui& ui, const Rect& r) { copyRect(ui, r, true); }

void restoreRectFromVideo(Ui& ui, const Rect& r) { copyRect(ui, r, false); }

}  // namespace toolkit
