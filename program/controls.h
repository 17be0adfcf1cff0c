// A program's table of controls: one row per control, from which the icons
// of its screen, the help texts of the event reader and the mouse commands
// all come. A row needs only the fields it uses:
//   {.area = {545, 55, 575, 85}, .icon = "LOAD", .help = "KONTO LADEN", .command = load}
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "toolkit/icons.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/program_tables.h"

namespace program {

template <class Context>
struct Control {
  toolkit::Rect area;
  std::string_view icon;                 // drawn with its top-left at the area's; empty: none
  std::optional<std::string_view> help;  // the status line while the pointer rests inside
  void (*command)(Context&) = nullptr;   // run by a click inside
  bool whileHeld = false;                // run instead on every pass while the left button is down
  bool atHeldPace = false;               // while held, at the pace of toolkit/held_repeat.h (scroll arrows)
};

template <class Context>
void drawControlIcons(toolkit::Ui& ui, std::span<const Control<Context>> controls) {
  for (const auto& c : controls) {
    if (!c.icon.empty()) toolkit::drawIcon(ui, c.icon, c.area.x1, c.area.y1);
  }
}

template <class Context>
std::vector<toolkit::HelpArea> helpAreasOf(std::span<const Control<Context>> controls) {
  std::vector<toolkit::HelpArea> areas;
  for (const auto& c : controls) {
    if (c.help) areas.push_back({c.area, *c.help});
  }
  return areas;
}

// A click: the first clicked control under the pointer runs; true when one did.
template <class Context>
bool runClickedControl(Context& context, std::span<const Control<Context>> controls) {
  for (const auto& c : controls) {
    if (c.command && !c.whileHeld && toolkit::mouseInside(context.ui, c.area)) {
      c.command(context);
      return true;
    }
  }
  return false;
}

// The left button held: every held control under the pointer runs, those
// at the held pace only when paceStep says it is their moment.
template <class Context>
void runHeldControls(Context& context, std::span<const Control<Context>> controls, bool paceStep = true) {
  for (const auto& c : controls) {
    if (c.command && c.whileHeld && (paceStep || !c.atHeldPace) && toolkit::mouseInside(context.ui, c.area)) {
      c.command(context);
    }
  }
}

}  // namespace program
