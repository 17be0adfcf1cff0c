#include "toolkit/menu.h"

#include <algorithm>
#include <cmath>

#include "toolkit/draw.h"
#include "toolkit/events.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/rect.h"
#include "toolkit/screen_save.h"

namespace toolkit {

namespace {

constexpr int kBarTop = 21, kBarBottom = 35;
constexpr std::uint8_t kEsc = 0x1B, kEnter = 0x0D;
constexpr std::uint8_t kScanHome = 0x47, kScanEnd = 0x4F, kScanLeft = 0x4B, kScanRight = 0x4D, kScanUp = 0x48,
                       kScanDown = 0x50;

int lastMenu(const MenuDescription& d) { return static_cast<int>(d.menus.size()) - 1; }

Rect titleRect(const MenuDescription& d, int m) {
  const int x1 = d.columnWidth * m;
  const bool toEdge = d.lastTitleToEdge && m == lastMenu(d);
  return {x1, kBarTop, toEdge ? 639 : x1 + d.columnWidth - 1, kBarBottom};
}

void drawTitle(Ui& ui, const MenuDescription& d, int m, PanelState state) {
  const Rect r = titleRect(d, m);
  drawPanel(ui, state, kBlack, kPanelFace, r, d.menus[static_cast<std::size_t>(m)].title);
}

// The item row under pointer row y: the nearest row, so that the upper half
// of the gap above an item's text belongs to it.
int itemRowAt(int y) { return static_cast<int>(std::lround((y - 60) / 15.0)); }

class MenuRun {
 public:
  MenuRun(Ui& ui, const MenuDescription& d) : ui_(ui), d_(d) {}

  std::optional<MenuSlot> run(int x) {
    m_ = std::min(x / d_.columnWidth, lastMenu(d_));
    {
      PointerHidden hidden(ui_);
      drawTitle(ui_, d_, m_, kPressed);
      openDropDown();
    }
    while (result_ == Result::None) pass();
    {
      PointerHidden hidden(ui_);
      closeDropDown();
      drawMenuBar(ui_, d_);
    }
    if (result_ == Result::Choose && filled(m_, i_)) return MenuSlot{m_, i_};
    return std::nullopt;
  }

 private:
  enum class Result { None, Choose, Cancel };

  std::string_view slot(int m, int i) const {
    if (m < 0 || m > lastMenu(d_) || i < 0 || i >= kMenuSlots) return kEmptySlot;
    const auto& items = d_.menus[static_cast<std::size_t>(m)].items;
    return static_cast<std::size_t>(i) < items.size() ? items[static_cast<std::size_t>(i)] : kEmptySlot;
  }
  bool filled(int m, int i) const { return slot(m, i) != kEmptySlot; }
  int left() const { return d_.columnWidth * m_; }
  int width() const { return d_.columnWidth; }

  void pass() {
    keyboard();
    if (mouseButtons(ui_) == 1) {
      leftButtonHeld();
    } else if (open_ && mouseReleases(ui_, 0) > 0 && mouseInside(ui_, itemArea())) {
      // The button came up between two passes, over the items.
      followPointer();
      releaseOverItems();
    }
    if (mouseButtons(ui_) == 2) result_ = Result::Cancel;
  }

  void keyboard() {
    if (!ui_.pc.keyPressed()) return;
    const std::uint8_t ch = ui_.pc.readKey();
    PointerHidden hidden(ui_);
    if (ch == kEsc) result_ = Result::Cancel;
    if (ch == kEnter) result_ = Result::Choose;
    if (ch == 0) {
      switch (ui_.pc.readKey()) {
        case kScanHome: moveToMenu(0); break;
        case kScanEnd: moveToMenu(lastMenu(d_)); break;
        case kScanLeft: moveToMenu(m_ - 1); break;
        case kScanRight: moveToMenu(m_ + 1); break;
        case kScanUp: moveToItem(i_ - 1); break;
        case kScanDown: moveToItem(i_ + 1); break;
        default: break;
      }
    }
    flushKeyboard(ui_);
  }

