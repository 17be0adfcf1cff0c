// A program's pull-down menu with the command of each item, declared together:
//   {"DATEI", {{"LADEN", loadAccount}, {"ENDE", quit}}}
// The menu runs, the chosen item's command follows.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/menu.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/status_line.h"

namespace program {

template <class Context>
struct MenuItem {
  std::string_view text;
  void (*command)(Context&) = nullptr;
};

template <class Context>
struct MenuTitle {
  std::string_view title;
  std::vector<MenuItem<Context>> items;  // at most toolkit::kMenuSlots; the slots after them are empty
};

template <class Context>
class CommandMenu {
 public:
  // look gives the column width, the fill colour and the bar's end; its
  // titles and item texts come from titles.
  CommandMenu(std::vector<MenuTitle<Context>> titles, toolkit::MenuDescription look)
      : titles_(std::move(titles)), description_(std::move(look)) {
    for (const auto& t : titles_) {
      toolkit::MenuColumn& column = description_.menus.emplace_back(toolkit::MenuColumn{t.title, {}});
      for (const auto& item : t.items) column.items.push_back(item.text);
    }
  }

  const std::vector<MenuTitle<Context>>& titles() const { return titles_; }
  const toolkit::MenuDescription& description() const { return description_; }

  // Opens the menu on the title under pointer column x and runs the command
  // of the chosen item. When the button that chose it is still down, pauses
  // so that it does not reopen the menu.
  void run(Context& c, int x, int pauseWhileHeld) const {
    if (const auto slot = toolkit::runMenu(c.ui, description_, x)) {
      titles_[static_cast<std::size_t>(slot->menu)].items[static_cast<std::size_t>(slot->item)].command(c);
    }
    if (toolkit::mouseButtons(c.ui) == 1) toolkit::pause(c.ui, pauseWhileHeld);
  }

 private:
  std::vector<MenuTitle<Context>> titles_;
  toolkit::MenuDescription description_;
};

}  // namespace program
