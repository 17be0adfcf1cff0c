#include "shell/dispatch.h"

#include <functional>

#include "account/booking_commands.h"
#include "account/booking_window.h"
#include "account/load_save.h"
#include "reports/list_output.h"
#include "settings/colour_dialog.h"
#include "settings/filter_dialog.h"
#include "settings/settings_dialog.h"
#include "shell/calculator.h"
#include "shell/program_info.h"
#include "toolkit/events.h"
#include "toolkit/mouse_ops.h"

namespace shell {

using namespace toolkit;
using account::Direction;

namespace {

struct Control {
  int x1, y1, x2, y2;
  std::function<void(Talobuch&)> command;
};

void quit(Talobuch& t) { t.quitRequested = true; }

void openSettings(Talobuch& t) {
  settings::settingsDialog(t.ui, t.settings, t.programDirectory, [&t] { account::showBalance(t.session); });
}

void openColours(Talobuch& t) { settings::colourDialog(t.ui, t.settings, t.startPalette, t.programDirectory); }

void turnFilterOver(Talobuch& t) { settings::setFilterSwitch(t.ui, t.filterActive, settings::FilterSwitchMode::Toggle); }

void openFilter(Talobuch& t) { settings::filterDialog(t.ui, t.filter, t.programDirectory); }

void openList(Talobuch& t) { reports::listOutputWindow(t.session, t.filter, t.filterActive); }

void calculator(Talobuch& t) { openCalculator(t.ui, t.settings, 330, 190); }

// Clicks: only the first rectangle that holds the pointer acts.
const std::vector<Control>& clickTable() {
  static const std::vector<Control> table = {
      {600, 0, 640, 20, openColours},
      {545, 55, 575, 85, [](Talobuch& t) { account::loadAccountCommand(t.session); }},
      {580, 55, 610, 85, [](Talobuch& t) { account::saveAccountCommand(t.session, false); }},
      {545, 90, 575, 120, openSettings},
      {580, 90, 610, 120, openColours},
      {545, 185, 575, 215, [](Talobuch& t) { account::enterBooking(t.session, Direction::Credit); }},
      {580, 185, 610, 215, [](Talobuch& t) { account::enterBooking(t.session, Direction::Debit); }},
      {580, 325, 610, 355, turnFilterOver},
      {545, 325, 575, 355, openFilter},
      {580, 290, 610, 320, openList},
      {580, 360, 610, 390, calculator},
      {545, 395, 575, 425, [](Talobuch& t) { showProgramInfo(t.ui); }},
      {580, 395, 610, 425, quit},
      {5, 0, 30, 20, quit},
      {80, 170, 110, 200, [](Talobuch& t) { account::cancelBooking(t.session); }},
      {465, 60, 495, 90, [](Talobuch& t) { account::goFirstBooking(t.session); }},
      {425, 81, 455, 189, [](Talobuch& t) { account::goScrollBarPosition(t.session, mouseY(t.ui)); }},
      {465, 180, 495, 210, [](Talobuch& t) { account::goLastBooking(t.session); }},
      {140, 70, 410, 145, [](Talobuch& t) { account::changeBookingByClick(t.session); }},
      {465, 100, 495, 130, [](Talobuch& t) { account::goPreviousBooking(t.session); }},
      {465, 140, 495, 170, [](Talobuch& t) { account::goNextBooking(t.session); }},
  };
  return table;
}

// The left button held: every rectangle is tested on its own.
const std::vector<Control>& pressTable() {
  static const std::vector<Control> table = {
      {425, 60, 455, 80, [](Talobuch& t) { account::goPreviousBooking(t.session); }},
      {425, 190, 455, 210, [](Talobuch& t) { account::goNextBooking(t.session); }},
  };
  return table;
}

}  // namespace

void dispatchEvent(Talobuch& t) {
  account::Session& s = t.session;
  switch (readEvent(t.ui)) {
    case evEnter: account::toggleMark(s); break;
    case evUp: account::goPreviousBooking(s); break;
    case evDown: account::goNextBooking(s); break;
    case evHome: account::goFirstBooking(s); break;
    case evEnd: account::goLastBooking(s); break;
    case evCalculator: calculator(t); break;
    case evEdit: account::changeBooking(s); break;
    case evQuit: quit(t); break;
    case evClick:
      for (const Control& c : clickTable()) {
        if (mouseInside(t.ui, c.x1, c.y1, c.x2, c.y2)) {
          c.command(t);
          break;
        }
      }
      break;
    case evButtonHeld:
      for (const Control& c : pressTable()) {
        if (mouseInside(t.ui, c.x1, c.y1, c.x2, c.y2)) c.command(t);
      }
      break;
    default: break;
  }
}

}  // namespace shell
