// A program's pull-down menu with the commands of its items: the menu runs,
// the command named by the chosen item follows.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "toolkit/menu.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/status_line.h"

namespace program {

template <class Context>
struct MenuCommand {
  std::string_view item;
  void (*command)(Context&);
};

// Opens the menu on the title under pointer column x and runs the command
// of the chosen item (an item without a row does nothing). When the button
// that chose it is still down, pauses so that it does not reopen the menu.
template <class Context>
void runMenuWithCommands(Context& c, const toolkit::MenuDescription& menu,
                         std::span<const MenuCommand<Context>> commands, int x, int pauseWhileHeld) {
  const std::string chosen = toolkit::runMenu(c.ui, menu, x);
  for (const auto& mc : commands) {
    if (mc.item == chosen) {
      mc.command(c);
      break;
    }
  }
  if (toolkit::mouseButtons(c.ui) == 1) toolkit::pause(c.ui, pauseWhileHeld);
}

}  // namespace program
