/*
 * Turns a cell into text by its kind and pads it to its column, appending to the caller's string
 * so that a line grows column by column.
 */
#include "reports/report_columns.h"

#include <array>
#include <charconv>

#include "records/amount_text.h"

namespace reports {

namespace {

void appendAligned(std::string& out, const TextColumn& column, std::string_view text) {
  // The subtraction is unsigned, so it runs only for a text shorter than the column; a wider text
  // gets no fill and pushes later columns right.
  const std::size_t fill = column.align != Align::AsIs && text.size() < column.width ? column.width - text.size() : 0;
  const std::size_t before = column.gap + (column.align == Align::Right ? fill : 0);
  if (before > 0) out.append(before, ' ');
  out.append(text);
  if (column.align == Align::Left && fill > 0) out.append(fill, ' ');
}

}  // namespace

void appendCell(std::string& out, const TextColumn& column, const Cell& cell) {
  const int width = static_cast<int>(column.width);
  switch (cell.kind) {
    case Cell::Kind::Empty: appendAligned(out, column, {}); break;
    case Cell::Kind::Text:
    case Cell::Kind::Date: appendAligned(out, column, cell.text); break;
    case Cell::Kind::Number: {
      // Enough for any 64-bit long, which takes at most 20 characters with its sign.
      std::array<char, 24> digits;
      const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), cell.number).ptr;
      appendAligned(out, column, {digits.data(), static_cast<std::size_t>(end - digits.data())});
      break;
    }
    case Cell::Kind::Amount: appendAligned(out, column, records::amountTextWithin(cell.amount, width)); break;
    // The sign takes two characters of the width: a column of 12 leaves 10 for the amount.
    case Cell::Kind::Signed:
      appendAligned(out, column, records::amountTextWithin(cell.amount, width - 2) + (cell.below ? " -" : " +"));
      break;
    case Cell::Kind::Rule: appendAligned(out, column, std::string(column.width, column.headingFill)); break;
  }
}

}  // namespace reports
