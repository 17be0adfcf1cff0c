/*
 * Runs a pop-up's opening and closing as a constructor and destructor around one completed layout.
 * derived() works out the areas once, and both ends branch on the same stored copy, so whatever
 * was saved goes back by the matching call. The dialog draws between construction and confine(),
 * while the pointer is still hidden.
 */
#include "toolkit/popup.h"

#include <algorithm>

#include "toolkit/draw.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/status_line.h"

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
      // A window of rows 200 to 260 covers rows up to 265: 200 to 225 are saved and 226 to 265
      // filled. If the covered area ends above row 226, filled comes out empty.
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
  if (layout_.icon) drawFrame(ui_, kPressed, *layout_.icon);
  if (!layout_.saved.empty()) {  // a window wholly below the saved rows keeps nothing
    if (layout_.savedInVideo) {
      saveRectToVideo(ui_, layout_.saved);
    } else {
      saved_ = saveRectToHeap(ui_, layout_.saved);
    }
  }
  if (const Rect& w = layout_.window; !w.empty()) {
    drawShadow(ui_, w);
    if (!layout_.title.empty()) drawWindow(ui_, kTitleText, kTitleBar, w, layout_.title);
  }
}

void Popup::confine() {
  mouseSetRange(ui_, layout_.range);
  mouseShow(ui_);
}

Popup::~Popup() {
  mouseHide(ui_);
  if (!layout_.saved.empty()) {
    if (layout_.savedInVideo) {
      restoreRectFromVideo(ui_, layout_.saved);
    } else {
      restoreRectFromHeap(ui_, saved_);
    }
  }
  if (!layout_.filled.empty()) fillRect(ui_, kDesktop, layout_.filled);
  if (onClose_) onClose_();
  // Must follow the restore, which would bring back the pressed frame wherever the icon overlaps
  // the saved area.
  if (layout_.icon) drawFrame(ui_, kRaised, *layout_.icon);
  mouseSetRange(ui_, layout_.rangeAfter);
  if (layout_.pointerAfter) mouseShow(ui_);
  if (layout_.legend) showKeyLegend(ui_, layout_.legendAfter.value_or(ui_.tables.mainLegend));
}

}  // namespace toolkit
