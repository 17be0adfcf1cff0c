// The account statement: the loaded account's bookings ten at a time with
// the running balance, paged by keys and icons, and the page printed.
#pragma once

#include <functional>

#include "account/ui/session.h"

namespace reports {

// Opens the calculator with its top-left corner at (x, y).
using CalculatorStep = std::function<void(int x, int y)>;

// Opens the window on the last page, runs it until it is left and closes it.
void statementWindow(account::Session& s, const CalculatorStep& openCalculator);

// The ten rows, the opening and the closing line of the page that starts at
// booking first (1-based); nothing for an empty account.
void drawStatementPage(toolkit::Ui& ui, const account::Account& account, int first);

// Asks and prints the page that starts at booking first.
void printStatement(account::Session& s, int first);

}  // namespace reports