  void leftButtonHeld() {
    if (open_) {
      if (mouseReleases(ui_, 0) == 0) ui_.pc.delay(10);
    } else {
      result_ = Result::Choose;
    }
    if (mouseInside(ui_, {0, kBarTop, 639, kBarBottom})) {
      PointerHidden hidden(ui_);
      const int k = mouseX(ui_) / width();
      if (k <= lastMenu(d_) && k != m_) moveToMenu(k);
    }
    if (open_ && mouseInside(ui_, {left() + 6, 160, left() + width() - 1, 174})) result_ = Result::Cancel;
    if (open_ && mouseInside(ui_, itemArea())) {
      followPointer();
      if (mouseReleases(ui_, 0) > 0) releaseOverItems();
    }
  }

  Rect itemArea() const { return {left(), 60, left() + width(), 140}; }

  void followPointer() {
    const int k = itemRowAt(mouseY(ui_));
    if (k <= 5 && k != i_ && filled(m_, k)) {
      PointerHidden hidden(ui_);
      moveToItem(k);
    }
  }

  void releaseOverItems() {
    const int m = mouseX(ui_) / width();
    const int i = itemRowAt(mouseY(ui_));
    result_ = m <= lastMenu(d_) && i <= 5 && filled(m, i) ? Result::Choose : Result::Cancel;
  }

  void moveToMenu(int k) {
    if (k > lastMenu(d_)) k = 0;
    if (k < 0) k = lastMenu(d_);
    if (k == m_) return;
    drawTitle(ui_, d_, m_, kRaised);
    closeDropDown();
    m_ = k;
    drawTitle(ui_, d_, m_, kPressed);
    openDropDown();
  }

  void moveToItem(int k) {
    if (!open_ || k < 0 || k >= kMenuSlots || !filled(m_, k)) return;
    highlight(i_, false);
    i_ = k;
    highlight(i_, true);
  }

  void openDropDown() {
    i_ = 0;
    if (!filled(m_, 0)) {
      open_ = false;
      return;
    }
    const int x = left(), w = width();
    const Colour f = d_.fillColour;
    saveRectToVideo(ui_, {x, 40, x + w - 1, 184});
    open_ = true;
    fillRect(ui_, kShadow, {x, 45, x + w - 2, 183});
    drawRaisedLabel(ui_, {x + 3, 40, x + w - 1, 180});
    drawPanel(ui_, kPressed, kBlack, f, {x + 6, 44, x + w - 4, 155});
    drawPanel(ui_, kPressed, kBlack, kPanelFace, {x + 6, 160, x + w - 4, 174}, kMenuExit);
    drawPanel(ui_, kRaised, kBlack, f, {x + 9, 165, x + 16, 169});
    for (int i = 0; i < kMenuSlots; ++i) {
      if (filled(m_, i)) writeText(ui_, kBlack, x + 12, 15 * i + 60, slot(m_, i));
    }
    highlight(0, true);
  }

  void closeDropDown() {
    if (open_) restoreRectFromVideo(ui_, {left(), 40, left() + width() - 1, 184});
    open_ = false;
  }

  void highlight(int i, bool on) {
    fillRect(ui_, on ? kLight : d_.fillColour, {left() + 8, 15 * i + 58, left() + width() - 5, 15 * i + 70});
    writeText(ui_, kBlack, left() + 12, 15 * i + 60, slot(m_, i));
  }

  Ui& ui_;
  const MenuDescription& d_;
  int m_ = 0, i_ = 0;
  bool open_ = false;
  Result result_ = Result::None;
};

}  // namespace

void drawMenuBar(Ui& ui, const MenuDescription& menu) {
  if (!menu.lastTitleToEdge) {
    const int x = menu.columnWidth * static_cast<int>(menu.menus.size());
    drawRaisedLabel(ui, {x, kBarTop, 639, kBarBottom});
  }
  for (int m = 0; m <= lastMenu(menu); ++m) drawTitle(ui, menu, m, kRaised);
}

std::optional<MenuSlot> runMenu(Ui& ui, const MenuDescription& menu, int x) { return MenuRun(ui, menu).run(x); }

}  // namespace toolkit
