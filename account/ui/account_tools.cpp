#include "account/ui/account_tools.h"

#include <string>

#include "account/account_files.h"
#include "account/backup_exchange.h"
#include "account/ui/booking_window.h"
#include "account/ui/load_save.h"
#include "files/dos_error.h"
#include "files/file_services.h"
#include "files/safe_write.h"
#include "platform/cp437.h"
#include "toolkit/draw.h"
#include "toolkit/event_codes.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/popup.h"
#include "toolkit/question.h"
#include "toolkit/status_line.h"
#include "toolkit/window.h"

namespace account {

using namespace toolkit;

namespace {

constexpr Rect kWindowRange{140, 250, 500, 410};

// Every operation ends with the pointer confined to the window and shown.
class OperationFrame {
 public:
  explicit OperationFrame(Ui& ui) : ui_(ui), hidden_(ui) {}
  ~OperationFrame() { mouseSetRange(ui_, kWindowRange); }  // before the pointer shows again
  OperationFrame(const OperationFrame&) = delete;
  OperationFrame& operator=(const OperationFrame&) = delete;

 private:
  Ui& ui_;
  PointerHidden hidden_;
};

void drawLayout(Ui& ui) {
  struct Line {
    int y;
    const char* key;
    std::string_view text;
  };
  for (const Line& l : {Line{280, "F1", "KONTO LÖSCHEN"_cp}, Line{305, "F2", "BACKUP LÖSCHEN"_cp},
                        Line{330, "F3", "KONTO MIT BACKUP TAUSCHEN"_cp}}) {
    drawRaisedLabel(ui, {160, l.y, 200, l.y + 15}, l.key);
    drawRaisedLabel(ui, {210, l.y, 480, l.y + 15}, l.text);
  }
}

struct NoticeWindow {
  Ui& ui;
  bool closed = false;
};

const KeyCommand<NoticeWindow> kNoticeKeys[] = {{evEnter, closeWindow<NoticeWindow>},
                                                {evEscape, closeWindow<NoticeWindow>}};
const Control<NoticeWindow> kNoticeControls[] = {
    {.area = {490, 345, 520, 375}, .icon = "OK", .command = closeWindow<NoticeWindow>},
    {.area = {205, 290, 230, 310}, .command = closeWindow<NoticeWindow>},
};
const WindowTable<NoticeWindow> kNotice{.keys = kNoticeKeys, .controls = kNoticeControls};

// The notice that a deleted account can still be saved again.
void showDeletedNotice(Ui& ui) {
  // Opened and left with the pointer hidden.
  Popup popup(ui, {.window = {205, 290, 530, 385},
                   .title = "HINWEIS",
                   .savedInVideo = true,
                   .range = {200, 290, 530, 390},
                   .hidePointer = false,
                   .pointerAfter = false});
  drawControlIcons(ui, kNotice.controls);
  const char* lines[] = {"UM  DAS GELOESCHTE  KONTO  ZU RETTEN", "KOENNEN SIE ES ERNEUT SPEICHERN, EHE",
                         "SIE DAS PROGRAMM BEENDEN ODER", "EIN ANDERES KONTO LADEN."};
  for (int i = 0; i < 4; ++i) writeText(ui, kBlack, 220, 320 + 10 * i, lines[i]);
  popup.confine();
  NoticeWindow window{.ui = ui};
  runWindow(window, kNotice);
}

// A list record taken out: a pause when it was done, the DOS error text
// when the file is there but could not be replaced. True unless that.
bool reportRemoval(Ui& ui, const ListRemoval& removal) {
  if (removal.status == ListRemoval::Done) {
    pause(ui, 10);
    return true;
  }
  if (files::lastDosError() == files::dos::kFileNotFound) return true;  // no such list: nothing to clean
  showStatus(ui, files::dosErrorText());
  return false;
}

}  // namespace

void deleteAccountFiles(Session& s, const MasterDataRemoval& removeMasterData) {
  Ui& ui = s.ui;
  OperationFrame frame(ui);
  const std::string& number = s.account.number;
  if (!askYesNo(ui, "KONTO " + number + " LOESCHEN")) return;
  showStatus(ui, "");
  const std::optional<std::string> current = accountFileName(s.settings.dataPath, number, false);
  bool deleted = false;
  if (current) {
    deleted = files::deleteFileLocked(*current);
  } else {
    files::setLastDosError(files::dos::kFileNotFound);
  }
  if (!deleted) showStatus(ui, files::dosErrorText());
  const bool listCleaned = reportRemoval(ui, removeAccountListEntry(s.settings.dataPath, number));
  const bool masterDataCleaned = reportRemoval(ui, removeMasterData(s.settings.dataPath, number));
  if (!deleted) return;
  // A save from now on makes a new file without asking about the old one.
  s.account.origin = Account::FileOrigin{*current, {}};
  if (listCleaned && masterDataCleaned) showStatus(ui, "KONTO " + number + " GELOESCHT");
  showDeletedNotice(ui);
}

void deleteBackupFile(Session& s) {
  Ui& ui = s.ui;
  OperationFrame frame(ui);
  if (!askYesNo(ui, "BACKUP " + s.account.number + " LOESCHEN")) return;
  showStatus(ui, "");
  const std::optional<std::string> backup = accountFileName(s.settings.dataPath, s.account.number, true);
  bool deleted = false;
  if (backup) {
    deleted = files::deleteFileLocked(*backup);
  } else {
    files::setLastDosError(files::dos::kFileNotFound);
  }
  if (deleted) {
    pause(ui, 10);
  } else {
    showStatus(ui, files::dosErrorText());
  }
}

void swapWithBackup(Session& s) {
  Ui& ui = s.ui;
  OperationFrame frame(ui);
  if (!askYesNo(ui, "KONTO " + s.account.number + " BACKUP TAUSCHEN")) return;
  // An exchange that ended halfway is completed instead of starting another.
  if (!completeLeftExchange(s.settings.dataPath, s.account.number)) {
    // The reload would drop unsaved bookings: they are offered for saving
    // into the account file only, so that the backup stays to be exchanged
    // and the changes become the backup.
    if (!s.account.saved() && askYesNo(ui, s.account.number + " SPEICHERN") &&
        saveKeepingBackup(s) != SaveOutcome::Saved) {
      return;
    }
    if (!exchangeWithBackup(s.settings.dataPath, s.account.number)) {
      showStatus(ui, files::dosErrorText());
      return;
    }
  }
  showStatus(ui, "");
  reloadAccount(s);
  if (!updateAccountList(s.account, s.settings.dataPath)) showStatus(ui, files::dosErrorText());
}

namespace {

struct ToolsWindow {
  Ui& ui;
  Session& session;
  const MasterDataRemoval& removeMasterData;
  bool closed = false;
};

void deleteAccount(ToolsWindow& w) { deleteAccountFiles(w.session, w.removeMasterData); }
void deleteBackup(ToolsWindow& w) { deleteBackupFile(w.session); }
void swap(ToolsWindow& w) { swapWithBackup(w.session); }

const KeyCommand<ToolsWindow> kToolsKeys[] = {
    {evF1, deleteAccount},
    {evF2, deleteBackup},
    {evF3, swap},
    {evEscape, closeWindow<ToolsWindow>},
};

const Control<ToolsWindow> kToolsControls[] = {
    {.area = {160, 280, 480, 295}, .command = deleteAccount},
    {.area = {160, 305, 480, 320}, .command = deleteBackup},
    {.area = {160, 330, 480, 345}, .command = swap},
    {.area = {450, 360, 480, 390}, .icon = "OK", .command = closeWindow<ToolsWindow>},
    {.area = {145, 250, 170, 270}, .command = closeWindow<ToolsWindow>},
};

// Every control is tested against where the click was: an operation's
// question confines the pointer to itself.
const WindowTable<ToolsWindow> kTools{.keys = kToolsKeys, .controls = kToolsControls, .hits = HitMode::EveryArea};

}  // namespace

void toolsCommand(Session& s, const MasterDataRemoval& removeMasterData) {
  Ui& ui = s.ui;
  if (s.account.count() == 0 || s.account.number.empty()) {
    PointerHidden hidden(ui);
    showStatus(ui, "FEHLER: KEIN KONTO GELADEN");
    return;
  }
  Popup popup(ui, {.legend = "X123",
                   .icon = Rect{580, 255, 611, 286},
                   .window = {140, 250, 500, 410},
                   .title = "TOOLS",
                   .saved = {135, 250, 500, 415},
                   .filled = {135, 250, 500, 415},
                   .range = kWindowRange});
  drawLayout(ui);
  drawControlIcons(ui, kTools.controls);
  popup.confine();
  ToolsWindow window{.ui = ui, .session = s, .removeMasterData = removeMasterData};
  runWindow(window, kTools);
}

}  // namespace account
