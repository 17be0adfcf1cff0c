/*
 * Shows the saved accounts in a scrolling window and returns the number the user picks or types.
 * The list file is read, sorted and closed off with the entry for a new account before the window
 * is built. Key and mouse tables lead to small commands that move the selection or call finish,
 * and the window runs until finish has stored a result that isn't empty. Picking the new-account
 * entry leads on to typing a number. The abort marker passes through as an ordinary result for the
 * caller to test.
 */
#include "account/ui/account_chooser.h"

#include <cstdio>

#include "fields/line_editor.h"
#include "files/dos_error.h"
#include "platform/cp437.h"
#include "records/amount_text.h"
#include "text/text.h"
#include "toolkit/draw.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/popup.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/scroll_list.h"
#include "toolkit/status_line.h"
#include "toolkit/window.h"

namespace account {

using namespace toolkit;

namespace {

constexpr int kVisibleLines = 7;

struct ChooserWindow {
  Ui& ui;
  std::vector<AccountListEntry> entries;
  // The size is taken from entries, which must therefore be declared before list. It is counted
  // once, so entries must not grow or shrink while the window is open.
  ScrollList list{.size = static_cast<int>(entries.size()), .height = kVisibleLines};
  std::string result;
  bool closed = false;
};

std::string typeNumber(Ui& ui) {
  ui.pc.graphics.moveTo(230, 374);
  return fields::editLine(ui, 10, fields::FieldKind::Text, "");
}

void drawList(const ChooserWindow& w) {
  Ui& ui = w.ui;
  PointerHidden hidden(ui);
  for (int k = 1; w.list.shows(k); ++k) {
    // Rows count from 1 and the vector from 0: with first = 3, row 2 shows index 4.
    const std::string line = chooserLine(w.entries[static_cast<std::size_t>(w.list.first + k - 1)]);
    if (k == w.list.row) {
      fillRect(ui, kFieldText, {120, 208 + 16 * k, 358, 220 + 16 * k});
      ui.pc.videoBios.writeString(15, 13 + k, line, 0x80 | 12);
    } else {
      ui.pc.videoBios.writeString(15, 13 + k, line, 3);
    }
  }
  drawVScrollThumb(ui, w.list.thumbPercent(), 9, kDesktop, {385, 195, 410, 340});
}

// An empty result keeps the window open.
void finish(ChooserWindow& w, std::string result) {
  w.result = std::move(result);
  w.closed = !w.result.empty();
}

// selected() counts from 1, hence the subtraction. The list is never empty, because
// readAccountList always adds the new-account entry.
void chooseSelected(ChooserWindow& w) {
  finish(w, w.entries[static_cast<std::size_t>(w.list.selected() - 1)].accountNumber);
}

void cancel(ChooserWindow& w) { finish(w, std::string(fields::kAbortMarker)); }

// Aborting the input or leaving it empty returns to the open window. The inner block ends the
// hiding of the pointer before the result is handled.
void typeIntoField(ChooserWindow& w) {
  std::string typed = [&] {
    PointerHidden hidden(w.ui);
    return typeNumber(w.ui);
  }();
  if (typed != fields::kAbortMarker) finish(w, std::move(typed));
}

// The list movement is a template argument, so that each instance is a plain function that fits
// the key and control tables. The list is drawn again only when the movement reports a change.
template <bool (ScrollList::*Move)()>
void move(ChooserWindow& w) {
  if ((w.list.*Move)()) drawList(w);
}

// The pointer held over the list picks the line under it.
void pickLineAt(ChooserWindow& w) {
  if (w.list.pick(std::max((mouseY(w.ui) - 210) / 16, 1))) drawList(w);
}

const KeyCommand<ChooserWindow> kKeys[] = {
    {evEnter, chooseSelected},
    {evEscape, cancel},
    {evUp, move<&ScrollList::lineUp>},
    {evDown, move<&ScrollList::lineDown>},
};

// The rectangles repeat positions that chooseAccount draws at, such as the number field, so both
// must be moved together.
const Control<ChooserWindow> kControls[] = {
    {.area = {340, 355, 370, 385}, .icon = "LOAD", .command = chooseSelected},
    {.area = {380, 355, 410, 385}, .icon = "OK", .command = cancel},
    {.area = {105, 170, 130, 190}, .command = cancel},
    {.area = {110, 370, 320, 385}, .command = typeIntoField},
    {.area = {385, 190, 410, 220}, .command = move<&ScrollList::lineUp>, .whileHeld = true, .atHeldPace = true},
    {.area = {385, 320, 410, 340}, .command = move<&ScrollList::lineDown>, .whileHeld = true, .atHeldPace = true},
    {.area = {110, 218, 370, 337}, .command = pickLineAt, .whileHeld = true},
};

const WindowTable<ChooserWindow> kWindow{.keys = kKeys, .controls = kControls};

}  // namespace

// Bytes are compared unsigned, and a number that has ended yields -1, below any character: "12"
// comes before "123". Numbers equal in their first five characters give false in both directions.
bool listsBefore(const AccountListEntry& a, const AccountListEntry& b) {
  for (std::size_t p = 0;; ++p) {
    const int ca = p < a.accountNumber.size() ? static_cast<std::uint8_t>(a.accountNumber[p]) : -1;
    const int cb = p < b.accountNumber.size() ? static_cast<std::uint8_t>(b.accountNumber[p]) : -1;
    if (ca != cb || p == 4) return ca < cb;
  }
}

// Each pass carries the lowest remaining entry to position i - 1. Entries that compare equal are
// swapped too, so file order isn't kept: 123456 and 123457 alone in the list change places.
void sortAccountList(std::vector<AccountListEntry>& e) {
  const std::size_t n = e.size();
  for (std::size_t i = 2; i <= n; ++i) {
    for (std::size_t j = n; j >= i; --j) {
      if (!listsBefore(e[j - 2], e[j - 1])) std::swap(e[j - 2], e[j - 1]);
    }
  }
}

// Columns count from 1: number at 1, count at 13, balance at 18, sign at 29. "%4d" pads but
// doesn't cut, so a count of five digits reaches column 17, just before the balance.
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
  // One place fewer than the capacity is read, which leaves room for the new-account entry.
  auto read = readAccountListFile(s.settings.dataPath, kChooserCapacity - 1, &failed);
  showStatus(s.ui, !read    ? std::string("DATEI KONTO.LST NICHT VORHANDEN..")
                   : failed ? files::dosErrorText()
                            : std::string("LESE DATEI: KONTO.LST.."));
  if (unreadable) *unreadable = failed;
  std::vector<AccountListEntry> entries = read ? std::move(*read) : std::vector<AccountListEntry>{};
  if (entries.size() > 1) sortAccountList(entries);
  // Added after the sort so that it stays last, and also when the list is missing or unreadable,
  // so there is something to select.
  entries.push_back({std::string(kNewAccountEntry), 0, 0, "+"});
  return entries;
}

