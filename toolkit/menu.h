// The pull-down menu under the title bar: a bar of titles, each with a
// drop-down of up to six items, driven by the program's own description.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "toolkit/colours.h"
#include "toolkit/ui.h"

namespace toolkit {

inline constexpr int kMenuSlots = 6;
inline constexpr std::string_view kEmptySlot = "*";
// The caption of the button that leaves the menu without a choice.
inline constexpr std::string_view kMenuExit = "EXIT";

struct MenuColumn {
  std::string_view title;
  std::vector<std::string_view> items;  // at most kMenuSlots; the slots after them are empty
};

struct MenuDescription {
  std::vector<MenuColumn> menus;
  int columnWidth = 0;         // title m starts at x = columnWidth * m
  Colour fillColour = kBlack;  // the item area, an item not highlighted, the square of the EXIT button
  // The last title reaches the right screen edge; otherwise an empty raised
  // panel fills the bar after the titles.
  bool lastTitleToEdge = false;
};

// Where an item sits: the number of its title and its slot.
struct MenuSlot {
  int menu = 0;
  int item = 0;
};

// The titles, all raised.
void drawMenuBar(Ui& ui, const MenuDescription& menu);

// Opens the menu on the title under pointer column x and runs it with the
// keyboard and the mouse. Returns the chosen item's slot, or nothing when the
// menu was left without a choice or an empty slot was chosen. The screen
// under the drop-down is put back, the bar drawn raised and the pointer
// shown.
std::optional<MenuSlot> runMenu(Ui& ui, const MenuDescription& menu, int x);

}  // namespace toolkit
