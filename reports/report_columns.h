// The columns of a report. A report's table has a row per column, naming
// the field it shows and how the window, the printout and the export show
// it; its heading line, its rules and its lines are built from the table,
// so a new column is a new row.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace reports {

// What a column shows of one booking. Texts refer to the booking.
struct Cell {
  enum class Kind {
    Empty,   // nothing (the debit column of a credit)
    Text,    // a text as it is
    Date,    // a stored date DD.MM.YYYY
    Number,  // a whole number
    Amount,  // an amount, in the signal colour when below is set
    Signed,  // a balance: its size, and below zero when below is set
    Rule,    // the column's heading fill over its width (a totals line)
  };
  Kind kind = Kind::Empty;
  std::string_view text;
  long number = 0;
  double amount = 0;  // Amount and Signed: as shown, without the sign
  bool below = false;

  // The amount with its sign, as a number for other programs.
  double signedAmount() const { return below ? -amount : amount; }
};

enum class Align {
  Left,   // blanks after the text up to the width
  Right,  // blanks before the text up to the width
  AsIs,   // the text alone, for a field of fixed width (a date)
};

// A column of a line of text: a printed line or a line of the screen.
struct TextColumn {
  std::size_t width = 0;  // 0: the column is not in the line
  std::string_view heading;
  Align align = Align::Right;
  char headingFill = ' ';  // what fills the rest of the heading line's column
  std::size_t gap = 0;     // blanks before the column, also when its text is wider
};

// Appends the cell as the column shows it: the gap, then its text aligned
// in the width (a wider text stays whole). An amount that does not fit shows
// as stars; a balance takes " +" or " -" in the last two characters.
void appendCell(std::string& out, const TextColumn& column, const Cell& cell);

// The lines of a table whose rows have the TextColumn member column.
template <class Row>
std::size_t lineWidth(std::span<const Row> table, TextColumn Row::*column) {
  std::size_t width = 0;
  for (const Row& row : table) width += (row.*column).width > 0 ? (row.*column).gap + (row.*column).width : 0;
  return width;
}

// Appends one line: cellOf(row) in every column of the line.
template <class Row, class CellOf>
void appendColumns(std::string& out, std::span<const Row> table, TextColumn Row::*column, CellOf cellOf) {
  for (const Row& row : table) {
    if ((row.*column).width > 0) appendCell(out, row.*column, cellOf(row));
  }
}

// The heading line: each heading aligned in its column, the rest of the
// column filled with its heading fill.
template <class Row>
std::string headingLine(std::span<const Row> table, TextColumn Row::*column) {
  std::string line;
  for (const Row& row : table) {
    const TextColumn& c = row.*column;
    if (c.width == 0) continue;
    const std::size_t fill = c.heading.size() < c.width ? c.width - c.heading.size() : 0;
    line.append(c.gap, ' ');
    if (c.align == Align::Right) line.append(fill, c.headingFill);
    line.append(c.heading);
    if (c.align != Align::Right) line.append(fill, c.headingFill);
  }
  return line;
}

}  // namespace reports
