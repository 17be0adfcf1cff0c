/*
 * Runs the window in which the option switches and the data directory are changed. settingsDialog
 * draws it, then runWindow leads keys and clicks through kKeys and kControls to small commands
 * that share one SettingsWindow. The commands work straight on the caller's Settings, so a change
 * counts at once and closing without saving does not undo it; saving only writes the current
 * values to the file. Lines count from 1, options from 0.
 */
#include "settings/ui/settings_dialog.h"

#include <algorithm>
#include <cmath>

#include "fields/line_editor.h"
#include "files/dos_error.h"
#include "files/file_services.h"
#include "files/host_path.h"
#include "platform/cp437.h"
#include "toolkit/colours.h"
#include "toolkit/draw.h"
#include "toolkit/events.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/popup.h"
#include "toolkit/question.h"
#include "toolkit/status_line.h"
#include "toolkit/window.h"

namespace settings {

using namespace toolkit;

namespace {

constexpr int kLines = static_cast<int>(Settings::kOptionCount);
constexpr int kPathWidth = 34;  // characters the data directory field takes
// Characters the data directory panel shows; a longer path is shown as ".."
// and its end.
constexpr std::size_t kShownPathLength = 38;

// In the order of Settings::options, since drawLayout puts label k - 1 beside option k - 1. The
// size comes from kLines, so a new option without a label here would still compile and leave a
// null pointer.
constexpr const char* kOptionLabels[kLines] = {
    "BACKUP-FILES ERZEUGEN", "ZIFFERNTASTEN AUTOMATIK", "--   --",
    "BLINKENDE SIGNALFARBE", "KONTONSTAND ANZEIGEN",    "DRUCKEN: FORMFEED SENDEN",
};

constexpr Rect kPathField{165, 275, 475, 290};

std::string shownPath(const std::string& path) {
  // The length is measured after the conversion to code page 437, where a character is one byte. A
  // path of 50 characters loses its first 50 - 36 = 14 and shows as ".." plus 36 characters, 38 in
  // all.
  std::string text = cp437::fromUtf8Shown(path);
  if (text.size() <= kShownPathLength) return text;
  return ".." + text.substr(text.size() - (kShownPathLength - 2));
}

void drawPathField(Ui& ui, const Settings& s) {
  const Rect& f = kPathField;
  drawSunkenField(ui, f, shownPath(s.dataPath));
}

// Line k (1-6) shows option k - 1.
void drawIndicator(Ui& ui, const Settings& s, int k) {
  const Colour colour = s.options[static_cast<std::size_t>(k - 1)] != 0 ? kBlue : kDesktop;
  fillRect(ui, colour, {190, 130 + 20 * k, 240, 138 + 20 * k});
}

// Two bars, left and right of the indicator. Hiding them means painting them in the colour of the
// panel, so no background has to be saved.
void drawLineCursor(Ui& ui, int k, bool shown) {
  const Colour colour = shown ? kWhite : kPanelFace;
  fillRect(ui, colour, {180, 130 + 20 * k, 185, 138 + 20 * k});
  fillRect(ui, colour, {245, 130 + 20 * k, 250, 138 + 20 * k});
}

void toggleOption(Ui& ui, Settings& s, int k) {
  std::uint8_t& option = s.options[static_cast<std::size_t>(k - 1)];
  // Any value other than 0 counts as on and becomes 0.
  option = option != 0 ? 0 : 1;
  drawIndicator(ui, s, k);
}

void drawLayout(Ui& ui, const Settings& s) {
  drawPanel(ui, kPressed, kBlack, kPanelFace, {165, 135, 475, 270});
  for (int k = 1; k <= kLines; ++k) {
    writeText(ui, kBlack, 260, 130 + 20 * k, kOptionLabels[k - 1]);
    drawIndicator(ui, s, k);
  }
  drawPathField(ui, s);
}

// The line a click at row y picks: (y - 150) / 20 rounded, halves away from
// zero, plus 1, kept within 1-6.
int lineAt(int y) {
  const long k = std::lround((y - 150) / 20.0) + 1;
  return static_cast<int>(std::clamp(k, 1L, static_cast<long>(kLines)));
}

// saveSettings does not hide the pointer itself, so the dialog does it here for the whole save,
// the pause included.
void saveHidden(Ui& ui, const Settings& s, std::string_view settingsDirectory) {
  PointerHidden hidden(ui);
  saveSettings(ui, s, settingsDirectory);
}

}  // namespace

void saveSettings(Ui& ui, const Settings& settings, std::string_view settingsDirectory) {
  if (writeSettingsFile(settings, settingsDirectory)) {
    showStatus(ui, "OK: EINSTELLUNG GESPEICHERT");
  } else {
    showStatus(ui, files::dosErrorText());
  }
  pause(ui, 10);
}

void editDataPath(Ui& ui, Settings& settings, std::string_view defaultDataDirectory) {
  PointerHidden hidden(ui);
  const Rect& f = kPathField;
  // A path the field cannot hold as it is starts the field empty, so that
  // Enter keeps it rather than naming another directory.
  const std::string text = cp437::fromUtf8Exactly(settings.dataPath).value_or(std::string());
  const std::string initial = text.size() <= kPathWidth ? text : std::string();
  const std::string typed = fields::editTextField(ui, f, kPathWidth, initial, fields::FieldKind::Path);
  if (typed != fields::kAbortMarker && !typed.empty()) {
    // Stored before the check, so that directoryExists and makePath both work on the finished
    // path, in UTF-8 and with its separator. Answering no replaces it with the default again.
    settings.dataPath = files::withDirectorySeparator(cp437::toUtf8(typed));
    if (!files::directoryExists(settings.dataPath)) {
      showStatus(ui, "WARNUNG: PFAD EXISTIERT NICHT");
      if (!askYesNo(ui, "PFAD NEU ERSTELLEN")) {
        settings.dataPath = std::string(defaultDataDirectory);
      } else if (files::makePath(settings.dataPath)) {
        showStatus(ui, "OK: PFAD ANGELEGT");
      } else {
        showStatus(ui, files::dosErrorText());
      }
    }
  }
  // Redrawn on every way through, after Esc too, because the field may still show what was typed.
  drawPathField(ui, settings);
}

namespace {

// The state the commands share. It refers to the arguments of settingsDialog and holds no copy of
// the settings that could be put back.
struct SettingsWindow {
  Ui& ui;
  Settings& settings;
  std::string_view settingsDirectory;
  std::string_view defaultDataDirectory;
  int line = 1;  // the line cursor, 1-6
  bool closed = false;
};

void moveCursor(SettingsWindow& w, int to) {
  PointerHidden hidden(w.ui);
  // The old bars are erased while w.line still names their line; changing it first would leave
  // them on the screen.
  drawLineCursor(w.ui, w.line, false);
  w.line = to;
  drawLineCursor(w.ui, w.line, true);
}

void toggle(SettingsWindow& w) {
  PointerHidden hidden(w.ui);
  toggleOption(w.ui, w.settings, w.line);
}

void editPath(SettingsWindow& w) { editDataPath(w.ui, w.settings, w.defaultDataDirectory); }
void save(SettingsWindow& w) { saveHidden(w.ui, w.settings, w.settingsDirectory); }

const KeyCommand<SettingsWindow> kKeys[] = {
    {evEnter, toggle},
    {evEscape, closeWindow<SettingsWindow>},
    {evUp,
     [](SettingsWindow& w) {
       // The cursor stops at the first and the last line and does not wrap round.
       if (w.line >= 2) moveCursor(w, w.line - 1);
     }},
    {evDown,
     [](SettingsWindow& w) {
       if (w.line <= kLines - 1) moveCursor(w, w.line + 1);
     }},
    {evEdit, editPath},
    {evSave, save},
};

const Control<SettingsWindow> kControls[] = {
    {.area = kPathField, .command = editPath},
    {.area = {165, 305, 195, 335}, .icon = "SAVE", .command = save},
    {.area = {445, 305, 475, 335}, .icon = "OK", .command = closeWindow<SettingsWindow>},
    {.area = {160, 110, 180, 130}, .command = closeWindow<SettingsWindow>},
    {.area = {190, 140, 420, 255},
     .command =
         [](SettingsWindow& w) {
           // The cursor moves first, because toggle works on whatever line w.line names.
           moveCursor(w, lineAt(mouseY(w.ui)));
           toggle(w);
         }},
};

// Every control is tested against where the click was, not where the
// pointer is after the controls before it have run (answering the question
// of the data directory moves it).
const WindowTable<SettingsWindow> kWindow{.keys = kKeys, .controls = kControls, .hits = HitMode::EveryArea};

}  // namespace

void settingsDialog(Ui& ui, Settings& settings, std::string_view settingsDirectory,
                    std::string_view defaultDataDirectory, const std::function<void()>& showBalance) {
  // The desktop comes back 5 pixels further right than the window reaches.
  Popup popup(ui, {.legend = "ES  ",
                   .icon = Rect{545, 90, 576, 121},
                   .window = {155, 105, 485, 350},
                   .title = "EINSTELLUNGEN",
                   .saved = {150, 105, 485, 225},
                   .filled = {150, 226, 490, 355},
                   .range = {150, 105, 490, 360}});
  popup.onClose(showBalance);
  drawLayout(ui, settings);
  drawControlIcons(ui, kWindow.controls);
  popup.confine();
  SettingsWindow window{.ui = ui,
                        .settings = settings,
                        .settingsDirectory = settingsDirectory,
                        .defaultDataDirectory = defaultDataDirectory};
  {
    PointerHidden hidden(ui);
    drawLineCursor(ui, window.line, true);
  }
  runWindow(window, kWindow);

  // Blinking may have left the signal colour grey.
  if (settings.options[kBlinkingSignal] == 0) setSteadySignalColour(ui);
}

}  // namespace settings
