#include "account/ui/load_save.h"

#include "account/account_file.h"
#include "account/account_files.h"
#include "account/account_list.h"
#include "account/backup_exchange.h"
#include "account/ui/account_chooser.h"
#include "account/ui/booking_window.h"
#include "fields/line_editor.h"
#include "files/dos_error.h"
#include "files/file_services.h"
#include "platform/cp437.h"
#include "text/text.h"
#include "toolkit/draw.h"
#include "toolkit/event_codes.h"
#include "toolkit/icons.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/popup.h"
#include "toolkit/question.h"
#include "toolkit/status_line.h"
#include "toolkit/window.h"

namespace account {

using namespace toolkit;

namespace {

constexpr std::string_view kChangedOnDisk = "WARNUNG: KONTODATEI WURDE GEÄNDERT"_cp;
constexpr std::string_view kSaveAnyway = "TROTZDEM SPEICHERN";
constexpr std::string_view kListNotWritten = "FEHLER: KONTO.LST NICHT GESCHRIEBEN, KONTO GESPEICHERT";

// Shows the outcome of reading the account file; a refused file leaves the
// account empty and without a number, so that no save can replace it.
void showLoadResult(Session& s, LoadResult result) {
  showStatus(s.ui, "BITTE WARTEN, LADE KONTO..");
  if (result == LoadResult::Loaded) return;
  s.account.number.clear();
  showStatus(s.ui, result == LoadResult::TooLarge ? kCapacityText : kMalformedText);
  showAccountNumber(s.ui, "");
}

// A missing account file: a new empty account under the number after the
// question; otherwise the account in memory stays.
void offerNewAccount(Session& s, const std::string& number) {
  showStatus(s.ui, "FEHLER: KEIN KONTO ANGELEGT..");
  if (askYesNo(s.ui, "KONTO " + number + " NEU ANLEGEN")) {
    s.account.number = number;
    s.account.resetAccount();
    // A file made under the number by another program from now on is not overwritten unasked.
    s.account.origin = Account::FileOrigin{*accountFileName(s.settings.dataPath, number, false), {}, std::nullopt};
    showAccountNumber(s.ui, number);
    showStatus(s.ui, "");
  }
}

void openChosenAccount(Session& s, const std::string& number) {
  const auto path = accountFileName(s.settings.dataPath, number, false);
  if (!path) {
    showStatus(s.ui, kBadAccountNumberText);
    return;
  }
  // An exchange with the backup that ended halfway is completed first, as
  // the exchange would have: the list then holds the account it made.
  const bool exchanged = completeLeftExchange(s.settings.dataPath, number);
  const LoadResult result = readAccountFile(s.account, *path);
  if (result == LoadResult::NotOpened) {
    const int code = files::lastDosError();
    // An account file that exists but cannot be read is never replaced by a new account.
    if (files::fileExists(*path, files::kAllAttributes)) {
      showStatus(s.ui, files::dosErrorText(code));
    } else {
      offerNewAccount(s, number);
    }
  } else {
    s.account.number = number;
    clearBookingFields(s);
    showAccountNumber(s.ui, number);
    showLoadResult(s, result);
    if (exchanged && result == LoadResult::Loaded && !updateAccountList(s.account, s.settings.dataPath)) {
      showStatus(s.ui, files::dosErrorText());
    }
  }
  showBookingsOrClear(s);
}

// "n BUCHUNG" or "n BUCHUNGEN" and the rest of the text.
std::string bookingsText(int n, std::string_view rest) {
  return std::to_string(n) + (n == 1 ? " BUCHUNG" : " BUCHUNGEN") + std::string(rest);
}

// Writes the account file with the backup rotation when backups are on and
// rotate is set, and its entry in KONTO.LST; failures of the rotation are
// shown and the save goes on. Bookings other programs added to the file
// since the load are taken in and saved with the account; any other change
// on disk is replaced only after a question that says how many bookings of
// others would go.
SaveOutcome saveAccountFile(Session& s, const std::string& current, const std::string& backup, bool rotate) {
  // The rotation is reported once the save gives the lock back: its pause
  // would hold up the other programs.
  std::optional<std::string> backupError;
  bool rotated = false;
  const auto save = [&](bool askFirst) {
    showStatus(s.ui, "BITTE WARTEN: DAS KONTO WIRD GESPEICHERT..");
    const AccountSave done = saveAccount(s.account, {.current = current,
                                                     .backup = backup,
                                                     .makeBackup = rotate && s.settings.backupFiles != 0,
                                                     .backupMade =
                                                         [&](bool made) {
                                                           rotated = made;
                                                           if (!made) backupError = files::dosErrorText();
                                                         },
                                                     .askFirst = askFirst,
                                                     .dataPath = s.settings.dataPath});
    if (backupError) {
      showStatus(s.ui, *backupError);
      pause(s.ui, 100);
    } else if (rotated) {
      pause(s.ui, 10);
    }
    return done;
  };
  AccountSave saved = save(true);
  if (saved.result == SaveResult::Changed) {
    showStatus(s.ui, saved.dropped == 0
                         ? std::string(kChangedOnDisk)
                         : "WARNUNG: " + bookingsText(saved.dropped, " ANDERER PROGRAMME GEHEN VERLOREN"));
    if (!askYesNo(s.ui, kSaveAnyway)) {
      showStatus(s.ui, "FUNKTION SPEICHERN ABGEBROCHEN..");
      return SaveOutcome::NotSaved;
    }
    saved = save(false);
  }
  if (saved.merged > 0) showBookingsOrClear(s);
  if (saved.result != SaveResult::Saved) {
    showStatus(s.ui, files::dosErrorText());
    return SaveOutcome::NotSaved;
  }
  showAccountNumber(s.ui, s.account.number);
  if (!saved.listWritten) {
    showStatus(s.ui, kListNotWritten);
  } else if (saved.merged > 0) {
    showStatus(s.ui, "OK: " + bookingsText(saved.merged, " ANDERER PROGRAMME ÜBERNOMMEN.."_cp));
  } else {
    showStatus(s.ui, "SCHREIBE DATEI: KONTO.LST");
  }
  return SaveOutcome::Saved;
}

SaveOutcome saveUnderNumber(Session& s, const std::string& number, bool emptyAfterwards, bool rotate = true) {
  if (number.empty() || number == fields::kAbortMarker) {
    showStatus(s.ui, "FUNKTION SPEICHERN ABGEBROCHEN..");
    return SaveOutcome::Cancelled;
  }
  if (!isSafeAccountNumber(number)) {
    showStatus(s.ui, kBadAccountNumberText);
    return SaveOutcome::NotSaved;
  }
  s.account.number = number;
  const SaveOutcome outcome = saveAccountFile(s, *accountFileName(s.settings.dataPath, number, false),
                                              *accountFileName(s.settings.dataPath, number, true), rotate);
  if (outcome != SaveOutcome::Saved) return outcome;
  if (emptyAfterwards) {
    s.account.resetAccount();
    clearBookingFields(s);
    s.account.number.clear();
    s.account.origin.reset();
    showAccountNumber(s.ui, "");
  }
  s.account.setSaved(true);
  return SaveOutcome::Saved;
}

}  // namespace

void showAccountNumber(Ui& ui, std::string_view number) {
  drawRaisedLabel(ui, {500, 0, 639, 20}, number);
  ui.pc.window.setSubject(number.empty() ? std::string() : "KONTO " + cp437::toUtf8(std::string(number)));
}

void loadAccountCommand(Session& s) {
  PointerHidden hidden(s.ui);
  IconPressed pressed(s.ui, 545, 55);
  if (s.account.count() > 0 && !s.account.saved() && askYesNo(s.ui, s.account.number + " SPEICHERN")) {
    mouseShow(s.ui);
    const SaveOutcome outcome = saveAccountCommand(s, true);
    mouseHide(s.ui);
    // The account stays when it was not saved: the error, or the cancelled save window, on the status line.
    if (outcome != SaveOutcome::Saved) return;
  }
  const std::string number = chooseAccount(s);
  if (number == fields::kAbortMarker) {
    showStatus(s.ui, "FUNKTION LADEN ABGEBROCHEN..");
  } else {
    openChosenAccount(s, number);
  }
}

namespace {

struct SaveWindow {
  Ui& ui;
  const std::string& accountNumber;
  std::string working;  // the number shown
  std::string chosen;   // empty when cancelled
  bool closed = false;
};

void drawNumberField(Ui& ui, const std::string& number) {
  drawSunkenField(ui, {200, 270, 440, 285}, "KONTONUMMER               ");
  if (!number.empty()) writeText(ui, kFieldText, 325, 274, number);
}

void accept(SaveWindow& w) {
  w.chosen = w.working;
  w.closed = true;
}

// Esc in the field brings back the account's number.
void editNumber(SaveWindow& w) {
  PointerHidden hidden(w.ui);
  w.ui.pc.graphics.moveTo(325, 274);
  const std::string typed = fields::editLine(w.ui, 10, fields::FieldKind::Text, w.working);
  w.working = fields::leftText(typed == fields::kAbortMarker ? w.accountNumber : typed, 10);
  drawNumberField(w.ui, w.working);
}

const KeyCommand<SaveWindow> kSaveKeys[] = {
    {evEnter, accept},
    {evSave, accept},
    {evEscape, closeWindow<SaveWindow>},
    {evEdit, editNumber},
};

const Control<SaveWindow> kSaveControls[] = {
    {.area = {200, 220, 230, 250}, .icon = "SAVE", .command = accept},
    {.area = {180, 185, 210, 205}, .command = closeWindow<SaveWindow>},
    {.area = {200, 270, 440, 285}, .command = editNumber},
};

const WindowTable<SaveWindow> kSave{.keys = kSaveKeys, .controls = kSaveControls};

}  // namespace

std::string askAccountNumber(Session& s) {
  Ui& ui = s.ui;
  Popup popup(ui, {.legend = "ES X",
                   .window = {185, 185, 455, 295},
                   .title = "SPEICHERN",
                   .saved = {180, 185, 455, 300},
                   .range = {180, 185, 455, 300},
                   .hidePointer = false,  // the save command has hidden it
                   .pointerAfter = false});
  SaveWindow window{.ui = ui, .accountNumber = s.account.number, .working = fields::leftText(s.account.number, 10)};
  drawControlIcons(ui, kSave.controls);
  drawNumberField(ui, window.working);
  popup.confine();
  runWindow(window, kSave);
  return window.chosen;
}

SaveOutcome saveAccountCommand(Session& s, bool emptyAfterwards) {
  PointerHidden hidden(s.ui);
  IconPressed pressed(s.ui, 580, 55);
  SaveOutcome outcome = SaveOutcome::Cancelled;
  if (s.account.count() == 0) {
    showStatus(s.ui, "FEHLER: KONTO OHNE BUCHUNG");
  } else {
    outcome = saveUnderNumber(s, fields::leftText(askAccountNumber(s), 10), emptyAfterwards);
  }
  return outcome;
}

SaveOutcome saveKeepingBackup(Session& s) {
  PointerHidden hidden(s.ui);
  return saveUnderNumber(s, s.account.number, false, false);
}

void reloadAccount(Session& s) {
  const auto path = accountFileName(s.settings.dataPath, s.account.number, false);
  if (!path) {
    showStatus(s.ui, kBadAccountNumberText);
  } else if (const LoadResult result = readAccountFile(s.account, *path); result == LoadResult::NotOpened) {
    showStatus(s.ui, files::dosErrorText());
  } else {
    showLoadResult(s, result);
  }
  showBalance(s);
  if (s.account.current()) showCurrentBooking(s, false);
}

}  // namespace account
