/*
 * Shows and edits the master data of one account. The record is loaded into a local copy, the
 * editors change that copy, and only a save writes it back. The modified flag links the parts: the
 * edit key and clicks among the fields set it, a successful save clears it, and leaving asks about
 * saving while it is set. The editors themselves never touch the flag, so a new way to edit must
 * set it too.
 */
#include "settings/ui/master_data_dialog.h"

#include <string>

#include "fields/line_editor.h"
#include "files/dos_error.h"
#include "platform/cp437.h"
#include "records/amount_text.h"
#include "settings/master_data.h"
#include "settings/ui/value_fields.h"
#include "text/text.h"
#include "toolkit/draw.h"
#include "toolkit/event_codes.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/popup.h"
#include "toolkit/question.h"
#include "toolkit/status_line.h"
#include "toolkit/window.h"

namespace settings {

using namespace toolkit;

namespace {

constexpr Rect kOwnerField{200, 140, 480, 155};
constexpr Rect kBankField{200, 160, 480, 175};
constexpr Rect kStreetField{200, 180, 480, 195};
constexpr Rect kTownField{200, 200, 480, 215};
constexpr Rect kBankCodeField{200, 220, 310, 235};
constexpr Rect kOverdraftField{200, 250, 310, 265};
constexpr Rect kOverdraftUntilField{375, 250, 480, 265};
constexpr Rect kExemptionField{200, 270, 310, 285};
constexpr Rect kExemptionUntilField{375, 270, 480, 285};

// Spans all the fields and the gaps between them, from the owner's top left corner to the bottom
// right one of the last date. A field added outside it would be edited without marking the record
// as changed.
constexpr Rect kValueArea{200, 140, 480, 285};

// Needs the window to be open, as the fields have fixed screen positions.
void drawValues(Ui& ui, const MasterData& m) {
  drawSunkenField(ui, kOwnerField, m.owner);
  drawSunkenField(ui, kBankField, m.bank);
  drawSunkenField(ui, kStreetField, m.street);
  drawSunkenField(ui, kTownField, m.town);
  drawSunkenField(ui, kBankCodeField, m.bankCode);
  drawSunkenField(ui, kOverdraftField, records::amountTextWithin(m.overdraftLimit));
  drawSunkenField(ui, kOverdraftUntilField, m.overdraftUntil);
  drawSunkenField(ui, kExemptionField, records::amountTextWithin(m.exemptionAmount));
  drawSunkenField(ui, kExemptionUntilField, m.exemptionUntil);
}

void drawLayout(Ui& ui) {
  struct Label {
    Rect r;
    const char* caption;
  };
  const Label labels[] = {
      {{80, 140, 190, 155}, "INHABER"},      {{80, 160, 190, 175}, "BANK"}, {{80, 180, 190, 195}, "STRASSE"},
      {{80, 200, 190, 215}, "ORT"},          {{80, 220, 190, 235}, "BLZ"},  {{80, 250, 190, 265}, "DISPOLIMIT"},
      {{80, 270, 190, 285}, "FREISTELLUNG"}, {{320, 250, 365, 265}, "BIS"}, {{320, 270, 365, 285}, "BIS"},
  };
  for (const Label& l : labels) drawRaisedLabel(ui, l.r, l.caption);
}

void editText(Ui& ui, const Rect& f, std::string& text) { editTextValue(ui, f, 32, text); }

// The bank code is typed where the field's text starts, without a fresh field.
void editBankCode(Ui& ui, std::string& code) {
  // The start lies 10 pixels right of and 4 below the corner of kBankCodeField, so it has to move
  // along with that field.
  ui.pc.graphics.moveTo(210, 224);
  const std::string typed = fields::editLine(ui, 10, fields::FieldKind::Digits, code);
  // Only the abort marker keeps the old code; an empty result is taken over and clears it. The
  // field is redrawn in both cases to remove what was typed on the screen.
  if (typed != fields::kAbortMarker) code = typed;
  drawSunkenField(ui, kBankCodeField, code);
}

// Esc gives -1 and changes nothing; an empty input gives 0, which replaces
// the amount unless emptyKeeps.
void editAmount(Ui& ui, const Rect& f, double& amount, bool emptyKeeps) {
  const double v = fields::editAmountField(ui, f, 9, amount);
  // A typed 0 looks the same as an empty input. With emptyKeeps set, as in the edit key's run, an
  // amount of 500 therefore stays 500 on 0; a click on the field, which passes false, makes it 0.
  if (v > 0 || (v == 0 && !emptyKeeps)) amount = v;
  drawSunkenField(ui, f, records::amountTextWithin(amount));
}

// Ctrl-E: every field in turn; an empty input into an amount keeps it.
void editAll(Ui& ui, MasterData& m) {
  // One guard for all the fields, since the editors do not hide the pointer themselves. Esc in a
  // field leaves its value and goes on to the next. Both amounts come before both dates, not row
  // by row.
  PointerHidden hidden(ui);
  editText(ui, kOwnerField, m.owner);
  editText(ui, kBankField, m.bank);
  editText(ui, kStreetField, m.street);
  editText(ui, kTownField, m.town);
  editBankCode(ui, m.bankCode);
  editAmount(ui, kOverdraftField, m.overdraftLimit, true);
  editAmount(ui, kExemptionField, m.exemptionAmount, true);
  editDateValue(ui, kOverdraftUntilField, m.overdraftUntil);
  editDateValue(ui, kExemptionUntilField, m.exemptionUntil);
}

// Saves and reports; true when saved.
bool save(Ui& ui, const MasterData& m, std::string_view dataPath) {
  // Expects the caller to have hidden the pointer, as saveCommand and leave do.
  const bool saved = saveMasterData(dataPath, m);
  showStatus(ui, saved ? std::string("OK: STAMMDATEN GESPEICHERT") : files::dosErrorText());
  return saved;
}

// The record is the local one of masterDataDialog and holds changes not yet saved. While closed is
// false the window loop goes on.
struct MasterDataWindow {
  Ui& ui;
  MasterData& record;
  std::string_view dataPath;
  bool modified = false;
  bool closed = false;
};

void saveCommand(MasterDataWindow& w, int pauseCount) {
  PointerHidden hidden(w.ui);
  // After a failed save the flag stays set, so leaving will still offer to save.
  if (save(w.ui, w.record, w.dataPath)) w.modified = false;
  pause(w.ui, pauseCount);
}

// Changes are offered for saving; a failed save keeps the dialog open with
// the values typed.
void leave(MasterDataWindow& w) {
  // Closing is assumed first and taken back only by a failed save. Unmodified: closes without a
  // question. Answer no: closes and drops the changes. Answer yes and saved: closes. Answer yes
  // and failed: closed becomes false and modified true, so the next attempt to leave asks again.
  w.closed = true;
  if (!w.modified) return;
  PointerHidden hidden(w.ui);
  if (askYesNo(w.ui, "STAMMDATEN SPEICHERN")) {
    w.closed = save(w.ui, w.record, w.dataPath);
    w.modified = !w.closed;
  }
  // Leaves time to read the status message, which is why an unmodified record returns before this.
  pause(w.ui, 30);
}

// The editors of a clicked field; an empty input into an amount makes it 0.
void editOwner(MasterDataWindow& w) { editText(w.ui, kOwnerField, w.record.owner); }
void editBank(MasterDataWindow& w) { editText(w.ui, kBankField, w.record.bank); }
void editStreet(MasterDataWindow& w) { editText(w.ui, kStreetField, w.record.street); }
void editTown(MasterDataWindow& w) { editText(w.ui, kTownField, w.record.town); }
void editCode(MasterDataWindow& w) { editBankCode(w.ui, w.record.bankCode); }
void editOverdraft(MasterDataWindow& w) { editAmount(w.ui, kOverdraftField, w.record.overdraftLimit, false); }
void editOverdraftUntil(MasterDataWindow& w) { editDateValue(w.ui, kOverdraftUntilField, w.record.overdraftUntil); }
void editExemption(MasterDataWindow& w) { editAmount(w.ui, kExemptionField, w.record.exemptionAmount, false); }
void editExemptionUntil(MasterDataWindow& w) { editDateValue(w.ui, kExemptionUntilField, w.record.exemptionUntil); }

// The edit key marks the record as changed even if every field was aborted, because the editors do
// not report whether a value changed.
const KeyCommand<MasterDataWindow> kKeys[] = {
    {evEscape, leave},
    {evEdit,
     [](MasterDataWindow& w) {
       editAll(w.ui, w.record);
       w.modified = true;
     }},
    {evSave, [](MasterDataWindow& w) { saveCommand(w, 30); }},
};

// A click on a field matches two entries: its editor and, last in the table, the entry for the
// whole value area, which sets the modified flag. This works only because every matching control
// runs; if the search stopped at the first match, edits by mouse would not be offered for saving.
// Esc, the OK button and the close box all go through leave.
const Control<MasterDataWindow> kControls[] = {
    {.area = {80, 300, 120, 330}, .icon = "SAVE", .command = [](MasterDataWindow& w) { saveCommand(w, 20); }},
    {.area = {450, 300, 480, 330}, .icon = "OK", .command = leave},
    {.area = {65, 100, 90, 120}, .command = leave},
    {.area = kOwnerField, .command = withPointerHidden<MasterDataWindow, editOwner>},
    {.area = kBankField, .command = withPointerHidden<MasterDataWindow, editBank>},
    {.area = kStreetField, .command = withPointerHidden<MasterDataWindow, editStreet>},
    {.area = kTownField, .command = withPointerHidden<MasterDataWindow, editTown>},
    {.area = kBankCodeField, .command = withPointerHidden<MasterDataWindow, editCode>},
    {.area = kOverdraftField, .command = withPointerHidden<MasterDataWindow, editOverdraft>},
    {.area = kOverdraftUntilField, .command = withPointerHidden<MasterDataWindow, editOverdraftUntil>},
    {.area = kExemptionField, .command = withPointerHidden<MasterDataWindow, editExemption>},
    {.area = kExemptionUntilField, .command = withPointerHidden<MasterDataWindow, editExemptionUntil>},
    // A click among the fields, on one or between them, counts as a change.
    {.area = kValueArea,
     .command =
         [](MasterDataWindow& w) {
           pause(w.ui, 20);
           w.modified = true;
         }},
};

// Every control is tested against where the click was: an editor moves the
// pointer.
const WindowTable<MasterDataWindow> kWindow{.keys = kKeys, .controls = kControls, .hits = HitMode::EveryArea};

}  // namespace

void masterDataDialog(Ui& ui, std::string_view accountNumber, std::string_view dataPath) {
  // Checked before the popup is built, so that without an account no window appears. The pointer
  // range set here equals the popup's rangeAfter, so both ways out name the same range.
  if (accountNumber.empty()) {
    PointerHidden hidden(ui);
    showStatus(ui, "FEHLER: KEIN KONTO GEWÄHLT"_cp);
    mouseSetRange(ui, {1, 1, 639, 479});
    return;
  }
  Popup popup(ui, {.legend = "ESX ",
                   .icon = Rect{545, 290, 576, 321},
                   .window = {60, 100, 510, 350},
                   .title = "STAMMDATEN",
                   .saved = {55, 100, 510, 225},
                   .filled = {55, 226, 510, 355},
                   .range = {60, 100, 510, 350},
                   .rangeAfter = {1, 1, 639, 479}});
  MasterData record;
  // The number must be in the record before loading, because loadMasterData gets no other hint of
  // which account is wanted.
  record.accountNumber = fields::leftText(accountNumber, 10);
  const MasterDataLoad loaded = loadMasterData(dataPath, record);
  // NotOpened also differs from Found, so in that case both messages are shown, the DOS text
  // first. The dialog opens whatever the result was, so data can be typed for an account that has
  // none yet.
  if (loaded == MasterDataLoad::NotOpened) showStatus(ui, files::dosErrorText());
  if (loaded != MasterDataLoad::Found) showStatus(ui, "FEHLER: KEINE STAMMDATEN ANGELEGT");
  drawLayout(ui);
  drawControlIcons(ui, kWindow.controls);
  drawValues(ui, record);
  popup.confine();
  // Refers to the local record, so changes that were not saved are gone when this function
  // returns.
  MasterDataWindow window{.ui = ui, .record = record, .dataPath = dataPath};
  runWindow(window, kWindow);
}

}  // namespace settings
