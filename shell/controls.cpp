/*
 * Describes the main screen as data: tables that tie keys and screen rectangles to the shared
 * commands or to short lambdas working on the booking session. A key passes through two steps: the
 * character and scan tables, installed in the Ui, turn it into an event code, and the window table
 * finds the command for that code. A click goes by its rectangle instead. The same control list
 * serves the clicks, the icon drawing and the help areas, so a changed rectangle reaches them
 * together.
 */
#include "shell/controls.h"

#include "account/ui/booking_commands.h"
#include "account/ui/booking_window.h"
#include "program/legend_labels.h"
#include "program/version.h"
#include "shell/commands.h"
#include "shell/main_menu.h"
#include "shell/statement_drop.h"

namespace shell {

using namespace toolkit;

namespace {

// In the order a click tests them; only the first clicked control under the
// pointer acts. Help areas and icons do not overlap, so their order is free.
const Control kControls[] = {
    {.area = {600, 0, 640, 20}, .command = openColours},
    {.area = {545, 55, 575, 85}, .icon = "LOAD", .help = "KONTO LADEN", .command = loadAccount},
    {.area = {580, 55, 610, 85}, .icon = "SAVE", .help = "KONTO SPEICHERN", .command = saveAccount},
    {.area = {545, 90, 575, 120}, .icon = "EINSTELL", .help = "EINSTELLUNGEN", .command = openSettings},
    {.area = {580, 90, 610, 120}, .icon = "PALETTE", .help = "FARBEINSTELLUNG", .command = openColours},
    {.area = {545, 185, 575, 215}, .icon = "EINGABE", .help = "EINGABE: HABEN-BUCHUNG", .command = enterCredit},
    {.area = {580, 185, 610, 215}, .icon = "EINGABE", .help = "EINGABE: SOLL-BUCHUNG", .command = enterDebit},
    {.area = {580, 255, 610, 285}, .icon = "TOOL", .help = "WERKZEUGKISTE", .command = openTools},
    {.area = {545, 220, 575, 250}, .icon = "GRAFIK", .help = "KONTOSTAND: GRAFIK", .command = openGraph},
    {.area = {580, 220, 610, 250}, .icon = "AUSZUG", .help = "KONTOSTAND: AUSZUG", .command = openStatement},
    {.area = {545, 290, 575, 320}, .icon = "STAMM", .help = "STAMMDATEN", .command = openMasterData},
    {.area = {580, 325, 610, 355}, .icon = "SWITCH", .help = "FILTER: EIN/AUS", .command = turnFilterOver},
    {.area = {545, 325, 575, 355}, .icon = "FILTER", .help = "FILTER: EINSTELLEN", .command = openFilter},
    {.area = {580, 290, 610, 320}, .icon = "LISTE", .help = "FILTER: SUCHLISTE ZEIGEN", .command = openList},
    {.area = {580, 360, 610, 390}, .icon = "TRECH", .help = "TASCHENRECHNER", .command = calculator},
    {.area = {545, 360, 575, 390}, .icon = "KALENDER", .help = "KALENDER ANZEIGEN", .command = calendar},
    {.area = {545, 395, 575, 425}, .icon = "INFO", .help = program::kRevision, .command = showTalobuchInfo},
    {.area = {580, 395, 610, 425}, .icon = "END", .help = "PROGRAMM BEENDEN", .command = quit},
    {.area = {5, 0, 30, 20}, .command = quit},
    {.area = {40, 170, 70, 200}, .command = printBooking},
    {.area = {80, 170, 110, 200}, .command = cancelBooking},
    {.area = {465, 60, 495, 90}, .command = [](Talobuch& t) { account::goFirstBooking(t.session); }},
    {.area = {425, 81, 455, 189},
     .command = [](Talobuch& t) { account::goScrollBarPosition(t.session, mouseY(t.ui)); }},
    {.area = {465, 180, 495, 210}, .command = [](Talobuch& t) { account::goLastBooking(t.session); }},
    {.area = {140, 70, 410, 145}, .command = [](Talobuch& t) { account::changeBookingByClick(t.session); }},
    {.area = {465, 100, 495, 130}, .command = [](Talobuch& t) { account::goPreviousBooking(t.session); }},
    {.area = {465, 140, 495, 170}, .command = [](Talobuch& t) { account::goNextBooking(t.session); }},
    // the menu bar opens the menu and the scroll bar's arrows repeat while the button is held
    {.area = {1, 20, 639, 36}, .command = [](Talobuch& t) { runMenuCommand(t, mouseX(t.ui)); }, .whileHeld = true},
    {.area = {425, 60, 455, 80},
     .command = [](Talobuch& t) { account::goPreviousBooking(t.session); },
     .whileHeld = true,
     .atHeldPace = true},
    {.area = {425, 190, 455, 210},
     .command = [](Talobuch& t) { account::goNextBooking(t.session); },
     .whileHeld = true,
     .atHeldPace = true},
    // left of the icon column the status line clears
    {.area = {520, 0, 540, 480}, .help = ""},
};

// Commands by event code, not by raw key, so a new key for a command needs only an entry in the
// tables below. The movement entries call the same functions as the booking window's buttons.
// evMenu has no pointer position to go by and passes column 1, which lies in the first title,
// DATEI. evFileDrop is no key: neither key table yields it.
const toolkit::KeyCommand<Talobuch> kKeys[] = {
    {evEnter, [](Talobuch& t) { account::toggleMark(t.session); }},
    {evUp, [](Talobuch& t) { account::goPreviousBooking(t.session); }},
    {evDown, [](Talobuch& t) { account::goNextBooking(t.session); }},
    {evHome, [](Talobuch& t) { account::goFirstBooking(t.session); }},
    {evEnd, [](Talobuch& t) { account::goLastBooking(t.session); }},
    {evPrint, printBooking},
    {evCalculator, calculator},
    {evCalendar, calendar},
    {evEdit, changeBooking},
    {evMenu, [](Talobuch& t) { runMenuCommand(t, 1); }},
    {evQuit, quit},
    {evFileDrop, importDroppedStatement},
};

// Keys that arrive as a character. A control key's code is its letter's place in the alphabet: K
// is the eleventh letter, so Ctrl-K is 0x0B and opens the calendar, as its legend label says.
// Ctrl-D and Ctrl-P both give evPrint. J and N are listed in both cases because an entry names a
// single character.
constexpr KeyEvent kCharacterKeys[] = {
    {0x0D, evEnter}, {0x1B, evEscape}, {'J', evYes},    {'j', evYes},         {'N', evNo},
    {'n', evNo},     {0x04, evPrint},  {0x10, evPrint}, {0x12, evCalculator}, {0x0B, evCalendar},
    {0x05, evEdit},  {0x13, evSave},   {0x0C, evLoad},
};

// Keys without a character, by their PC scan code. They need a table apart from the characters
// because the values overlap: 0x4B is cursor left here but the letter K as a character. 0x44 is
// F10, and 0x2D is the X key, which has no character when pressed with Alt.
constexpr KeyEvent kScanKeys[] = {
    {0x4B, evLeft}, {0x4D, evRight}, {0x48, evUp}, {0x50, evDown}, {0x49, evPageUp}, {0x51, evPageDown}, {0x47, evHome},
    {0x4F, evEnd},  {0x3B, evF1},    {0x3C, evF2}, {0x3D, evF3},   {0x44, evMenu},   {0x2D, evQuit},
};

}  // namespace

// Built on the first call and kept to the end of the program, so the returned reference stays
// valid for dispatch, drawing and help alike.
const toolkit::WindowTable<Talobuch>& talobuchWindow() {
  static const toolkit::WindowTable<Talobuch> window{.keys = kKeys, .controls = kControls};
  return window;
}

// Replaces the whole table set of the Ui. The Talobuch constructor calls it, so the tables are in
// place before the first event is read.
void useTalobuchTables(Ui& ui) {
  // Static, so that the labels outlive this call even if the Ui only refers to them.
  static const std::vector<LegendLabel> labels = program::legendLabelsWith({{'K', "CTRL-K KALENDER"}});
  ui.tables = {.characterKeys = kCharacterKeys,
               .scanKeys = kScanKeys,
               .legendLabels = labels,
               .helpAreas = helpAreasOf(talobuchWindow().controls),
               .mainLegend = "EPKM",
               .dimmedSignal = {20, 20, 20}};
}

}  // namespace shell
