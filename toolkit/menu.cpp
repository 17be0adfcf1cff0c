#include "toolkit/menu.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "toolkit/draw.h"
#include "toolkit/events.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/popup.h"
#include "toolkit/rect.h"
#include "toolkit/screen_save.h"
#include "toolkit/window.h"

namespace toolkit {

namespace {

constexpr int kBarTop = 21, kBarBottom = 35;
constexpr Rect kBar{0, kBarTop, 639, kBarBottom};
constexpr std::uint8_t kEsc = 0x1B, kEnter = 0x0D;

struct ScanKey {
  std::uint8_t scan;
  EventCode code;
};
constexpr ScanKey kScanKeys[] = {{0x47, evHome},  {0x4F, evEnd}, {0x4B, evLeft},
                                 {0x4D, evRight}, {0x48, evUp},  {0x50, evDown}};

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

enum class Result { None, Choose, Cancel };

// A pass of the menu looks at the keyboard, then at the left button, then
// at the right one.
enum class Look { Keyboard, LeftButton, RightButton };

// The open menu: title m with item i highlighted when its drop-down is open.
struct MenuWindow {
  Ui& ui;
  const MenuDescription& d;
  int m = 0, i = 0;
  bool open = false;
  Result result = Result::None;
  Look look = Look::Keyboard;
  std::array<Control<MenuWindow>, 5> controls{};  // where title m's drop-down is
  bool closed = false;
};

std::string_view slot(const MenuWindow& w, int m, int i) {
  if (m < 0 || m > lastMenu(w.d) || i < 0 || i >= kMenuSlots) return kEmptySlot;
  const auto& items = w.d.menus[static_cast<std::size_t>(m)].items;
  return static_cast<std::size_t>(i) < items.size() ? items[static_cast<std::size_t>(i)] : kEmptySlot;
}
bool filled(const MenuWindow& w, int m, int i) { return slot(w, m, i) != kEmptySlot; }
int left(const MenuWindow& w) { return w.d.columnWidth * w.m; }

void highlight(MenuWindow& w, int i, bool on) {
  const int x = left(w);
  fillRect(w.ui, on ? kLight : w.d.fillColour, {x + 8, 15 * i + 58, x + w.d.columnWidth - 5, 15 * i + 70});
  writeText(w.ui, kBlack, x + 12, 15 * i + 60, slot(w, w.m, i));
}

void placeControls(MenuWindow& w);

void openDropDown(MenuWindow& w) {
  placeControls(w);
  w.i = 0;
  if (!filled(w, w.m, 0)) {
    w.open = false;
    return;
  }
  const int x = left(w), width = w.d.columnWidth;
  const Colour f = w.d.fillColour;
  saveRectToVideo(w.ui, {x, 40, x + width - 1, 184});
  w.open = true;
  fillRect(w.ui, kShadow, {x, 45, x + width - 2, 183});
  drawRaisedLabel(w.ui, {x + 3, 40, x + width - 1, 180});
  drawPanel(w.ui, kPressed, kBlack, f, {x + 6, 44, x + width - 4, 155});
  drawPanel(w.ui, kPressed, kBlack, kPanelFace, {x + 6, 160, x + width - 4, 174}, kMenuExit);
  drawPanel(w.ui, kRaised, kBlack, f, {x + 9, 165, x + 16, 169});
  for (int i = 0; i < kMenuSlots; ++i) {
    if (filled(w, w.m, i)) writeText(w.ui, kBlack, x + 12, 15 * i + 60, slot(w, w.m, i));
  }
  highlight(w, 0, true);
}

void closeDropDown(MenuWindow& w) {
  if (w.open) restoreRectFromVideo(w.ui, {left(w), 40, left(w) + w.d.columnWidth - 1, 184});
  w.open = false;
}

void moveToMenu(MenuWindow& w, int k) {
  if (k > lastMenu(w.d)) k = 0;
  if (k < 0) k = lastMenu(w.d);
  if (k == w.m) return;
  drawTitle(w.ui, w.d, w.m, kRaised);
  closeDropDown(w);
  w.m = k;
  drawTitle(w.ui, w.d, w.m, kPressed);
  openDropDown(w);
}

void moveToItem(MenuWindow& w, int k) {
  if (!w.open || k < 0 || k >= kMenuSlots || !filled(w, w.m, k)) return;
  highlight(w, w.i, false);
  w.i = k;
  highlight(w, w.i, true);
}

void choose(MenuWindow& w) { w.result = Result::Choose; }
void cancel(MenuWindow& w) { w.result = Result::Cancel; }

// The held button: over an open drop-down the menu waits 10 ms a pass
// unless it came up meanwhile; over a title without items it ends the menu.
void holdButton(MenuWindow& w) {
  if (!w.open) {
    choose(w);
  } else if (mouseReleases(w.ui, 0) == 0) {
    w.ui.pc.delay(10);
  }
}

void followBar(MenuWindow& w) {
  PointerHidden hidden(w.ui);
  const int k = mouseX(w.ui) / w.d.columnWidth;
  if (k <= lastMenu(w.d) && k != w.m) moveToMenu(w, k);
}

void holdExit(MenuWindow& w) {
  if (w.open) cancel(w);
}

void followPointer(MenuWindow& w) {
  const int k = itemRowAt(mouseY(w.ui));
  if (k <= 5 && k != w.i && filled(w, w.m, k)) {
    PointerHidden hidden(w.ui);
    moveToItem(w, k);
  }
}

// The button came up over the items: the item under the pointer, or none.
void releaseOverItems(MenuWindow& w) {
  const int m = mouseX(w.ui) / w.d.columnWidth;
  const int i = itemRowAt(mouseY(w.ui));
  w.result = m <= lastMenu(w.d) && i <= 5 && filled(w, m, i) ? Result::Choose : Result::Cancel;
}

void holdOverItems(MenuWindow& w) {
  if (!w.open) return;
  followPointer(w);
  if (mouseReleases(w.ui, 0) > 0) releaseOverItems(w);
}

void clickItems(MenuWindow& w) {
  followPointer(w);
  releaseOverItems(w);
}

// The areas of the bar and of title m's drop-down, placed anew when the
// menu moves to another title.
void placeControls(MenuWindow& w) {
  const int x = left(w), right = x + w.d.columnWidth;
  const Rect items{x, 60, right, 140};
  w.controls = {{
      {.area = kWholeScreen, .command = holdButton, .whileHeld = true},
      {.area = kBar, .command = followBar, .whileHeld = true},
      {.area = {x + 6, 160, right - 1, 174}, .command = holdExit, .whileHeld = true},
      {.area = items, .command = holdOverItems, .whileHeld = true},
      {.area = items, .command = clickItems},
  }};
}

EventCode menuKey(Ui& ui) {
  const std::uint8_t ch = ui.pc.readKey();
  if (ch == kEsc) return evEscape;
  if (ch == kEnter) return evEnter;
  if (ch != 0) return evNone;
  const std::uint8_t scan = ui.pc.readKey();
  for (const ScanKey& k : kScanKeys) {
    if (k.scan == scan) return k.code;
  }
  return evNone;
}

// One look of the pass, at most one event: a key, the held left button, its
// release between passes while a drop-down is open, the right button. The
// menu ends with the pass in which it was chosen or left.
EventCode readMenuEvent(MenuWindow& w) {
  switch (w.look) {
    case Look::Keyboard: {
      if (w.result != Result::None) {
        w.closed = true;
        return evNone;
      }
      w.look = Look::LeftButton;
      if (!w.ui.pc.keyPressed()) return evNone;
      const EventCode code = menuKey(w.ui);
      flushKeyboard(w.ui);
      if (code == evNone) {  // a key without a row hides and shows the pointer as the others do
        mouseHide(w.ui);
        mouseShow(w.ui);
      }
      return code;
    }
    case Look::LeftButton:
      w.look = Look::RightButton;
      if (mouseButtons(w.ui) == 1) return evButtonHeld;
      return w.open && mouseReleases(w.ui, 0) > 0 ? evClick : evNone;
    case Look::RightButton: w.look = Look::Keyboard; return mouseButtons(w.ui) == 2 ? evEscape : evNone;
  }
  return evNone;
}

void toFirstMenu(MenuWindow& w) { moveToMenu(w, 0); }
void toLastMenu(MenuWindow& w) { moveToMenu(w, lastMenu(w.d)); }
void toMenuLeft(MenuWindow& w) { moveToMenu(w, w.m - 1); }
void toMenuRight(MenuWindow& w) { moveToMenu(w, w.m + 1); }
void toItemAbove(MenuWindow& w) { moveToItem(w, w.i - 1); }
void toItemBelow(MenuWindow& w) { moveToItem(w, w.i + 1); }

// The keys, and the right button as Esc.
const KeyCommand<MenuWindow> kKeys[] = {
    {evEscape, withPointerHidden<MenuWindow, cancel>},    {evEnter, withPointerHidden<MenuWindow, choose>},
    {evHome, withPointerHidden<MenuWindow, toFirstMenu>}, {evEnd, withPointerHidden<MenuWindow, toLastMenu>},
    {evLeft, withPointerHidden<MenuWindow, toMenuLeft>},  {evRight, withPointerHidden<MenuWindow, toMenuRight>},
    {evUp, withPointerHidden<MenuWindow, toItemAbove>},   {evDown, withPointerHidden<MenuWindow, toItemBelow>},
};

}  // namespace

void drawMenuBar(Ui& ui, const MenuDescription& menu) {
  if (!menu.lastTitleToEdge) {
    const int x = menu.columnWidth * static_cast<int>(menu.menus.size());
    drawRaisedLabel(ui, {x, kBarTop, 639, kBarBottom});
  }
  for (int m = 0; m <= lastMenu(menu); ++m) drawTitle(ui, menu, m, kRaised);
}

std::optional<MenuSlot> runMenu(Ui& ui, const MenuDescription& menu, int x) {
  MenuWindow w{.ui = ui, .d = menu, .m = std::min(x / menu.columnWidth, lastMenu(menu))};
  {
    PointerHidden hidden(ui);
    drawTitle(ui, menu, w.m, kPressed);
    openDropDown(w);
  }
  runWindow(w, WindowTable<MenuWindow>{.keys = kKeys, .controls = w.controls, .read = readMenuEvent});
  {
    PointerHidden hidden(ui);
    closeDropDown(w);
    drawMenuBar(ui, menu);
  }
  if (w.result == Result::Choose && filled(w, w.m, w.i)) return MenuSlot{w.m, w.i};
  return std::nullopt;
}

}  // namespace toolkit
