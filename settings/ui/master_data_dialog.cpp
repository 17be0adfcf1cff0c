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
#include "toolkit/events.h"
#include "toolkit/icons.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/popup.h"
#include "toolkit/question.h"
#include "toolkit/status_line.h"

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

constexpr Rect kValueArea{200, 140, 480, 285};
constexpr Rect kSaveIcon{80, 300, 120, 330};
constexpr Rect kOkIcon{450, 300, 480, 330};
constexpr Rect kCloseBox{65, 100, 90, 120};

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
  drawIcon(ui, "SAVE", kSaveIcon.x1, kSaveIcon.y1);
  drawIcon(ui, "OK", kOkIcon.x1, kOkIcon.y1);
}

void editText(Ui& ui, const Rect& f, std::string& text) { editTextValue(ui, f, 32, text); }

// The bank code is typed where the field's text starts, without a fresh field.
void editBankCode(Ui& ui, std::string& code) {
  ui.pc.graphics.moveTo(210, 224);
  const std::string typed = fields::editLine(ui, 10, fields::FieldKind::Digits, code);
  if (typed != fields::kAbortMarker) code = typed;
  drawSunkenField(ui, kBankCodeField, code);
}

// Esc gives -1 and changes nothing; an empty input gives 0, which replaces
// the amount unless emptyKeeps.
void editAmount(Ui& ui, const Rect& f, double& amount, bool emptyKeeps) {
  const double v = fields::editAmountField(ui, f.x1, f.y1, f.x2, f.y2, 9, amount);
  if (v > 0 || (v == 0 && !emptyKeeps)) amount = v;
  drawSunkenField(ui, f, records::amountTextWithin(amount));
}

// A click: an empty input into an amount makes it 0.
void editClicked(Ui& ui, MasterData& m, int x, int y) {
  auto edit = [&](const Rect& f, auto step) {
    if (!f.contains(x, y)) return;
    PointerHidden hidden(ui);
    step();
  };
  edit(kOwnerField, [&] { editText(ui, kOwnerField, m.owner); });
  edit(kBankField, [&] { editText(ui, kBankField, m.bank); });
  edit(kStreetField, [&] { editText(ui, kStreetField, m.street); });
  edit(kTownField, [&] { editText(ui, kTownField, m.town); });
  edit(kBankCodeField, [&] { editBankCode(ui, m.bankCode); });
  edit(kOverdraftField, [&] { editAmount(ui, kOverdraftField, m.overdraftLimit, false); });
  edit(kOverdraftUntilField, [&] { editDateValue(ui, kOverdraftUntilField, m.overdraftUntil); });
  edit(kExemptionField, [&] { editAmount(ui, kExemptionField, m.exemptionAmount, false); });
  edit(kExemptionUntilField, [&] { editDateValue(ui, kExemptionUntilField, m.exemptionUntil); });
  pause(ui, 20);
}

// Ctrl-E: every field in turn; an empty input into an amount keeps it.
void editAll(Ui& ui, MasterData& m) {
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
  const bool saved = saveMasterData(dataPath, m);
  showStatus(ui, saved ? std::string("OK: STAMMDATEN GESPEICHERT") : files::dosErrorText());
  return saved;
}

}  // namespace

void masterDataDialog(Ui& ui, std::string_view accountNumber, std::string_view dataPath) {
  if (accountNumber.empty()) {
    PointerHidden hidden(ui);
    showStatus(ui, "FEHLER: KEIN KONTO GEWÄHLT"_cp);
    mouseSetRange(ui, 1, 1, 639, 479);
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
  record.accountNumber = fields::leftText(accountNumber, 10);
  const MasterDataLoad loaded = loadMasterData(dataPath, record);
  if (loaded == MasterDataLoad::NotOpened) showStatus(ui, files::dosErrorText());
  if (loaded != MasterDataLoad::Found) showStatus(ui, "FEHLER: KEINE STAMMDATEN ANGELEGT");
  drawLayout(ui);
  drawValues(ui, record);
  popup.confine();

  bool modified = false;
  auto saveCommand = [&](int pauseCount) {
    PointerHidden hidden(ui);
    if (save(ui, record, dataPath)) modified = false;
    pause(ui, pauseCount);
  };
  for (bool leave = false; !leave;) {
    switch (readEvent(ui)) {
      case evClick: {
        const int x = mouseX(ui), y = mouseY(ui);
        if (kOkIcon.contains(x, y) || kCloseBox.contains(x, y)) leave = true;
        if (kSaveIcon.contains(x, y)) saveCommand(20);
        if (kValueArea.contains(x, y)) {
          editClicked(ui, record, x, y);
          modified = true;
        }
        break;
      }
      case evEscape: leave = true; break;
      case evEdit:
        editAll(ui, record);
        modified = true;
        break;
      case evSave: saveCommand(30); break;
      default: break;
    }
    if (leave && modified) {
      PointerHidden hidden(ui);
      if (askYesNo(ui, "STAMMDATEN SPEICHERN")) {
        // A failed save keeps the dialog open with the values typed.
        leave = save(ui, record, dataPath);
        modified = !leave;
      }
      pause(ui, 30);
    }
  }
}

}  // namespace settings
