#include "toolkit/popup.h"

#include "toolkit/draw.h"
#include "toolkit/messages.h"
#include "toolkit/mouse_ops.h"

namespace toolkit {

Popup::Popup(Ui& ui, const PopupLayout& layout) : ui_(ui), layout_(layout) {
  showKeyLegend(ui_, layout_.legend);
  mouseHide(ui_);
  if (const auto& i = layout_.icon) drawFrame(ui_, kPressed, i->x1, i->y1, i->x2, i->y2);
  const Rect& s = layout_.saved;
  if (layout_.savedInVideo) {
    saveRectToVideo(ui_, s.x1, s.y1, s.x2, s.y2);
  } else {
    saved_ = saveRectToHeap(ui_, s.x1, s.y1, s.x2, s.y2);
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
    restoreRectFromHeap(ui_, s.x1, s.y1, s.x2, s.y2, saved_);
  }
  if (const Rect& f = layout_.filled; !f.empty()) fillRect(ui_, 6, f.x1, f.y1, f.x2, f.y2);
  if (onClose_) onClose_();
  if (const auto& i = layout_.icon) drawFrame(ui_, kRaised, i->x1, i->y1, i->x2, i->y2);
  const Rect& r = layout_.rangeAfter;
  mouseSetRange(ui_, r.x1, r.y1, r.x2, r.y2);
  if (layout_.pointerAfter) mouseShow(ui_);
  showKeyLegend(ui_, layout_.legendAfter.value_or(ui_.tables.mainLegend));
}

}  // namespace toolkit
