/*
 * Lists the bookings that pass the filter in a popup and lets the user mark or print them. The
 * selection is built once on opening and stays fixed, while its entries refer to bookings whose
 * marks change under the open list. Keys and controls are tables that runWindow works through;
 * their commands move the ScrollList and redraw the lines when it reports a change. Marking goes
 * through the account, so it redraws the booking window behind the list as well as the lines.
 */
#include "reports/ui/list_output.h"

#include <string>

#include "account/ui/booking_window.h"
#include "platform/cp437.h"
#include "reports/list_report.h"
#include "reports/print_job.h"
#include "text/date.h"
#include "toolkit/draw.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/popup.h"
#include "toolkit/question.h"
#include "toolkit/screen_save.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/scroll_list.h"
#include "toolkit/status_line.h"
#include "toolkit/window.h"

namespace reports {

using namespace toolkit;

namespace {

constexpr Rect kListIcon{580, 290, 611, 321};
constexpr Rect kWindowRange{40, 170, 530, 430};
constexpr Rect kMarkAllButton{50, 380, 135, 395};
constexpr Rect kUnmarkAllButton{50, 400, 135, 415};
constexpr ScrollList::Trough kTrough{220, 123, ScrollList::Trough::Names::FirstShown};
// The part of the booking window's scroll bar under the list's title bar,
// kept while the booking window is redrawn.
constexpr Rect kCoveredThumb{425, 170, 455, 190};

constexpr std::uint8_t kMarkSymbol = 254;

struct ListWindow {
  Ui& ui;
  account::Session& session;
  const settings::FilterSettings& filter;
  const bool active;
  // Must stay declared before cursor: members are initialised in this order, and the cursor takes
  // its size from the selection.
  const Selection selection;
  ScrollList cursor{.size = static_cast<int>(selection.size()), .height = kListLines};
  bool closed = false;
};

void drawLayout(const ListWindow& w) {
  Ui& ui = w.ui;
  drawSunkenField(ui, {50, 200, 480, 340});
  drawVScrollBar(ui, 1, 9, kDesktop, {490, 200, 520, 365});
  // Both buttons carry the same word; the coloured patch set into each tells marking from
  // unmarking.
  drawRaisedLabel(ui, kMarkAllButton, "ALLE   ");
  drawPanel(ui, kPressed, kBlack, kGreen, {115, 382, 125, 393});
  drawRaisedLabel(ui, kUnmarkAllButton, "ALLE   ");
  drawPanel(ui, kPressed, kBlack, kDesktop, {115, 402, 125, 413});
  drawRaisedLabel(ui, {310, 380, 370, 395}, "SÄTZE"_cp);
  // This count and the net total below are drawn only here, which is enough because the selection
  // cannot change while the window is open.
  drawSunkenField(ui, {375, 380, 430, 395}, std::to_string(w.selection.size()));
  drawRaisedLabel(ui, {310, 400, 370, 415}, "VON");
  drawSunkenField(ui, {375, 400, 430, 415}, std::to_string(w.session.account.count()));
  drawRaisedLabel(ui, {270, 350, 370, 365}, "PER SALDO");
  drawSunkenField(ui, {375, 350, 480, 365}, netTotalText(w.selection));
}

// Entry first + line of the selection.
const account::Booking& entry(const ListWindow& w, int line) {
  return *w.selection[static_cast<std::size_t>(w.cursor.first + line - 1)];
}

void drawLines(const ListWindow& w) {
  PointerHidden hidden(w.ui);
  const int row = w.cursor.row;
  // The bar goes down before the text, which is written over it. Row 1 gives y 208 to 221,
  // matching text row 13 at 16 pixels a row.
  fillRect(w.ui, kFieldText, {72, 192 + 16 * row, 471, 205 + 16 * row});
  platform::VideoBios& bios = w.ui.pc.videoBios;
  for (int i = 1; i <= kListLines && (i == 1 || w.cursor.shows(i)); ++i) {
    const account::Booking& b = entry(w, i);
    bios.setCursor(7, 12 + i);
    bios.teletype(kMarkSymbol, account::isMarkedCode(b.typeCode()) ? 2 : 14);
    bios.writeString(9, 12 + i, listLine(b), i == row ? 0xCC : 3);
  }
  drawVScrollThumb(w.ui, w.cursor.thumbPercent(), 9, kDesktop, {490, 200, 520, 365});
}

// The ScrollList step is a template argument, so each instance is a plain function of the window
// that fits the key and control tables. A step that returns false, having changed nothing, costs
// no redraw.
template <bool (ScrollList::*Move)()>
void move(ListWindow& w) {
  if ((w.cursor.*Move)()) drawLines(w);
}

void toTrough(ListWindow& w) {
  if (w.cursor.toTrough(mouseY(w.ui), kTrough)) drawLines(w);
}

// Redraws the booking window without drawing over the list's title bar.
template <typename Change>
void changeBookingWindow(const ListWindow& w, Change change) {
  // The save must come before change runs and the restore after it: whatever change draws inside
  // this rectangle is replaced by the saved title bar part.
  saveRectToVideo(w.ui, kCoveredThumb);
  change();
  restoreRectFromVideo(w.ui, kCoveredThumb);
}

void toggleMarkOf(ListWindow& w, int line) {
  // toggleMark is given only the session, so the account has to be moved to the booking of this
  // line first. The booking window therefore follows the list to the booking just marked.
  w.session.account.findBooking(entry(w, line));
  changeBookingWindow(w, [&] { account::toggleMark(w.session); });
  drawLines(w);
}

void toggleMarkUnderCursor(ListWindow& w) { toggleMarkOf(w, w.cursor.row); }

template <bool Marked>
void setAllMarks(ListWindow& w) {
  {
    // The inner block ends the hiding before drawLines, which hides the pointer for itself.
    PointerHidden hidden(w.ui);
    // The whole selection is passed, not just the lines in view; bookings the filter left out are
    // not part of it.
    w.session.account.setMarks(w.selection, Marked);
    changeBookingWindow(w, [&] { account::showCurrentBooking(w.session, false); });
    showStatus(w.ui, Marked ? "OK: ALLE EINTRÄGE MARKIERT"_cp : "OK: ALLE EINTRÄGE DE-MARKIERT"_cp);
  }
  drawLines(w);
}

void printList(ListWindow& w) {
  PointerHidden hidden(w.ui);
  if (askYesNo(w.ui, "LISTENDRUCK STARTEN") && !w.selection.empty()) {
    const std::string today = fields::todayText(w.ui.pc.today());
    // The filter and its switch go along with the selection, so the printed list is made from the
    // same settings the window was opened with.
    printReport(w.ui, listPrintLines(w.session.account, w.selection, w.filter, w.active, today),
                w.session.settings.formFeed != 0);
  }
  // Set again whatever the answer was, so that the pointer is confined to this window once more
  // after the question.
  mouseSetRange(w.ui, kWindowRange);
}

// A click into the mark column toggles the mark of the line it hits.
void toggleMarkOfLineAt(ListWindow& w) {
  // Lines count from 1, so 0 means that the click hit none and nothing is toggled. The row is set
  // directly because toggleMarkOf redraws the lines in any case, and the bar then stands on the
  // marked line.
  if (const int r = listLineAt(mouseY(w.ui), w.cursor.size)) {
    w.cursor.row = r;
    toggleMarkOf(w, r);
  }
}

// The pointer held over the text picks the line under it.
void pickLineAt(ListWindow& w) {
  // This runs on every pass while the button is held, so the lines are redrawn only when pick
  // reports a change.
  if (w.cursor.pick(listLineAt(mouseY(w.ui), w.cursor.size))) drawLines(w);
}

const KeyCommand<ListWindow> kKeys[] = {
    {evEnter, toggleMarkUnderCursor},
    {evEscape, closeWindow<ListWindow>},
    {evUp, move<&ScrollList::lineUp>},
    {evDown, move<&ScrollList::lineDown>},
    {evPageUp, move<&ScrollList::pageUp>},
    {evPageDown, move<&ScrollList::pageDown>},
    {evHome, move<&ScrollList::toStart>},
    {evEnd, move<&ScrollList::toEnd>},
    {evPrint, printList},
};

// Clicks in this order; the pointer held: the text picks a line on every
// pass, the arrows step at the held pace.
const Control<ListWindow> kControls[] = {
    {.area = kMarkAllButton, .command = setAllMarks<true>},
    {.area = kUnmarkAllButton, .command = setAllMarks<false>},
    {.area = {440, 385, 470, 415}, .icon = "DRUCKER", .command = printList},
    {.area = {480, 385, 510, 415}, .icon = "OK", .command = closeWindow<ListWindow>},
    {.area = {45, 170, 70, 190}, .command = closeWindow<ListWindow>},
    {.area = {265, 385, 295, 415}, .icon = "NSTOP", .command = move<&ScrollList::toEnd>},
    {.area = {145, 385, 175, 415}, .icon = "NSTART", .command = move<&ScrollList::toStart>},
    {.area = {490, 221, 520, 344}, .command = toTrough},
    {.area = {185, 385, 215, 415}, .icon = "NUP", .command = move<&ScrollList::lineUp>},
    {.area = {225, 385, 255, 415}, .icon = "NDOWN", .command = move<&ScrollList::lineDown>},
    {.area = {50, 208, 70, 336}, .command = toggleMarkOfLineAt},
    {.area = {70, 208, 480, 336}, .command = pickLineAt, .whileHeld = true},
    {.area = {490, 200, 520, 215}, .command = move<&ScrollList::lineUp>, .whileHeld = true, .atHeldPace = true},
    {.area = {490, 350, 520, 365}, .command = move<&ScrollList::lineDown>, .whileHeld = true, .atHeldPace = true},
};

// Every control is tested against where the click was.
const WindowTable<ListWindow> kWindow{.keys = kKeys, .controls = kControls, .hits = HitMode::EveryArea};

}  // namespace

// Success returns from inside the two tests; both failures, fewer than two bookings and no match,
// fall through to the messages at the end. The filter is held by reference for as long as the
// window runs.
void listOutputWindow(account::Session& s, const settings::FilterSettings& filter, bool filterActive) {
  Ui& ui = s.ui;
  if (s.account.count() >= 2) {
    Selection selection = buildSelection(s.account, filter, filterActive);
    if (!selection.empty()) {
      Popup popup(ui, {.legend = "XP  ",
                       .icon = kListIcon,
                       .window = {40, 170, 530, 430},
                       .title = "LISTE",
                       .saved = {35, 170, 530, 225},
                       .filled = {35, 226, 530, 435},
                       .range = kWindowRange,
                       .rangeAfter = {1, 1, 639, 479}});
      // Marking may have made another booking current while the list covered part of the scroll
      // bar, so the thumb is drawn again on closing.
      popup.onClose([&s] { account::showBookingThumb(s); });
      showStatus(ui, "BITTE WARTEN..");
      ListWindow window{
          .ui = ui, .session = s, .filter = filter, .active = filterActive, .selection = std::move(selection)};
      drawLayout(window);
      drawControlIcons(ui, kWindow.controls);
      showStatus(ui, filterActive ? "LISTENAUSGABE: FILTER AN" : "LISTENAUSGABE: FILTER AUS");
      popup.confine();
      drawLines(window);
      runWindow(window, kWindow);
      return;
    }
  }
  // No popup exists on this path; the icon is shown pressed and the pointer hidden until the
  // function returns.
  PointerHidden hidden(ui);
  IconPressed pressed(ui, kListIcon.x1, kListIcon.y1);
  if (s.account.count() < 2) {
    showStatus(ui, "FEHLER: ZUWENIG DATEN..");
  } else {
    showStatus(ui, "BITTE WARTEN..");
    showStatus(ui, "FEHLER: KEINE ZUTREFFENDEN DATEN..");
  }
}

}  // namespace reports
