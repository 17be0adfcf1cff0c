#include "shell/dispatch.h"

#include <functional>
#include <string_view>

#include "account/booking_commands.h"
#include "account/booking_window.h"
#include "account/load_save.h"
#include "settings/colour_dialog.h"
#include "settings/settings_dialog.h"
#include "shell/calculator.h"
#include "shell/calendar.h"
#include "shell/main_menu.h"
#include "shell/program_info.h"
#include "toolkit/colours.h"
#include "toolkit/events.h"
#include "toolkit/menu.h"
#include "toolkit/messages.h"
#include "toolkit/mouse_ops.h"

namespace shell {

using namespace toolkit;
using account::Direction;

namespace {

using Command = std::function<void(Talobuch&)>;

struct Control {
  int x1, y1, x2, y2;
  Command command;
};

void quit(Talobuch& t) { t.quitRequested = true; }
void loadAccount(Talobuch& t) { account::loadAccountCommand(t.session); }
void saveAccount(Talobuch& t) { account::saveAccountCommand(t.session, false); }
void credit(Talobuch& t) { account::enterBooking(t.session, Direction::Credit); }
void debit(Talobuch& t) { account::enterBooking(t.session, Direction::Debit); }
void cancelBooking(Talobuch& t) { account::cancelBooking(t.session); }
void changeBooking(Talobuch& t) { account::changeBooking(t.session); }
void programInfo(Talobuch& t) { showProgramInfo(t.ui); }
void calculator(Talobuch& t) { openCalculator(t.ui, t.settings, 330, 190); }
void calendar(Talobuch& t) { openCalendar(t.ui); }

void openSettings(Talobuch& t) {
  settings::settingsDialog(t.ui, t.settings, t.programDirectory, [&t] { account::showBalance(t.session); });
}

void openColours(Talobuch& t) { settings::colourDialog(t.ui, t.settings, t.startPalette, t.programDirectory); }

// Clicks: only the first rectangle that holds the pointer acts.
const std::vector<Control>& clickTable() {
  static const std::vector<Control> table = {
      {600, 0, 640, 20, openColours},
      {545, 55, 575, 85, loadAccount},
      {580, 55, 610, 85, saveAccount},
      {545, 90, 575, 120, openSettings},
      {580, 90, 610, 120, openColours},
      {545, 185, 575, 215, credit},
      {580, 185, 610, 215, debit},
      {580, 360, 610, 390, calculator},
      {545, 360, 575, 390, calendar},
      {545, 395, 575, 425, programInfo},
      {580, 395, 610, 425, quit},
      {5, 0, 30, 20, quit},
      {80, 170, 110, 200, cancelBooking},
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
      {1, 20, 639, 36, [](Talobuch& t) { runMenuCommand(t, mouseX(t.ui)); }},
      {425, 60, 455, 80, [](Talobuch& t) { account::goPreviousBooking(t.session); }},
      {425, 190, 455, 210, [](Talobuch& t) { account::goNextBooking(t.session); }},
  };
  return table;
}

struct NamedCommand {
  std::string_view name;
  Command command;
};

// The commands of the menu items, by the item's text. A name without a row
// does nothing.
const std::vector<NamedCommand>& menuCommands() {
  static const std::vector<NamedCommand> table = {
      {"LADEN", loadAccount},
      {"SPEICHERN", saveAccount},
      {"ENDE", quit},
      {"SOLL", debit},
      {"HABEN", credit},
      {"STORNO", cancelBooking},
      {"AENDERN", changeBooking},
      {"RECHNER", calculator},
      {"KALENDER", calendar},
      {"EINSTELLUNG", openSettings},
      {"VERSION", programInfo},
      {"FARBE", openColours},
  };
  return table;
}

}  // namespace

void runMenuCommand(Talobuch& t, int x) {
  setColourRegister(t.ui, 13, 60, 30, 20);
  const std::string chosen = runMenu(t.ui, mainMenu(), x);
  if (chosen != kMenuExit) {
    for (const NamedCommand& c : menuCommands()) {
      if (c.name == chosen) c.command(t);
    }
  }
  // The button that chose the item must not reopen the menu at once.
  if (mouseButtons(t.ui) == 1) pause(t.ui, 100);
}

void dispatchEvent(Talobuch& t) {
  account::Session& s = t.session;
  switch (readEvent(t.ui)) {
    case evEnter: account::toggleMark(s); break;
    case evUp: account::goPreviousBooking(s); break;
    case evDown: account::goNextBooking(s); break;
    case evHome: account::goFirstBooking(s); break;
    case evEnd: account::goLastBooking(s); break;
    case evCalculator: calculator(t); break;
    case evCalendar: calendar(t); break;
    case evEdit: changeBooking(t); break;
    case evMenu: runMenuCommand(t, 1); break;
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
