#include "reports/ui/list_output.h"

#include <string>

#include "account/ui/booking_window.h"
#include "platform/cp437.h"
#include "reports/list_report.h"
#include "reports/print_job.h"
#include "text/date.h"
#include "toolkit/draw.h"
#include "toolkit/events.h"
#include "toolkit/held_repeat.h"
#include "toolkit/icons.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/popup.h"
#include "toolkit/question.h"
#include "toolkit/screen_save.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/scroll_list.h"
#include "toolkit/status_line.h"

namespace reports {

using namespace toolkit;

namespace {

constexpr Rect kListIcon{580, 290, 611, 321};
constexpr Rect kWindowRange{40, 170, 530, 430};
constexpr Rect kMarkAllButton{50, 380, 135, 395};
constexpr Rect kUnmarkAllButton{50, 400, 135, 415};
constexpr Rect kPrintIcon{440, 385, 470, 415};
constexpr Rect kOkIcon{480, 385, 510, 415};
constexpr Rect kCloseBox{45, 170, 70, 190};
constexpr Rect kEndIcon{265, 385, 295, 415};
constexpr Rect kStartIcon{145, 385, 175, 415};
constexpr Rect kTrack{490, 221, 520, 344};
constexpr ScrollList::Trough kTrough{220, 123, ScrollList::Trough::Names::FirstShown};
constexpr Rect kUpIcon{185, 385, 215, 415};
constexpr Rect kDownIcon{225, 385, 255, 415};
constexpr Rect kMarkColumn{50, 208, 70, 336};
constexpr Rect kTextArea{70, 208, 480, 336};
constexpr Rect kUpArrow{490, 200, 520, 215};
constexpr Rect kDownArrow{490, 350, 520, 365};
// The part of the booking window's scroll bar under the list's title bar,
// kept while the booking window is redrawn.
constexpr Rect kCoveredThumb{425, 170, 455, 190};

constexpr std::uint8_t kMarkSymbol = 254;

class ListWindow {
 public:
  ListWindow(account::Session& s, const settings::FilterSettings& filter, bool active, Selection selection)
      : s_(s), ui_(s.ui), filter_(filter), active_(active), selection_(std::move(selection)) {}

  void run(Popup& popup) {
    drawLayout();
    showStatus(ui_, active_ ? "LISTENAUSGABE: FILTER AN" : "LISTENAUSGABE: FILTER AUS");
    popup.confine();
    drawLines();
    for (leave_ = false; !leave_;) handle(readEvent(ui_));
  }

 private:
  void drawLayout() {
    drawPanel(ui_, kPressed, 3, 0, 50, 200, 480, 340);
    drawVScrollBar(ui_, 1, 9, 6, 490, 200, 520, 365);
    drawRaisedLabel(ui_, kMarkAllButton, "ALLE   ");
    drawPanel(ui_, kPressed, 0, 2, 115, 382, 125, 393);
    drawRaisedLabel(ui_, kUnmarkAllButton, "ALLE   ");
    drawPanel(ui_, kPressed, 0, 6, 115, 402, 125, 413);
    drawIcon(ui_, "NSTART", kStartIcon.x1, kStartIcon.y1);
    drawIcon(ui_, "NUP", kUpIcon.x1, kUpIcon.y1);
    drawIcon(ui_, "NDOWN", kDownIcon.x1, kDownIcon.y1);
    drawIcon(ui_, "NSTOP", kEndIcon.x1, kEndIcon.y1);
    drawIcon(ui_, "DRUCKER", kPrintIcon.x1, kPrintIcon.y1);
    drawIcon(ui_, "OK", kOkIcon.x1, kOkIcon.y1);
    drawRaisedLabel(ui_, {310, 380, 370, 395}, "SÄTZE"_cp);
    drawSunkenField(ui_, {375, 380, 430, 395}, std::to_string(selection_.size()));
    drawRaisedLabel(ui_, {310, 400, 370, 415}, "VON");
    drawSunkenField(ui_, {375, 400, 430, 415}, std::to_string(s_.account.count()));
    drawRaisedLabel(ui_, {270, 350, 370, 365}, "PER SALDO");
    drawSunkenField(ui_, {375, 350, 480, 365}, netTotalText(selection_));
  }

  void drawLines() {
    PointerHidden hidden(ui_);
    const int row = cursor_.row;
    fillRect(ui_, 3, 72, 192 + 16 * row, 471, 205 + 16 * row);
    platform::VideoBios& bios = ui_.pc.videoBios;
    for (int i = 1; i <= kListLines && (i == 1 || cursor_.shows(i)); ++i) {
      const account::Booking& b = entry(i);
      bios.setCursor(7, 12 + i);
      bios.teletype(kMarkSymbol, account::isMarkedCode(b.typeCode()) ? 2 : 14);
      bios.writeString(9, 12 + i, listLine(b), i == row ? 0xCC : 3);
    }
    drawVScrollThumb(ui_, cursor_.thumbPercent(), 9, 6, 490, 200, 520, 365);
  }