std::string chooseAccount(Session& s) {
  Ui& ui = s.ui;
  Popup popup(ui, {.legend = "X   ",
                   .window = {100, 165, 420, 395},
                   .title = "LADEN",
                   .range = {100, 165, 420, 400},
                   .rangeAfter = {1, 1, 639, 479},
                   .hidePointer = false});  // the load command has hidden it
  bool unreadable = false;
  ChooserWindow window{.ui = ui, .entries = readAccountList(s, &unreadable)};
  drawRaisedLabel(ui, {110, 195, 370, 210}, "KONTONUMMER  EIN      STAND +/-");
  drawSunkenField(ui, {110, 218, 370, 340});
  drawVScrollBar(ui, 1, 9, kDesktop, {385, 195, 410, 340});
  drawSunkenField(ui, {110, 370, 320, 385}, "KONTONUMMER:            ");
  drawControlIcons(ui, kWindow.controls);
  // A single entry means that no account was read. The second test keeps the DOS error text of an
  // unreadable list on the screen.
  if (window.entries.size() == 1 && !unreadable) showStatus(ui, "KONTO.LST OHNE EINTRÄGE.."_cp);
  drawList(window);
  popup.confine();

  runWindow(window, kWindow);
  std::string result = std::move(window.result);
  if (result == kNewAccountEntry) {
    mouseHide(ui);
    // Asks again after an empty input or the new-account text itself, since neither can name an
    // account. The abort marker ends the loop and is returned.
    do {
      result = typeNumber(ui);
    } while (result.empty() || result == kNewAccountEntry);
  }
  return result;
}

}  // namespace account
