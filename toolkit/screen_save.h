// Saving and restoring the screen under a pop-up: as a heap image (several at
// once, restored in reverse order) or in the off-screen part of video memory
// (one rectangle at a time, widened to whole 8-pixel byte columns).
#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/rect.h"
#include "toolkit/ui.h"

namespace toolkit {

// A saved rectangle and its top-left corner.
struct HeapImage {
  int x1 = 0, y1 = 0;
  std::vector<std::uint8_t> image;
};

HeapImage saveRectToHeap(Ui& ui, const Rect& r);
// Puts the image back where it was taken and releases it.
void restoreRectFromHeap(Ui& ui, HeapImage& saved);

void saveRectToVideo(Ui& ui, const Rect& r);
void restoreRectFromVideo(Ui& ui, const Rect& r);

}  // namespace toolkit
