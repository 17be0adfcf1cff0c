/*
 * Lays out one card as the text lines of a sheet, payee on the left and payer on the right under
 * two headings. The shared report helpers supply the margin and the right alignment, and line
 * joins the parts of a row. Street, post box and town have no payer value, since the card holds
 * none.
 */
#include "fixcost/ui/card_sheet.h"

#include "platform/cp437.h"
#include "records/amount_text.h"
#include "reports/report_lines.h"

namespace fixcost {

namespace {

// Copies the views at once; some point into temporaries that last only until the calling
// expression ends.
std::string line(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view p : parts) out += p;
  return out;
}

}  // namespace

std::vector<std::string> cardSheetLines(const FixedCostCard& c, int number) {
  // The headings are padded by hand to fit the columns: 20 spaces and the 17 letters of the payee
  // heading give 37, the width of "NAME.....: " plus 26. A changed column width needs a changed
  // heading.
  const std::string_view m = reports::kMargin;
  return {
      line({m, "FIXKOSTEN ", reports::rightAligned(std::to_string(number), 3)}),
      "",
      line({m, "BUCHUNGSTEXT..: ", c.bookingText}),
      line({m, "VERTRAGSNUMMER: ", c.contractNumber}),
      "",
      "",
      line({m, "                    ZAHLUNGSEMPFÄNGER"_cp, m, "       ZAHLUNGSPFLICHTIGER"}),
      "",
      line({m, "NAME.....: ", reports::rightAligned(c.payeeName, 26), m, reports::rightAligned(c.payerName, 26)}),
      line({m, "STRASSE..: ", reports::rightAligned(c.payeeStreet, 26)}),
      line({m, "POSTFACH.: ", reports::rightAligned(c.payeePostBox, 26)}),
      line({m, "ORT......: ", reports::rightAligned(c.payeeTown, 26), m}),
      "",
      line({m, "BANK.....: ", reports::rightAligned(c.payeeBank, 26), m, reports::rightAligned(c.payerBank, 26)}),
      line({m, "BLZ......: ", reports::rightAligned(c.payeeBankCode, 26), m,
            reports::rightAligned(c.payerBankCode, 26)}),
      line({m, "KONTO....: ", reports::rightAligned(c.payeeAccount, 26), m, reports::rightAligned(c.payerAccount, 26)}),
      "",
      "",
      line({m, "VERTRAGSBEGINN: ", reports::rightAligned(c.firstPaymentDate, 12), m,
            " BETRAG..: ", records::amountText(c.amount, 9)}),
      line({m, "AUTOBUCHUNG...: ", reports::rightAligned(c.autoBooking, 12), m, " ZAHLBAR.: ", c.paymentsPerYear,
            " pro JAHR"}),
      "",
  };
}

}  // namespace fixcost
