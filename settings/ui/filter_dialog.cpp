/*
 * Edits the filter values in place and shows, loads and saves them; it also draws the filter
 * switch. The key and control tables lead to small commands on a FilterWindow, which pass the
 * caller's FilterSettings on to the field editors. Each amount bound is one signed number shown in
 * two fields, magnitude and sign, so the editors for amounts and signs have to keep both in step.
 * Closing the dialog neither undoes nor saves anything.
 */
#include "settings/ui/filter_dialog.h"

#include <cmath>
#include <string>

#include "fields/line_editor.h"
#include "files/dos_error.h"
#include "records/amount_text.h"
#include "settings/ui/value_fields.h"
#include "toolkit/draw.h"
#include "toolkit/event_codes.h"
#include "toolkit/icons.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/popup.h"
#include "toolkit/status_line.h"
#include "toolkit/window.h"

namespace settings {

using namespace toolkit;

namespace {

constexpr Rect kSearchField{290, 235, 470, 250};
constexpr Rect kDateFromField{290, 255, 390, 270};
constexpr Rect kDateToField{290, 275, 390, 290};
constexpr Rect kAmountFromField{290, 315, 385, 330};
constexpr Rect kSignFromField{395, 315, 470, 330};
constexpr Rect kAmountToField{290, 335, 385, 350};
constexpr Rect kSignToField{395, 335, 470, 350};

// A click on a value counts only inside this area: the lowest rows of the
// upper bound's fields lie below it.
constexpr Rect kValueArea{290, 230, 470, 345};

constexpr std::string_view kNegative = "NEG[-]";
constexpr std::string_view kPositive = "POS[+]";

// Shown in width 9, and wider as long as it fits between the field's edges.
void drawAmount(Ui& ui, const Rect& f, double amount) {
  // The sign is dropped here, as the field beside it shows it. A field from x 290 to 385 has room
  // for (385 - 290 - 1) / 8 = 11 characters, so the text may grow from 9 to 11.
  drawSunkenField(ui, f, records::amountTextWithin(std::fabs(amount), 9, (f.x2 - f.x1 - 1) / 8));
}

// Zero counts as positive.
void drawSign(Ui& ui, const Rect& f, double amount) { drawSunkenField(ui, f, amount < 0 ? kNegative : kPositive); }

void drawLayout(Ui& ui) {
  drawPanel(ui, kPressed, kBlack, kDesktop, {150, 220, 490, 360});
  struct Label {
    int y;
    const char* caption;
  };
  for (const Label& l : {Label{235, "BUCHUNGSTEXT"}, Label{255, "DATUM VON"}, Label{275, "DATUM BIS"},
                         Label{315, "BETRAG VON"}, Label{335, "BETRAG BIS"}}) {
    drawRaisedLabel(ui, {165, l.y, 280, l.y + 15}, l.caption);
  }
}

void editText(Ui& ui, const Rect& f, std::string& text) { editTextValue(ui, f, 20, text); }

// The amount typed keeps the sign the bound had.
void editAmountKeepingSign(Ui& ui, const Rect& f, double& amount) {
  // The editor gets the magnitude only, and a negative result means that no amount was entered, so
  // the bound stays. With a bound of -250, typing 100 gives -100; the sign field remains right and
  // is not redrawn.
  const double v = fields::editAmountField(ui, f, 9, std::fabs(amount));
  if (v >= 0) amount = amount < 0 ? -v : v;
  drawAmount(ui, f, amount);
}

// A negative bound becomes positive, any other one negative; the field
// shows the new sign even for 0.00, which stays 0.
void flipSign(Ui& ui, const Rect& f, double& amount) {
  const bool wasNegative = amount < 0;
  // Subtracting from 0.0 instead of negating keeps a zero bound at plain 0 and avoids a negative
  // zero.
  amount = wasNegative ? std::fabs(amount) : 0.0 - amount;
  drawSunkenField(ui, f, wasNegative ? kPositive : kNegative);
}

// Ctrl-E on an amount: the typed amount is positive, then the sign is asked
// for ("-" or "+"; anything else is asked again, Esc means "+").
void editAmountAndSign(Ui& ui, const Rect& amountField, const Rect& signField, double& amount) {
  const Rect& a = amountField;
  const double v = fields::editAmountField(ui, a, 9, std::fabs(amount));
  // After an abort the old amount stays, still with its sign, and the sign is asked for all the
  // same. A bound of -50 with Esc in both fields ends as +50, because the last branch takes the
  // magnitude.
  if (v >= 0) amount = v;
  drawAmount(ui, a, amount);
  const Rect& s = signField;
  std::string sign;
  // The abort marker has to end the loop too, or Esc would only ask again.
  do {
    sign = fields::editTextField(ui, s, 1, "");
  } while (sign != "-" && sign != "+" && sign != fields::kAbortMarker);
  if (sign == "-") {
    // The magnitude is taken first, since an amount kept after an abort may already be negative
    // and would otherwise turn positive.
    amount = 0.0 - std::fabs(amount);
    drawSunkenField(ui, s, kNegative);
  } else {
    amount = std::fabs(amount);
    drawSunkenField(ui, s, kPositive);
  }
}

void editAll(Ui& ui, FilterSettings& f) {
  // One guard covers the whole run, because the editors are called directly here and not through
  // withPointerHidden. Esc in one field does not end the run; the next field follows.
  PointerHidden hidden(ui);
  editText(ui, kSearchField, f.searchText);
  editDateValue(ui, kDateFromField, f.dateFrom);
  editDateValue(ui, kDateToField, f.dateTo);
  editAmountAndSign(ui, kAmountFromField, kSignFromField, f.amountFrom);
  editAmountAndSign(ui, kAmountToField, kSignToField, f.amountTo);
}

// The filter is the caller's own object, not a copy, so each accepted input is in force at once,
// even if the dialog is then left with Esc.
struct FilterWindow {
  Ui& ui;
  FilterSettings& filter;
  std::string_view settingsDirectory;
  bool closed = false;
};

void load(FilterWindow& w) { loadFilter(w.ui, w.filter, w.settingsDirectory); }
void save(FilterWindow& w) { saveFilter(w.ui, w.filter, w.settingsDirectory); }

// The editors a click on a value opens.
void editSearchText(FilterWindow& w) { editText(w.ui, kSearchField, w.filter.searchText); }
void editDateFrom(FilterWindow& w) { editDateValue(w.ui, kDateFromField, w.filter.dateFrom); }
void editDateTo(FilterWindow& w) { editDateValue(w.ui, kDateToField, w.filter.dateTo); }
void editAmountFrom(FilterWindow& w) { editAmountKeepingSign(w.ui, kAmountFromField, w.filter.amountFrom); }
void flipSignFrom(FilterWindow& w) { flipSign(w.ui, kSignFromField, w.filter.amountFrom); }
void editAmountTo(FilterWindow& w) { editAmountKeepingSign(w.ui, kAmountToField, w.filter.amountTo); }
void flipSignTo(FilterWindow& w) { flipSign(w.ui, kSignToField, w.filter.amountTo); }

// The click area of a value field.
constexpr Rect clickable(const Rect& field) { return intersection(field, kValueArea); }

// The edit key asks for the sign after each amount, while with the mouse the sign has a field of
// its own that a click flips.
const KeyCommand<FilterWindow> kKeys[] = {
    {evEscape, closeWindow<FilterWindow>},
    {evEdit, [](FilterWindow& w) { editAll(w.ui, w.filter); }},
    {evSave, save},
    {evLoad, load},
};

// The field editors do not hide the pointer themselves, so they are wrapped in withPointerHidden.
// Load, save and the redraw after a reset hide it on their own and are entered directly. The reset
// needs that redraw, as resetFilter changes only the data.
const Control<FilterWindow> kControls[] = {
    {.area = {150, 370, 180, 400},
     .icon = "KLO",
     .command =
         [](FilterWindow& w) {
           resetFilter(w.filter);
           showFilterValues(w.ui, w.filter);
         }},
    {.area = {190, 370, 220, 400}, .icon = "LOAD", .command = load},
    {.area = {230, 370, 260, 400}, .icon = "SAVE", .command = save},
    {.area = {460, 370, 490, 400}, .icon = "OK", .command = closeWindow<FilterWindow>},
    {.area = {145, 190, 160, 219}, .command = closeWindow<FilterWindow>},
    {.area = clickable(kSearchField), .command = withPointerHidden<FilterWindow, editSearchText>},
    {.area = clickable(kDateFromField), .command = withPointerHidden<FilterWindow, editDateFrom>},
    {.area = clickable(kDateToField), .command = withPointerHidden<FilterWindow, editDateTo>},
    {.area = clickable(kAmountFromField), .command = withPointerHidden<FilterWindow, editAmountFrom>},
    {.area = clickable(kSignFromField), .command = withPointerHidden<FilterWindow, flipSignFrom>},
    {.area = clickable(kAmountToField), .command = withPointerHidden<FilterWindow, editAmountTo>},
    {.area = clickable(kSignToField), .command = withPointerHidden<FilterWindow, flipSignTo>},
};

// Every control is tested against where the click was: an editor moves the
// pointer.
const WindowTable<FilterWindow> kWindow{.keys = kKeys, .controls = kControls, .hits = HitMode::EveryArea};

}  // namespace

void resetFilter(FilterSettings& filter) { filter = defaultFilterSettings(); }

void setFilterSwitch(Ui& ui, bool& active, FilterSwitchMode mode) {
  PointerHidden hidden(ui);
  // The icon is drawn first because the signal bar and the frame lie on top of it. All of it is
  // redrawn even when the mode leaves the switch as it was.
  drawIcon(ui, "SWITCH", 580, 325);
  switch (mode) {
    case FilterSwitchMode::Toggle: active = !active; break;
    case FilterSwitchMode::On: active = true; break;
    case FilterSwitchMode::Off: active = false; break;
  }
  // Read only after the mode has been applied, so that bar, frame and message show the new state.
  const Colour colour = active ? kSignal : kDesktop;
  fillRect(ui, colour, {588, 332, 605, 336});
  drawFrame(ui, active ? kPressed : kRaised, {580, 325, 611, 356});
  showStatus(ui, active ? "FILTER IST AKTIV" : "FILTER IST INAKTIV");
}

void showFilterValues(Ui& ui, const FilterSettings& f) {
  // The fields have fixed screen positions, so this must run only while the dialog is open. The
  // same holds for loadFilter, which ends with this call.
  PointerHidden hidden(ui);
  drawSunkenField(ui, kSearchField, f.searchText);
  drawSunkenField(ui, kDateFromField, f.dateFrom);
  drawSunkenField(ui, kDateToField, f.dateTo);
  drawAmount(ui, kAmountFromField, f.amountFrom);
  drawSign(ui, kSignFromField, f.amountFrom);
  drawAmount(ui, kAmountToField, f.amountTo);
  drawSign(ui, kSignToField, f.amountTo);
}

void loadFilter(Ui& ui, FilterSettings& filter, std::string_view settingsDirectory) {
  {
    // The block ends this guard before showFilterValues sets up its own.
    PointerHidden hidden(ui);
    showStatus(ui,
               readFilterFile(filter, settingsDirectory) ? std::string("OK: FILTER GELADEN") : files::dosErrorText());
  }
  // Runs after a failed read as well, which then just shows the unchanged values again.
  showFilterValues(ui, filter);
}

void saveFilter(Ui& ui, const FilterSettings& filter, std::string_view settingsDirectory) {
  PointerHidden hidden(ui);
  // The error text is fetched only when the write has failed, directly after it.
  showStatus(
      ui, writeFilterFile(filter, settingsDirectory) ? std::string("OK: FILTER GESPEICHERT") : files::dosErrorText());
}

void filterDialog(Ui& ui, FilterSettings& filter, std::string_view settingsDirectory) {
  // The saved and the filled area meet between rows 225 and 226 and together cover the whole
  // window. If the window is moved or resized, both must follow.
  Popup popup(ui, {.legend = "ELS ",
                   .icon = Rect{545, 325, 576, 356},
                   .window = {140, 190, 500, 415},
                   .title = "FILTER",
                   .saved = {135, 190, 500, 225},
                   .filled = {135, 226, 500, 420},
                   .range = {140, 190, 500, 420}});
  drawLayout(ui);
  drawControlIcons(ui, kWindow.controls);
  popup.confine();
  // The layout draws only panel and labels; the value fields go on top of the panel and so come
  // after it.
  showFilterValues(ui, filter);
  FilterWindow window{.ui = ui, .filter = filter, .settingsDirectory = settingsDirectory};
  runWindow(window, kWindow);
}

}  // namespace settings