  // Entry first + line of the selection.
  const account::Booking& entry(int line) const {
    return *selection_[static_cast<std::size_t>(cursor_.first + line - 1)];
  }

  void move(bool moved) {
    if (moved) drawLines();
  }

  // Redraws the booking window without drawing over the list's title bar.
  template <typename Change>
  void changeBookingWindow(Change change) {
    saveRectToVideo(ui_, kCoveredThumb);
    change();
    restoreRectFromVideo(ui_, kCoveredThumb);
  }

  void toggleMarkOf(int line) {
    s_.account.findBooking(entry(line));
    changeBookingWindow([&] { account::toggleMark(s_); });
    drawLines();
  }

  void setAllMarks(bool marked) {
    {
      PointerHidden hidden(ui_);
      s_.account.setMarks(selection_, marked);
      changeBookingWindow([&] { account::showCurrentBooking(s_, false); });
      showStatus(ui_, marked ? "OK: ALLE EINTRÄGE MARKIERT"_cp : "OK: ALLE EINTRÄGE DE-MARKIERT"_cp);
    }
    drawLines();
  }

  void printList() {
    PointerHidden hidden(ui_);
    if (askYesNo(ui_, "LISTENDRUCK STARTEN") && !selection_.empty()) {
      const std::string today = fields::todayText(ui_.pc.today());
      printReport(ui_, listPrintLines(s_.account, selection_, filter_, active_, today), s_.settings.formFeed != 0);
    }
    mouseSetRange(ui_, kWindowRange);
  }

  void handle(EventCode code) {
    const bool step = arrows_.due(code);
    switch (code) {
      case evEnter: toggleMarkOf(cursor_.row); break;
      case evEscape: leave_ = true; break;
      case evUp: move(cursor_.lineUp()); break;
      case evDown: move(cursor_.lineDown()); break;
      case evPageUp: move(cursor_.pageUp()); break;
      case evPageDown: move(cursor_.pageDown()); break;
      case evHome: move(cursor_.toStart()); break;
      case evEnd: move(cursor_.toEnd()); break;
      case evPrint: printList(); break;
      case evClick: click(mouseX(ui_), mouseY(ui_)); break;
      case evButtonHeld: held(mouseX(ui_), mouseY(ui_), step); break;
      default: break;
    }
  }

  // Every control is tested against where the click was.
  void click(int x, int y) {
    if (kMarkAllButton.contains(x, y)) setAllMarks(true);
    if (kUnmarkAllButton.contains(x, y)) setAllMarks(false);
    if (kPrintIcon.contains(x, y)) printList();
    if (kOkIcon.contains(x, y) || kCloseBox.contains(x, y)) leave_ = true;
    if (kEndIcon.contains(x, y)) move(cursor_.toEnd());
    if (kStartIcon.contains(x, y)) move(cursor_.toStart());
    if (kTrack.contains(x, y)) move(cursor_.toTrough(y, kTrough));
    if (kUpIcon.contains(x, y)) move(cursor_.lineUp());
    if (kDownIcon.contains(x, y)) move(cursor_.lineDown());
    if (kMarkColumn.contains(x, y)) {
      if (const int r = listLineAt(y, cursor_.size)) {
        cursor_.row = r;
        toggleMarkOf(r);
      }
    }
  }

  // The pointer picks a line on every pass; the arrows step at the held pace.
  void held(int x, int y, bool step) {
    if (kTextArea.contains(x, y)) {
      const int r = listLineAt(y, cursor_.size);
      if (r != 0 && r != cursor_.row) {
        cursor_.row = r;
        drawLines();
      }
    }
    if (step && kUpArrow.contains(x, y)) move(cursor_.lineUp());
    if (step && kDownArrow.contains(x, y)) move(cursor_.lineDown());
  }

  account::Session& s_;
  Ui& ui_;
  const settings::FilterSettings& filter_;
  const bool active_;
  const Selection selection_;
  ScrollList cursor_{.size = static_cast<int>(selection_.size()), .height = kListLines};
  bool leave_ = false;
  HeldRepeat arrows_{ui_};
};

}  // namespace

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
      popup.onClose([&s] { account::showBookingThumb(s); });
      showStatus(ui, "BITTE WARTEN..");
      ListWindow(s, filter, filterActive, std::move(selection)).run(popup);
      return;
    }
  }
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
