// The frame of every modal pop-up window. Opening it sets the key legend,
// hides the pointer, shows the icon that opened it pressed and saves the
// screen under the window's upper part; the dialog then draws itself and
// calls confine(). Closing it (the destructor) puts back the saved part,
// fills the rest of the window's area with the desktop colour, raises the
// icon, releases the pointer and sets the legend of the program's main
// screen again.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "toolkit/rect.h"
#include "toolkit/screen_save.h"
#include "toolkit/ui.h"

namespace toolkit {

inline constexpr Rect kWholeScreen{0, 0, 639, 479};

struct PopupLayout {
  std::string_view legend;
  std::optional<Rect> icon;   // the frame (x, y)-(x + 31, y + 31) of the icon that opened it
  Rect saved;                 // kept as a heap image while open
  bool savedInVideo = false;  // kept in video memory instead
  Rect filled;                // filled with colour 6 on closing
  Rect range;                 // the pointer stays inside while open
  Rect rangeAfter = kWholeScreen;
  std::optional<std::string_view> legendAfter;  // unset: the legend of the program's main screen
  bool pointerAfter = true;  // shown again on closing
};

class Popup {
 public:
  Popup(Ui& ui, const PopupLayout& layout);
  ~Popup();
  Popup(const Popup&) = delete;
  Popup& operator=(const Popup&) = delete;

  // Confines the pointer to the window and shows it.
  void confine();
  // A step of the program's own to run on closing, after the screen is put
  // back and before the icon is raised.
  void onClose(std::function<void()> step) { onClose_ = std::move(step); }

 private:
  Ui& ui_;
  PopupLayout layout_;
  HeapImage saved_;
  std::function<void()> onClose_;
};

}  // namespace toolkit
