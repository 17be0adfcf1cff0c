// A screen toolkit with TALOBUCH's tables on a scripted machine whose
// program folder (and printer spool) is a fresh directory of its own,
// with helpers to look at pixels and text. ToolkitTest is the same as a
// test fixture.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "platform/scripted/screen_text.h"
#include "platform/scripted/scripted_backend.h"
#include "shell/controls.h"
#include "tests/support/temp_dir.h"
#include "toolkit/colours.h"
#include "toolkit/menu.h"
#include "toolkit/rect.h"
#include "toolkit/ui.h"

struct ScriptedUi {
  ScriptedUi() : machine(backend, programDir.path()), ui(machine) { shell::useTalobuchTables(ui); }
  ScriptedUi(const ScriptedUi&) = delete;
  ScriptedUi& operator=(const ScriptedUi&) = delete;

  int px(int x, int y) const { return machine.screen.pixel(x, y); }
  platform::scripted::Script& script() { return backend.script(); }
  // The text on the status line.
  std::string statusText() const { return platform::scripted::rowText(machine.screen, 466, 0, 499, 0); }

  // Paints every colour over the screen in stripes, so that a window that
  // does not put back what it covered shows, and keeps that picture.
  void paintPattern() {
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) machine.screen.setPixel(x, y, static_cast<std::uint8_t>((x / 3 + y) % 16));
  }
  void keepScreen() { kept_.assign(machine.screen.pixels(), machine.screen.pixels() + 640 * 480); }
  bool screenAsKept() const { return std::equal(kept_.begin(), kept_.end(), machine.screen.pixels()); }

  // Runs the menu from pointer column x: the chosen item's text, or "EXIT"
  // when none was chosen.
  std::string chooseFromMenu(const toolkit::MenuDescription& menu, int x) {
    const auto slot = toolkit::runMenu(ui, menu, x);
    if (!slot) return "EXIT";
    return std::string(menu.menus[static_cast<std::size_t>(slot->menu)].items[static_cast<std::size_t>(slot->item)]);
  }

  // Every pixel of the line (or rectangle) has the colour.
  ::testing::AssertionResult lineIs(toolkit::Colour colour, const toolkit::Rect& r) const {
    const int c = toolkit::colourIndex(colour);
    for (int y = r.y1; y <= r.y2; ++y)
      for (int x = r.x1; x <= r.x2; ++x)
        if (px(x, y) != c)
          return ::testing::AssertionFailure() << "(" << x << "," << y << ") is " << px(x, y) << ", not " << c;
    return ::testing::AssertionSuccess();
  }

  testing_support::TempDir programDir;
  platform::scripted::ScriptedBackend backend;
  platform::Machine machine;
  toolkit::Ui ui;

 private:
  std::vector<std::uint8_t> kept_;
};

class ToolkitTest : public ::testing::Test, public ScriptedUi {};
