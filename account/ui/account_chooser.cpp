#include "account/ui/account_chooser.h"

#include <cstdio>

#include "fields/line_editor.h"
#include "files/dos_error.h"
#include "platform/cp437.h"
#include "records/amount_text.h"
#include "text/text.h"
#include "toolkit/draw.h"
#include "toolkit/events.h"
#include "toolkit/held_repeat.h"
#include "toolkit/icons.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/popup.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/scroll_list.h"
#include "toolkit/status_line.h"

namespace account {

using namespace toolkit;

namespace {

constexpr int kVisibleLines = 7;

class Chooser {
 public:
  explicit Chooser(Session& s) : s_(s) {}

  std::string run() {
    Popup popup(s_.ui, {.legend = "X   ",
                        .window = {100, 165, 420, 395},
                        .title = "LADEN",
                        .range = {100, 165, 420, 400},
                        .rangeAfter = {1, 1, 639, 479},
                        .hidePointer = false});  // the load command has hidden it
    bool unreadable = false;
    entries_ = readAccountList(s_, &unreadable);
    list_.size = static_cast<int>(entries_.size());
    drawPanel(s_.ui, kRaised, 0, 8, 110, 195, 370, 210, "KONTONUMMER  EIN      STAND +/-");
    drawPanel(s_.ui, kPressed, 3, 0, 110, 218, 370, 340);
    drawVScrollBar(s_.ui, 1, 9, 6, 385, 195, 410, 340);
    drawPanel(s_.ui, kPressed, 3, 0, 110, 370, 320, 385, "KONTONUMMER:            ");
    drawIcon(s_.ui, "LOAD", 340, 355);
    drawIcon(s_.ui, "OK", 380, 355);
    if (entries_.size() == 1 && !unreadable) showStatus(s_.ui, "KONTO.LST OHNE EINTRÄGE.."_cp);
    drawList();
    popup.confine();

    std::string result;
    while (result.empty()) result = handle(readEvent(s_.ui));
    if (result == kNewAccountEntry) {
      mouseHide(s_.ui);
      do {
        result = typeNumber();
      } while (result.empty() || result == kNewAccountEntry);
    }
    return result;
  }

 private:
  std::string typeNumber() {
    s_.ui.pc.graphics.moveTo(230, 374);
    return fields::editLine(s_.ui, 10, fields::FieldKind::Text, "");
  }

  // The result of an event, or the empty text to go on.
  std::string handle(EventCode code) {
    Ui& ui = s_.ui;
    const bool step = arrows_.due(code);
    switch (code) {
      case evEnter: return selectedNumber();
      case evEscape: return std::string(fields::kAbortMarker);
      case evUp: move(list_.lineUp()); return {};
      case evDown: move(list_.lineDown()); return {};
      case evClick:
        if (mouseInside(ui, 340, 355, 370, 385)) return selectedNumber();
        if (mouseInside(ui, 380, 355, 410, 385) || mouseInside(ui, 105, 170, 130, 190)) {
          return std::string(fields::kAbortMarker);
        }
        if (mouseInside(ui, 110, 370, 320, 385)) {
          std::string typed = [&] {
            PointerHidden hidden(ui);
            return typeNumber();
          }();
          if (!typed.empty() && typed != fields::kAbortMarker) return typed;
        }
        return {};
      case evButtonHeld:
        if (step && mouseInside(ui, 385, 190, 410, 220)) move(list_.lineUp());
        if (step && mouseInside(ui, 385, 320, 410, 340)) move(list_.lineDown());
        if (mouseInside(ui, 110, 218, 370, 337)) {
          const int line = std::max((mouseY(ui) - 210) / 16, 1);
          if (list_.shows(line) && line != list_.row) {
            list_.row = line;
            drawList();
          }
        }
        return {};
      default: return {};
    }
  }

  std::string selectedNumber() const { return entries_[static_cast<std::size_t>(list_.selected() - 1)].accountNumber; }

  void move(bool moved) {
    if (moved) drawList();
  }

  void drawList() {
    Ui& ui = s_.ui;
    PointerHidden hidden(ui);
    for (int k = 1; list_.shows(k); ++k) {
      const std::string line = chooserLine(entries_[static_cast<std::size_t>(list_.first + k - 1)]);
      if (k == list_.row) {
        fillRect(ui, 3, 120, 208 + 16 * k, 358, 220 + 16 * k);
        ui.pc.videoBios.writeString(15, 13 + k, line, 0x80 | 12);
      } else {
        ui.pc.videoBios.writeString(15, 13 + k, line, 3);
      }
    }
    drawVScrollThumb(ui, list_.thumbPercent(), 9, 6, 385, 195, 410, 340);
  }

  Session& s_;
  std::vector<AccountListEntry> entries_;
  ScrollList list_{.height = kVisibleLines};
  HeldRepeat arrows_{s_.ui};
};

}  // namespace

bool listsBefore(const AccountListEntry& a, const AccountListEntry& b) {
  for (std::size_t p = 0;; ++p) {
    const int ca = p < a.accountNumber.size() ? static_cast<std::uint8_t>(a.accountNumber[p]) : -1;
    const int cb = p < b.accountNumber.size() ? static_cast<std::uint8_t>(b.accountNumber[p]) : -1;
    if (ca != cb || p == 4) return ca < cb;
  }
}

void sortAccountList(std::vector<AccountListEntry>& e) {
  const std::size_t n = e.size();
  for (std::size_t i = 2; i <= n; ++i) {
    for (std::size_t j = n; j >= i; --j) {
      if (!listsBefore(e[j - 2], e[j - 1])) std::swap(e[j - 2], e[j - 1]);
    }
  }
}

std::string chooserLine(const AccountListEntry& entry) {
  std::string line(30, ' ');
  char number[16];
  fields::insertIntoLine(line, 1, entry.accountNumber);
  std::snprintf(number, sizeof number, "%4d", entry.count);
  fields::insertIntoLine(line, 13, number);
  fields::insertIntoLine(line, 18, records::amountTextWithin(entry.balance, 10));
  fields::insertIntoLine(line, 29, entry.sign);
  return line;
}

std::vector<AccountListEntry> readAccountList(Session& s, bool* unreadable) {
  bool failed = false;
  auto read = readAccountListFile(s.settings.dataPath, kChooserCapacity - 1, &failed);
  showStatus(s.ui, !read    ? std::string("DATEI KONTO.LST NICHT VORHANDEN..")
                   : failed ? files::dosErrorText()
                            : std::string("LESE DATEI: KONTO.LST.."));
  if (unreadable) *unreadable = failed;
  std::vector<AccountListEntry> entries = read ? std::move(*read) : std::vector<AccountListEntry>{};
  if (entries.size() > 1) sortAccountList(entries);
  entries.push_back({std::string(kNewAccountEntry), 0, 0, "+"});
  return entries;
}

std::string chooseAccount(Session& s) { return Chooser(s).run(); }

}  // namespace account
