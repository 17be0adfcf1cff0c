#include "toolkit/popup.h"

#include <algorithm>

#include "toolkit/draw.h"
#include "toolkit/messages.h"
#include "toolkit/mouse_ops.h"

namespace toolkit {

namespace {

// Heap images keep only what lies above this row.
constexpr int kFirstRowNotSaved = 226;

// Fills in the areas that follow from the window.
PopupLayout derived(PopupLayout l) {
  const Rect& w = l.window;
  if (!w.empty() && l.saved.empty()) {
    const Rect covered{w.x1 - 5, w.y1, w.x2, w.y2 + 5};
    if (l.savedInVideo) {
      l.saved = covered;
    } else {
      l.saved = {covered.x1, covered.y1, covered.x2, std::min(covered.y2, kFirstRowNotSaved - 1)};
      l.filled = {covered.x1, std::max(covered.y1, kFirstRowNotSaved), covered.x2, covered.y2};
    }
  }
  if (l.range.empty()) l.range = w;
  return l;
}

}  // namespace

Popup::Popup(Ui& ui, const PopupLayout& layout) : ui_(ui), layout_(derived(layout)) {
  if (layout_.legend) showKeyLegend(ui_, *layout_.legend);
  if (layout_.hidePointer) mouseHide(ui_);
  if (const auto& i = layout_.icon) drawFrame(ui_, kPressed, i->x1, i->y1, i->x2, i->y2);
  const Rect& s = layout_.saved;
  if (layout_.savedInVideo) {
    saveRectToVideo(ui_, s.x1, s.y1, s.x2, s.y2);
  } else {
    saved_ = saveRectToHeap(ui_, s.x1, s.y1, s.x2, s.y2);
  }
  if (const Rect& w = layout_.window; !w.empty()) {
    drawShadow(ui_, w.x1, w.y1, w.x2, w.y2);
    if (!layout_.title.empty()) drawWindow(ui_, kTitleText, kTitleBar, w.x1, w.y1, w.x2, w.y2, layout_.title);
  }
}

void Popup::confine() {
  const Rect& r = layout_.range;
  mouseSetRange(ui_, r.x1, r.y1, r.x2, r.y2);
  mouseShow(ui_);
}

Popup::~Popup() {
  mouseHide(ui_);
  const Rect& s = layout_.saved;
  if (layout_.savedInVideo) {
    restoreRectFromVideo(ui_, s.x1, s.y1, s.x2, s.y2);
  } else {
    restoreRectFromHeap(ui_, saved_);
  }
  if (const Rect& f = layout_.filled; !f.empty()) fillRect(ui_, kDesktop, f.x1, f.y1, f.x2, f.y2);
  if (onClose_) onClose_();
  if (const auto& i = layout_.icon) drawFrame(ui_, kRaised, i->x1, i->y1, i->x2, i->y2);
  const Rect& r = layout_.rangeAfter;
  mouseSetRange(ui_, r.x1, r.y1, r.x2, r.y2);
  if (layout_.pointerAfter) mouseShow(ui_);
  if (layout_.legend) showKeyLegend(ui_, layout_.legendAfter.value_or(ui_.tables.mainLegend));
}

}  // namespace toolkit
