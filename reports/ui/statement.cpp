/*
 * Shows the account ten bookings at a time between an opening and a closing balance line, and
 * prints from the booking on top. The window's state is little more than the number of its first
 * booking: the paging commands work out a new one and show redraws the whole page from it. Each
 * page starts from the sums pageStart delivers and carries them on row by row, so the closing line
 * needs no second walk. Screen columns come from the shared column table, where an empty heading
 * keeps a column off the screen.
 */
#include "reports/ui/statement.h"

#include <algorithm>
#include <string>

#include "platform/cp437.h"
#include "records/amount_text.h"
#include "reports/print_job.h"
#include "reports/report_lines.h"
#include "reports/statement_columns.h"
#include "text/date.h"
#include "toolkit/draw.h"
#include "toolkit/events.h"
#include "toolkit/icons.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/popup.h"
#include "toolkit/question.h"
#include "toolkit/status_line.h"
#include "toolkit/window.h"

namespace reports {

using namespace toolkit;

namespace {

constexpr Rect kWindow{10, 90, 520, 350};
constexpr std::string_view kLineTemplate = "KONTOSTAND VOM              BUCHUNG NR           DM 000000.00";
constexpr int kRowsPerPage = 10;
// A balance stands in its column, also in the opening and the closing line,
// and may take a tenth character up to the row area's edge at x 515.
constexpr const StatementScreenColumn& kBalance = statementColumn(StatementField::Balance).screen;
// A character is 8 pixels wide and room is the largest number of them, so this is the last pixel a
// balance can reach.
constexpr int kBalanceRight = kBalance.x + 8 * kBalance.room - 1;

// The gaps of the opening (y 124) and closing (y 284) line.
void clearLineValues(Ui& ui, int y) {
  // Wide enough for a date: ten characters of 8 pixels written at x 146 end at 225.
  fillRect(ui, kPanelFace, {143, y, 226, y + 6});
  fillRect(ui, kPanelFace, {335, y, 373, y + 6});
  fillRect(ui, kPanelFace, {430, y, kBalanceRight, y + 6});
}

// The cell in its column at row y: texts in colour 0, amounts in the
// signal colour when they are a debit or below zero.
void drawCell(Ui& ui, const StatementScreenColumn& column, const Cell& cell, int y) {
  switch (cell.kind) {
    case Cell::Kind::Empty:
    case Cell::Kind::Rule: break;
    case Cell::Kind::Text:
    case Cell::Kind::Date: writeText(ui, kBlack, column.x, y, cell.text); break;
    case Cell::Kind::Number: writeText(ui, kBlack, column.x, y, std::to_string(cell.number)); break;
    case Cell::Kind::Amount:
    case Cell::Kind::Signed:
      // The amount is shortened to the column's width and room by amountTextWithin; the colour
      // carries the direction, as the legend SOLL and HABEN explains.
      writeText(ui, cell.below ? kRed : kBlack, column.x, y,
                records::amountTextWithin(cell.amount, column.width, column.room));
      break;
  }
}

// Going through drawCell gives the opening and closing balance the same position, width and colour
// rule as the balances in the rows.
void drawBalance(Ui& ui, double balance, int y) { drawCell(ui, kBalance, balanceCell(balance), y); }

void drawLayout(Ui& ui, const account::Account& account) {
  fillRect(ui, kLight, {15, 135, 515, 345});
  fillRect(ui, kPanelFace, {15, 120, 515, 135});
  fillRect(ui, kPanelFace, {15, 280, 515, 295});
  for (const StatementColumn& c : kStatementColumns) {
    if (!c.screen.heading.empty()) drawRaisedLabel(ui, {c.screen.left, 150, c.screen.right, 165}, c.screen.heading);
  }
  // The zeros in the template are placeholders. They remain in view for an empty account, because
  // drawStatementPage then returns before clearing the gaps.
  writeText(ui, kLight, 20, 124, kLineTemplate);
  writeText(ui, kLight, 20, 284, kLineTemplate);
  fillRect(ui, kRed, {20, 308, 35, 316});
  writeText(ui, kBlack, 40, 310, "SOLL");
  fillRect(ui, kBlack, {20, 318, 35, 326});
  writeText(ui, kBlack, 40, 320, "HABEN");
  writeText(ui, kBlack, 20, 334, account.number);
}

// The first booking of the last page.
int lastPageStart(int count) { return std::max(1, count - (kRowsPerPage - 1)); }

struct StatementWindow {
  Ui& ui;
  account::Session& s;
  const CalculatorStep& openCalculator;
  int first = 1;  // the booking in the first row
  bool closed = false;
};

void show(StatementWindow& w, int first) {
  w.first = first;
  drawStatementPage(w.ui, w.s.account, w.first);
}

// Stops at booking 1: a page back from 5 would be -5 and becomes 1. On the first page nothing is
// redrawn.
template <int n>
void back(StatementWindow& w) {
  if (w.first >= 2) show(w, std::max(1, w.first - n));
}

// Stops at the start of the last full page: with 25 bookings a page on from 12 gives 16, not 22.
// With ten bookings or fewer, last is at most 1 and the window stays put.
template <int n>
void forward(StatementWindow& w) {
  const int last = w.s.account.count() - (kRowsPerPage - 1);
  if (w.first < last) show(w, std::min(w.first + n, last));
}

void print(StatementWindow& w) { printStatement(w.s, w.first); }

void calculator(StatementWindow& w) {
  w.openCalculator(20, 220);
  // The pointer is confined to the statement again once the calculator has returned.
  mouseSetRange(w.ui, kWindow);
}

const KeyCommand<StatementWindow> kKeys[] = {
    {evEscape, closeWindow<StatementWindow>},
    {evUp, back<1>},
    {evDown, forward<1>},
    {evPageUp, back<kRowsPerPage>},
    {evPageDown, forward<kRowsPerPage>},
    {evHome, [](StatementWindow& w) { show(w, 1); }},
    {evEnd, [](StatementWindow& w) { show(w, lastPageStart(w.s.account.count())); }},
    {evPrint, print},
    {evCalculator, calculator},
};

const Control<StatementWindow> kControls[] = {
    {.area = {440, 308, 470, 338}, .icon = "DRUCKER", .command = print},
    {.area = {280, 308, 310, 338}, .icon = "NUP", .command = back<1>},
    {.area = {240, 308, 270, 338}, .icon = "NPGUP", .command = back<kRowsPerPage>},
    {.area = {320, 308, 350, 338}, .icon = "NDOWN", .command = forward<1>},
    {.area = {360, 308, 390, 338}, .icon = "NPGDN", .command = forward<kRowsPerPage>},
    {.area = {480, 308, 510, 338}, .icon = "OK", .command = closeWindow<StatementWindow>},
    {.area = {15, 90, 40, 110}, .command = closeWindow<StatementWindow>},
    {.area = {400, 308, 430, 338}, .icon = "TRECH", .command = calculator},
};

// Every control is tested, in this order.
const WindowTable<StatementWindow> kStatementWindow{.keys = kKeys, .controls = kControls, .hits = HitMode::EveryArea};

}  // namespace

void drawStatementPage(Ui& ui, const account::Account& account, int first) {
  const auto& bookings = account.bookings();
  if (bookings.empty()) return;
  PointerHidden hidden(ui);
  // Covers all ten rows, the last of which is written at y 265, so a shorter page leaves nothing
  // of the one before.
  fillRect(ui, kLight, {19, 174, kBalanceRight, 272});
  clearLineValues(ui, 124);
  clearLineValues(ui, 284);

  // The sums cover everything before booking first, which is why the opening line names position
  // first - 1.
  PageStart start = pageStart(account, first, "ERÖFFNUNG"_cp);
  BalanceSums& sums = start.sums;
  auto it = start.booking;
  writeText(ui, kBlack, 146, 124, start.date);
  writeText(ui, kBlack, 340, 124, positionText(first - 1));
  drawBalance(ui, sums.balance(), 124);

  int shown = 0;
  std::string lastDate;
  for (; shown < kRowsPerPage && it != bookings.end(); ++shown, ++it) {
    // Added before the row is built, so the balance in a row already includes its own booking.
    sums.addRow(*it);
    const StatementRow row{first + shown, *it, sums.balance()};
    for (const StatementColumn& c : kStatementColumns) {
      if (!c.screen.heading.empty()) drawCell(ui, c.screen, statementCell(c.field, row), 175 + 10 * shown);
    }
    lastDate = it->date;
  }
  drawBalance(ui, sums.balance(), 284);
  writeText(ui, kBlack, 146, 284, lastDate);
  // The position of the last row drawn: a page from 16 with ten rows closes at 25.
  writeText(ui, kBlack, 340, 284, positionText(first + shown - 1));
}

// The question comes up even for an empty account, but then nothing is printed. The inner block
// brings the pointer back before the pause.
void printStatement(account::Session& s, int first) {
  {
    PointerHidden hidden(s.ui);
    if (askYesNo(s.ui, "KONTOAUSZUG DRUCKEN") && s.account.count() > 0) {
      printReport(s.ui, statementLines(s.account, first, fields::todayText(s.ui.pc.today())), s.settings.formFeed != 0);
    }
    mouseSetRange(s.ui, kWindow);
  }
  pause(s.ui, 50);
}

void statementWindow(account::Session& s, const CalculatorStep& openCalculator) {
  Ui& ui = s.ui;
  Popup popup(ui, {.legend = "PR  ",
                   .icon = Rect{580, 220, 611, 251},
                   .window = kWindow,
                   .title = "AUSZUG",
                   .rangeAfter = {1, 1, 639, 479}});
  drawLayout(ui, s.account);
  drawControlIcons(ui, kStatementWindow.controls);
  // first has to be set before the first drawing, since both that drawing and the later paging
  // start from it.
  StatementWindow window{.ui = ui, .s = s, .openCalculator = openCalculator, .first = lastPageStart(s.account.count())};
  popup.confine();
  drawStatementPage(ui, s.account, window.first);
  runWindow(window, kStatementWindow);
}

}  // namespace reports
