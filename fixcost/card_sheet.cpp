/*
 * Turns one card into the text lines of a sheet, margin included. column pads a value on its left
 * to a fixed width and line joins the pieces, so payee values end at one column and payer values
 * at another. The card is only read, and nothing is printed here.
 */
#include "fixcost/card_sheet.h"

#include "platform/cp437.h"
#include "records/amount_text.h"

namespace fixcost {

namespace {

constexpr std::string_view kMargin = "       ";

// The text right-aligned in width characters; a longer text in full.
std::string column(std::string_view text, std::size_t width) {
  // The comparison comes first because sizes are unsigned: 26 - 30 would wrap to a huge count.
  // "NEIN" in width 12 gets 8 spaces.
  return std::string(width > text.size() ? width - text.size() : 0, ' ') + std::string(text);
}

// The views may point into temporaries from column, which live until the full expression in
// cardSheetLines ends; by then the text is copied.
std::string line(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view p : parts) out += p;
  return out;
}

}  // namespace

std::vector<std::string> cardSheetLines(const FixedCostCard& c, int number) {
  const std::string m(kMargin);
  return {
      line({m, "FIXKOSTEN ", column(std::to_string(number), 3)}),
      "",
      line({m, "BUCHUNGSTEXT..: ", c.bookingText}),
      line({m, "VERTRAGSNUMMER: ", c.contractNumber}),
      "",
      "",
      line({m, "                    ZAHLUNGSEMPFÄNGER"_cp, m, "       ZAHLUNGSPFLICHTIGER"}),
      "",
      line({m, "NAME.....: ", column(c.payeeName, 26), m, column(c.payerName, 26)}),
      line({m, "STRASSE..: ", column(c.payeeStreet, 26)}),
      line({m, "POSTFACH.: ", column(c.payeePostBox, 26)}),
      line({m, "ORT......: ", column(c.payeeTown, 26), m}),
      "",
      line({m, "BANK.....: ", column(c.payeeBank, 26), m, column(c.payerBank, 26)}),
      line({m, "BLZ......: ", column(c.payeeBankCode, 26), m, column(c.payerBankCode, 26)}),
      line({m, "KONTO....: ", column(c.payeeAccount, 26), m, column(c.payerAccount, 26)}),
      "",
      "",
      line({m, "VERTRAGSBEGINN: ", column(c.firstPaymentDate, 12), m, " BETRAG..: ", records::amountText(c.amount, 9)}),
      line({m, "AUTOBUCHUNG...: ", column(c.autoBooking, 12), m, " ZAHLBAR.: ", c.paymentsPerYear, " pro JAHR"}),
      "",
  };
}

}  // namespace fixcost
