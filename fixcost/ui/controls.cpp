/*
 * Binds the input of the card screen to its commands in constant tables. Raw key codes become
 * event codes through kCharacterKeys and kScanKeys, and kKeys then gives the event its command; a
 * click finds its command through the area in kControls. useTalozykTables must have run on a Ui
 * before its keys can be translated this way.
 */
#include "fixcost/ui/controls.h"

#include "fixcost/ui/card_menu.h"
#include "fixcost/ui/commands.h"
#include "platform/cp437.h"
#include "program/legend_labels.h"
#include "program/version.h"

namespace fixcost {

using namespace toolkit;

namespace {

// In the order a click tests them; only the first under the pointer acts
// (the menu bar and the close box share row 20).
const Control kControls[] = {
    {.area = {1, 20, 639, 36}, .command = [](Talozyk& t) { runMenuCommand(t, mouseX(t.ui)); }},
    {.area = {470, 40, 500, 70}, .icon = "DRUCKER", .help = "KARTE DRUCKEN", .command = printCard},
    {.area = {520, 40, 550, 70}, .icon = "BUCHEN", .help = "BUCHUNGEN DURCHFÜHREN"_cp, .command = bookCards},
    {.area = {555, 40, 585, 70}, .icon = "INFO", .help = program::kRevision, .command = showTalozykInfo},
    {.area = {590, 40, 620, 70}, .icon = "END", .help = "TALOZYK BEENDEN", .command = quit},
    {.area = {315, 40, 345, 70}, .icon = "NUP", .help = "KARTE ZURÜCK"_cp, .command = showPreviousCard},
    {.area = {350, 40, 380, 70}, .icon = "NDOWN", .help = "KARTE VOR", .command = showNextCard},
    {.area = {435, 40, 465, 70}, .icon = "KLO", .help = "KARTE LÖSCHEN"_cp, .command = deleteCurrentCard},
    {.area = {400, 40, 430, 70}, .icon = "EINGABE", .help = "NEUE KARTE EINGEBEN", .command = newCard},
    {.area = {5, 0, 30, 20}, .command = quit},
    {.area = {20, 80, 630, 435}, .command = changeFieldUnderPointer, .whileHeld = true},
};

// The menu key has no pointer position to pass on, so it hands runMenuCommand the fixed x of 1,
// the left edge of the menu bar's area, where a click passes mouseX.
const toolkit::KeyCommand<Talozyk> kKeys[] = {
    {evUp, showPreviousCard}, {evDown, showNextCard},
    {evHome, showFirstCard},  {evEnd, showLastCard},
    {evPrint, printCard},     {evEdit, changeAllFields},
    {evBook, bookCards},      {evMenu, [](Talozyk& t) { runMenuCommand(t, 1); }},
    {evQuit, quit},
};

// Keys that arrive as a character. Ctrl with a letter gives the letter's place in the alphabet:
// Ctrl-B is 0x02 and leads to evBook, as the legend label says. J and N stand in both cases
// because the codes are compared as they are.
constexpr KeyEvent kCharacterKeys[] = {
    {0x0D, evEnter}, {0x1B, evEscape}, {'J', evYes},   {'j', evYes},   {'N', evNo},    {'n', evNo},
    {0x04, evPrint}, {0x05, evEdit},   {0x02, evBook}, {0x13, evSave}, {0x0C, evLoad},
};

// Keys known by their scan code instead of a character.
constexpr KeyEvent kScanKeys[] = {
    {0x48, evUp},   {0x50, evDown}, {0x49, evPageUp}, {0x51, evPageDown},
    {0x47, evHome}, {0x4F, evEnd},  {0x44, evMenu},   {0x2D, evQuit},
};

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference.
const toolkit::WindowTable<Talozyk>& talozykWindow() {
  static const toolkit::WindowTable<Talozyk> window{.keys = kKeys, .controls = kControls};
  return window;
}

// The labels are static so that they outlive this call. The help areas are derived from the same
// controls that clicks are tested against, so a moved icon takes its help text along.
void useTalozykTables(Ui& ui) {
  static const std::vector<LegendLabel> labels = program::legendLabelsWith({{'B', "CTRL-B BUCHEN"}});
  ui.tables = {.characterKeys = kCharacterKeys,
               .scanKeys = kScanKeys,
               .legendLabels = labels,
               .helpAreas = helpAreasOf(talozykWindow().controls),
               .mainLegend = "EPBM",
               .dimmedSignal = {30, 20, 20}};
}

}  // namespace fixcost
