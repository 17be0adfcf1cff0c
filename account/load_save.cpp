/*
 * Carries out the load, save and reload commands and shows their outcome in the status line and
 * the title box. Loading first offers to save changed bookings, then lets the chooser supply a
 * number and reads that account's file. Saving asks for a number, writes the account file and
 * after that the entry in the account list. The commands share the session's account, whose
 * number, bookings and saved flag must change together. Cancelled input arrives either as the
 * abort marker or as an empty text, depending on the window it comes from.
 */
#include "account/load_save.h"

#include "account/account_chooser.h"
#include "account/account_file.h"
#include "account/account_files.h"
#include "account/account_list.h"
#include "account/booking_window.h"
#include "fields/line_editor.h"
#include "fields/text.h"
#include "files/dos_error.h"
#include "files/file_services.h"
#include "platform/cp437.h"
#include "toolkit/draw.h"
#include "toolkit/events.h"
#include "toolkit/icons.h"
#include "toolkit/messages.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/popup.h"

namespace account {

using namespace toolkit;

namespace {

// Shows the outcome of reading the account file; a refused file leaves the
// account empty and the title box cleared.
void showLoadResult(Session& s, LoadResult result) {
  showStatus(s.ui, "BITTE WARTEN, LADE KONTO..");
  if (result == LoadResult::Loaded) return;
  showStatus(s.ui, result == LoadResult::TooLarge ? "FEHLER: KAPAZITÄTSGRENZE ERREICHT"_cp
                                                  : "FEHLER: UNGÜLTIGES DATEIFORMAT"_cp);
  showAccountNumber(s.ui, "");
}

// A missing account file: a new empty account under the number after the
// question; otherwise the account in memory stays.
void offerNewAccount(Session& s, const std::string& number) {
  showStatus(s.ui, "FEHLER: KEIN KONTO ANGELEGT..");
  if (askYesNo(s.ui, "KONTO " + number + " NEU ANLEGEN")) {
    s.account.number = number;
    s.account.resetAccount();
    showAccountNumber(s.ui, number);
    showStatus(s.ui, "");
  }
}

// The session takes the new number only when the file could be opened, even if its contents are
// then refused. When it could not be opened, the old number stays unless the user agrees to a new
// account.
void openChosenAccount(Session& s, const std::string& number) {
  const auto path = accountFileName(s.settings.dataPath, number, false);
  if (!path) {
    showStatus(s.ui, kBadAccountNumberText);
    return;
  }
  const LoadResult result = readAccountFile(s.account, *path);
  if (result == LoadResult::NotOpened) {
    // Kept before the existence test, so that the text shown belongs to the failed read.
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
  }
  showBookingsOrClear(s);
}

// Writes the account file with the backup rotation when backups are on;
// failures of the rotation are shown and the save goes on.
bool saveAccountFile(Session& s, const std::string& current, const std::string& backup) {
  showAccountNumber(s.ui, s.account.number);
  showStatus(s.ui, "BITTE WARTEN: DAS KONTO WIRD GESPEICHERT..");
  // Builds the callback for one step of the rotation; the two steps differ only in the pause after
  // success. The callback returns nothing, so it can't stop the save. The pause length is captured
  // by value because the callback is used after the outer call has returned.
  const auto report = [&s](int pauseAfterSuccess) {
    return [&s, pauseAfterSuccess](bool ok) {
      if (ok) {
        pause(s.ui, pauseAfterSuccess);
      } else {
        showStatus(s.ui, files::dosErrorText());
        pause(s.ui, 100);
      }
    };
  };
  if (writeAccountFile(s.account, current, backup, s.settings.options[settings::kBackupFiles] != 0,
                       {.oldBackupRemoved = report(5), .backupMade = report(10)})) {
    return true;
  }
  showStatus(s.ui, files::dosErrorText());
  return false;
}

// Writes the account file first and the list entry second, so a failed write leaves the list as it
// was. An empty number or the abort marker ends the save before the account is touched.
void saveUnderNumber(Session& s, const std::string& number, bool emptyAfterwards) {
  if (number.empty() || number == fields::kAbortMarker) {
    showStatus(s.ui, "FUNKTION SPEICHERN ABGEBROCHEN..");
    return;
  }
  // This test must stay ahead of the save, because the two file names below are dereferenced
  // without asking whether there is one.
  if (!isSafeAccountNumber(number)) {
    showStatus(s.ui, kBadAccountNumberText);
    return;
  }
  // Set before the write, since saveAccountFile shows it in the title box; it stays set when the
  // write fails.
  s.account.number = number;
  if (!saveAccountFile(s, *accountFileName(s.settings.dataPath, number, false),
                        *accountFileName(s.settings.dataPath, number, true))) {
    return;
  }
  showStatus(s.ui, "SCHREIBE DATEI: KONTO.LST");
  // A failure here is only shown: the bookings are already in the account file, so the account
  // still counts as saved.
  if (!updateAccountList(s.account, s.settings.dataPath)) showStatus(s.ui, files::dosErrorText());
  if (emptyAfterwards) {
    s.account.resetAccount();
    clearBookingFields(s);
    s.account.number.clear();
    showAccountNumber(s.ui, "");
  }
  // Comes after the emptying, so that the flag also holds for the emptied account.
  s.account.setSaved(true);
}

}  // namespace

void showAccountNumber(Ui& ui, std::string_view number) { drawPanel(ui, kRaised, 0, 8, 500, 0, 639, 20, number); }

void loadAccountCommand(Session& s) {
  mouseHide(s.ui);
  drawFrame(s.ui, kPressed, 545, 55, 576, 86);
  // The question comes only when there are bookings and they have changed since the last save.
  if (s.account.count() > 0 && !s.account.saved() && askYesNo(s.ui, s.account.number + " SPEICHERN")) {
    // saveAccountCommand hides and shows the pointer itself, so it is shown before the call and
    // hidden again after it to keep the calls paired.
    mouseShow(s.ui);
    saveAccountCommand(s, true);
    mouseHide(s.ui);
  }
  const std::string number = chooseAccount(s);
  if (number == fields::kAbortMarker) {
    showStatus(s.ui, "FUNKTION LADEN ABGEBROCHEN..");
  } else {
    openChosenAccount(s, number);
  }
  drawFrame(s.ui, kRaised, 545, 55, 576, 86);
  mouseShow(s.ui);
}

// Runs its own event loop until the user confirms or cancels. Confirming an empty field returns
// the same empty text as Escape, and saveUnderNumber treats both as cancelled.
std::string askAccountNumber(Session& s) {
  Ui& ui = s.ui;
  std::string working = fields::leftText(s.account.number, 10);
  // The pointer stays hidden on leaving, because saveAccountCommand hid it and shows it again at
  // its end.
  Popup popup(ui, {.legend = "ES X", .saved = {180, 185, 455, 300}, .range = {180, 185, 455, 300}, .pointerAfter = false});
  drawShadow(ui, 185, 185, 455, 295);
  drawWindow(ui, 11, 12, 185, 185, 455, 295, "SPEICHERN");
  drawIcon(ui, "SAVE", 200, 220);
  auto drawField = [&] {
    drawPanel(ui, kPressed, 3, 0, 200, 270, 440, 285, "KONTONUMMER               ");
    if (!working.empty()) writeText(ui, 3, 325, 274, working);
  };
  drawField();
  popup.confine();
  for (;;) {
    const EventCode code = readEvent(ui);
    if (code == evEnter || code == evSave || (code == evClick && mouseInside(ui, 200, 220, 230, 250))) return working;
    if (code == evEscape || (code == evClick && mouseInside(ui, 180, 185, 210, 205))) return {};
    if (code == evEdit || (code == evClick && mouseInside(ui, 200, 270, 440, 285))) {
      mouseHide(ui);
      ui.pc.graphics.moveTo(325, 274);
      const std::string typed = fields::editLine(ui, 10, fields::FieldKind::Text, working);
      // An aborted edit brings back the account's own number, not a text typed earlier in this
      // window.
      working = typed == fields::kAbortMarker ? fields::leftText(s.account.number, 10) : fields::leftText(typed, 10);
      drawField();
      mouseShow(ui);
    }
  }
}

void saveAccountCommand(Session& s, bool emptyAfterwards) {
  mouseHide(s.ui);
  drawFrame(s.ui, kPressed, 580, 55, 611, 86);
  // An account without bookings is turned away before the number window opens, so it never
  // replaces a file.
  if (s.account.count() == 0) {
    showStatus(s.ui, "FEHLER: KONTO OHNE BUCHUNG");
  } else {
    saveUnderNumber(s, fields::leftText(askAccountNumber(s), 10), emptyAfterwards);
  }
  drawFrame(s.ui, kRaised, 580, 55, 611, 86);
  mouseShow(s.ui);
}

// Reads the file again under the number the account already has; the number itself isn't changed.
// The balance is drawn after a failure too, so the screen follows what is in memory.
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
  // The test is needed because an account may have no current booking, for example after a refused
  // file.
  if (s.account.current()) showCurrentBooking(s, false);
}

}  // namespace account
