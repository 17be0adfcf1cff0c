/*
 * Builds the list of bookings for screen and printer. buildSelection picks the bookings that match
 * the filter, and the net total and the printed list are computed from that Selection. Screen and
 * print lines take their cells from the same listCell and differ in the layout member given to
 * appendColumns. A Selection holds pointers to the account's bookings, so it must be built again
 * once these are moved or removed.
 */
#include "reports/list_report.h"

#include <algorithm>
#include <cmath>

#include "platform/cp437.h"
#include "records/amount_text.h"
#include "reports/list_columns.h"
#include "reports/report_lines.h"

namespace reports {

namespace {

// Used only to reserve storage; a longer line would still be built in full.
constexpr std::size_t kLineWidth = 50;

std::string margin(std::string_view text) { return std::string(kMargin) + std::string(text); }

}  // namespace

Selection buildSelection(const account::Account& account, const settings::FilterSettings& filter, bool active) {
  Selection selection;
  for (const account::Booking& b : account.bookings()) {
    if (settings::bookingMatchesFilter(filter, active, b)) selection.push_back(&b);
  }
  return selection;
}

std::string listLine(const account::Booking& booking) {
  std::string line;
  line.reserve(kLineWidth);
  appendColumns(line, kListColumns, &ListColumn::screen,
                [&booking](const ListColumn& c) { return listCell(c.field, booking); });
  return line;
}

std::string netTotalText(const Selection& selection) {
  double credits = 0, debits = 0;
  // The conditional yields the variable itself, so += adds to one of the two sums.
  for (const account::Booking* b : selection) (b->sign == "-" ? debits : credits) += b->amount;
  const double total = credits - debits;
  // The number is shown without its sign, which balanceSignText expresses: credits of 100 and
  // debits of 150.5 give "    50.50" and then the sign text for -50.5.
  return records::amountTextWithin(std::fabs(total)) + balanceSignText(total);
}

int listLineAt(int y, int size) {
  const int r = std::max((y - 192) / 16, 1);
  return r <= kListLines && r <= size ? r : 0;
}

std::vector<std::string> listPrintLines(const account::Account& account, const Selection& selection,
                                        const settings::FilterSettings& filter, bool active, std::string_view today) {
  std::vector<std::string> lines = {""};
  lines.push_back(margin("LISTENDRUCK FÜR KONTO "_cp) + account.number + "  -  AUSDRUCK VOM " + std::string(today));
  lines.push_back("");
  if (active) {
    lines.push_back(margin("FILTER: AKTIV       SUCHTEXT = ") + filter.searchText);
    lines.push_back(margin("                   DATUM VON = ") + filter.dateFrom);
    lines.push_back(margin("                   DATUM BIS = ") + filter.dateTo);
    lines.push_back(margin("                  BETRAG VON = ") + records::amountText(filter.amountFrom, 10));
    lines.push_back(margin("                  BETRAG BIS = ") + records::amountText(filter.amountTo, 10));
    lines.push_back("");
    // The number of selected bookings, against that of the whole account.
    lines.push_back(margin("GEFUNDENE EINTRÄGE:"_cp) + rightAligned(std::to_string(selection.size()), 5) + " VON" +
                    rightAligned(std::to_string(account.count()), 5));
  } else {
    lines.push_back(margin("FILTER: NICHT AKTIV"));
  }
  lines.push_back("");
  const std::string rule = margin(std::string(lineWidth(kListColumns, &ListColumn::print), '-'));
  lines.push_back(margin(headingLine(kListColumns, &ListColumn::print)));
  lines.push_back(rule);
  // The two sums grow inside the callback below while the lines are built, so they are right only
  // as long as appendColumns asks for the cell of each column once per line.
  Cell debits{.kind = Cell::Kind::Amount}, credits{.kind = Cell::Kind::Amount};
  for (const account::Booking* b : selection) {
    std::string line(kMargin);
    appendColumns(line, kListColumns, &ListColumn::print, [b, &debits, &credits](const ListColumn& c) {
      const Cell cell = listCell(c.field, *b);
      if (c.field == ListField::Debit) debits.amount += cell.amount;
      if (c.field == ListField::Credit) credits.amount += cell.amount;
      return cell;
    });
    lines.push_back(std::move(line));
  }
  lines.push_back("");
  lines.push_back(rule);
  // The sums under their columns, the other columns ruled.
  std::string totals(kMargin);
  // The same columns as above, so that the sums line up under their amounts.
  appendColumns(totals, kListColumns, &ListColumn::print, [&](const ListColumn& c) {
    if (c.field == ListField::Debit) return debits;
    if (c.field == ListField::Credit) return credits;
    return Cell{.kind = Cell::Kind::Rule};
  });
  lines.push_back(std::move(totals));
  lines.push_back("");
  // This is the balance of the whole account, not of the selection, so with an active filter it
  // need not equal the difference of the two sums.
  lines.push_back(margin("Kontostand per ") + std::string(today) + ": " + records::amountText(account.balance(), 10));
  lines.push_back("");
  return lines;
}

}  // namespace reports
