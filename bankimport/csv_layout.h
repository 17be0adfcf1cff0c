// How the columns of a bank's CSV file are laid out: found from the names
// in its header row as German banks write them, or given by a small rules
// file for any other layout.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bankimport/bank_values.h"
#include "bankimport/statement.h"

namespace bankimport {

// A column: its number (1 = first) or its name in the header row.
struct CsvColumn {
  int number = 0;
  std::string name;
  bool given() const { return number > 0 || !name.empty(); }
};

struct CsvLayout {
  char separator = 0;                // 0: the most frequent of ";", "," and tab in the header
  int skipLines = 0;                 // lines before the header (or before the data without one)
  bool header = true;                // a header row names the columns
  char decimalMark = 0;              // 0: found from the amounts
  std::optional<DateForm> dateForm;  // none: DD.MM.YY(YY) or YYYY-MM-DD, found from each date
  bool reversedSign = false;         // a negative amount is a credit
  enum class Encoding { Detect, Utf8, Windows1252 } encoding = Encoding::Detect;
  CsvColumn date, valueDate, amount, purpose, counterparty, bookingText, currency, status, ownAccount;
  CsvColumn debitCredit;  // a column that marks debits, instead of the amount's sign
  std::string debitMark = "S";
  CsvColumn payee, payer;  // the counterparty in two columns: payee of a debit, payer of a credit
};

// The rules file: lines "key = value", "#" starts a comment. The keys are
// listed in the manual; a rules file needs at least "datum" and "betrag".
// Nothing and the line of the fault in error when it is not one.
std::optional<CsvLayout> parseCsvRules(std::string_view text, ReadError& error);

}  // namespace bankimport
