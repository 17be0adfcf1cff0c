// A window's table and the one loop that runs every window from it. A row
// of the control table is an area of the screen with what it shows and
// does; it needs only the fields it uses:
//   {.area = {545, 55, 575, 85}, .icon = "LOAD", .help = "KONTO LADEN", .command = load}
// so that an icon's position is written once and serves drawing, hit
// testing and the help text. The key rows give each event code's command.
//
// A window's Context is its own state; it holds `Ui& ui` (or supplies
// `read`) and `bool closed`, which a command sets to end the window. A
// window that opens where it is asked to holds `Origin origin`: its control
// areas are then relative to it.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "toolkit/event_codes.h"
#include "toolkit/events.h"
#include "toolkit/held_repeat.h"
#include "toolkit/icons.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/program_tables.h"

namespace toolkit {

struct Origin {
  int x = 0, y = 0;
};

template <class Context>
struct Control {
  Rect area;
  std::string_view icon;                 // drawn with its top-left at the area's; empty: none
  std::optional<std::string_view> help;  // the status line while the pointer rests inside
  void (*command)(Context&) = nullptr;   // run by a click inside
  bool whileHeld = false;                // run instead on every pass while the left button is down
  bool atHeldPace = false;               // while held, at the pace of toolkit/held_repeat.h (scroll arrows)
};

template <class Context>
struct KeyCommand {
  EventCode code;
  void (*command)(Context&);
};

// Which controls a click runs: the first whose area holds the pointer, or
// every one whose area holds the point where the click was (each tested on
// its own, also when a command before it moved the pointer).
enum class HitMode { FirstArea, EveryArea };

template <class Context>
struct WindowTable {
  std::span<const KeyCommand<Context>> keys;
  std::span<const Control<Context>> controls;
  HitMode hits = HitMode::FirstArea;
  EventCode (*read)(Context&) = nullptr;  // the next event; none: readEvent on the context's ui
};

template <class Context>
void drawControlIcons(Ui& ui, std::span<const Control<Context>> controls) {
  for (const auto& c : controls) {
    if (!c.icon.empty()) drawIcon(ui, c.icon, c.area.x1, c.area.y1);
  }
}

template <class Context>
std::vector<HelpArea> helpAreasOf(std::span<const Control<Context>> controls) {
  std::vector<HelpArea> areas;
  for (const auto& c : controls) {
    if (c.help) areas.push_back({c.area, *c.help});
  }
  return areas;
}

// Runs what the event asks for: the command of its key row; for a click the
// clicked controls by the table's hit mode; for the held left button every
// held control under the pointer, those at the held pace only when paceStep
// says it is their moment. Other events do nothing.
template <class Context>
void handleEvent(Context& c, const WindowTable<Context>& w, EventCode code, bool paceStep = true) {
  for (const auto& k : w.keys) {
    if (k.code == code) {
      k.command(c);
      return;
    }
  }
  if constexpr (requires { c.ui; }) {
    Origin o;
    if constexpr (requires { c.origin; }) o = c.origin;
    if (code == evClick) {
      const int x = mouseX(c.ui) - o.x, y = mouseY(c.ui) - o.y;
      for (const auto& r : w.controls) {
        if (!r.command || r.whileHeld || !r.area.contains(x, y)) continue;
        r.command(c);
        if (w.hits == HitMode::FirstArea) return;
      }
    } else if (code == evButtonHeld) {
      for (const auto& r : w.controls) {
        if (!r.command || !r.whileHeld || (r.atHeldPace && !paceStep)) continue;
        if (r.area.contains(mouseX(c.ui) - o.x, mouseY(c.ui) - o.y)) r.command(c);
      }
    }
  }
}

// The modal loop: reads an event and handles it until a command closes
// the window.
template <class Context>
void runWindow(Context& c, const WindowTable<Context>& w) {
  if constexpr (requires { c.ui; }) {
    HeldRepeat held(c.ui);
    while (!c.closed) {
      const EventCode code = w.read ? w.read(c) : readEvent(c.ui);
      handleEvent(c, w, code, held.due(code));
    }
  } else {
    while (!c.closed) handleEvent(c, w, w.read(c));
  }
}

// A command that runs another with the pointer hidden:
//   {.area = kOwnerField, .command = withPointerHidden<MasterDataWindow, editOwner>}
// The command that ends the window (its OK icon, its close box, Esc).
template <class Context>
void closeWindow(Context& c) {
  c.closed = true;
}

template <class Context, void (*command)(Context&)>
void withPointerHidden(Context& c) {
  PointerHidden hidden(c.ui);
  command(c);
}

}  // namespace toolkit
