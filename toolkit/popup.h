// The frame of every modal pop-up window. Opening it sets the key legend,
// hides the pointer, shows the icon that opened it pressed, saves the screen
// under the window and draws the window's shadow (and the window, when it
// has a title); the dialog then draws its contents and calls confine().
// Closing it (the destructor) puts back the saved part, fills the rest of
// the window's area with the desktop colour, raises the icon, releases the
// pointer and sets the legend of the program's main screen again.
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
  std::optional<std::string_view> legend;  // none: the legend is left as it is, also on closing
  std::optional<Rect> icon;                // the frame (x, y)-(x + 31, y + 31) of the icon that opened it
  // The window without its shadow. Of the area it covers with the shadow
  // (5 pixels to the left and below), the part above y 226 is kept on the
  // heap and the rest is desktop again on closing, unless saved is given.
  Rect window;
  std::string_view title;     // the window is drawn with this title; empty: the dialog draws it
  Rect saved;                 // kept while open
  bool savedInVideo = false;  // in video memory instead of the heap; the whole covered area by default
  Rect filled;                // filled with the desktop colour on closing
  Rect range;                 // the pointer stays inside while open; empty: the window
  Rect rangeAfter = kWholeScreen;
  std::optional<std::string_view> legendAfter;  // unset: the legend of the program's main screen
  bool hidePointer = true;                      // hidden on opening; false when the caller has hidden it
  bool pointerAfter = true;                     // shown again on closing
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
