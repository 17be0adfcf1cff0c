#include "reports/list_report.h"

#include <algorithm>
#include <cmath>

#include "platform/cp437.h"
#include "records/amount_text.h"
#include "reports/report_lines.h"
#include "text/text.h"

namespace reports {

namespace {

constexpr std::size_t kLineWidth = 50;
const std::string kRule41(41, '-');
const std::string kRule61(61, '-');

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
  std::string line(kLineWidth, ' ');
  fields::insertIntoLine(line, 1, fields::leftText(booking.date, 6));
  fields::insertIntoLine(line, 7, booking.date.size() > 8 ? booking.date.substr(8, 2) : std::string());
  fields::insertIntoLine(line, 10, booking.text);
  fields::insertIntoLine(line, 41, records::amountTextWithin(booking.amount));
  fields::insertIntoLine(line, 50, booking.sign);
  return line;
}

std::string netTotalText(const Selection& selection) {
  double credits = 0, debits = 0;
  for (const account::Booking* b : selection) (b->sign == "-" ? debits : credits) += b->amount;
  const double total = credits - debits;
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
    lines.push_back(margin("GEFUNDENE EINTRÄGE:"_cp) + rightAligned(std::to_string(selection.size()), 5) + " VON" +
                    rightAligned(std::to_string(account.count()), 5));
  } else {
    lines.push_back(margin("FILTER: NICHT AKTIV"));
  }
  lines.push_back("");
  lines.push_back(margin(kRule41) + "      SOLL     HABEN");
  lines.push_back(margin(kRule61));
  double debits = 0, credits = 0;
  const std::string blank(10, ' ');
  for (const account::Booking* b : selection) {
    const std::string amount = records::amountTextWithin(b->amount, 10);
    std::string line = margin(b->date) + rightAligned(b->text, 31);
    if (b->sign == "-") {
      line += amount + blank;
      debits += b->amount;
    } else {
      line += blank + amount;
      credits += b->amount;
    }
    lines.push_back(line);
  }
  lines.push_back("");
  lines.push_back(margin(kRule61));
  lines.push_back(margin(kRule41) + records::amountTextWithin(debits, 10) + records::amountTextWithin(credits, 10));
  lines.push_back("");
  lines.push_back(margin("Kontostand per ") + std::string(today) + ": " + records::amountText(account.balance(), 10));
  lines.push_back("");
  return lines;
}

}  // namespace reports
