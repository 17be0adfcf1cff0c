// The icon list and the 32 x 32 icon buttons.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/rect.h"
#include "toolkit/ui.h"

namespace toolkit {

// Reads the icon file into ui.icons (file order); false when it cannot be
// opened or a record cannot be read whole.
bool loadIcons(Ui& ui, const std::string& path);

inline constexpr int kIconButtonSide = IconRecord::kSide + 2;

// A raised 32 x 32 button at (x, y) with the picture of the first icon of
// that exact name, or of the last icon when no name is equal.
void drawIcon(Ui& ui, std::string_view name, int x, int y);

// The icon's button as the window's own icon, 64 pixels square, in the
// colours of the screen; an empty name leaves the window's icon alone.
void setWindowIcon(Ui& ui, std::string_view name);

// The icon at (x, y) shown pressed for as long as the object lives (while
// its command runs), raised again at the end.
class IconPressed {
 public:
  IconPressed(Ui& ui, int x, int y);
  ~IconPressed();
  IconPressed(const IconPressed&) = delete;
  IconPressed& operator=(const IconPressed&) = delete;

 private:
  Ui& ui_;
  Rect frame_;
};

}  // namespace toolkit
