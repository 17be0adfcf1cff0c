// A line of columns: each cell aligned in its column, the heading line and
// the line's width from the same table.
#include "reports/report_columns.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using reports::Align;
using reports::Cell;
using reports::TextColumn;

struct Row {
  TextColumn line;
};

// Each column gives its width, heading, alignment, fill character and the gap before it. The
// widths and gaps add up to 10 + 6 + (1 + 5) + (2 + 7) = 31; the column of width 0 adds nothing.
constexpr Row kRows[] = {
    {{10, "", Align::AsIs, '-'}},         {{6, "NAME", Align::Right, '-'}},
    {{5, "ART", Align::Left, ' ', 1}},    {{}},  // not in the line
    {{7, "SALDO", Align::Right, ' ', 2}},
};

std::string line(const Cell (&cells)[5]) {
  std::string out;
  // The cell is found by the row's position in kRows, so the callback must get a reference into
  // the table itself and not a copy. The unprinted column still has its place in cells.
  reports::appendColumns(out, std::span<const Row>(kRows), &Row::line,
                         [&](const Row& row) { return cells[&row - kRows]; });
  return out;
}

TEST(ReportColumns, HeadingAndWidthFollowTheTable) {
  EXPECT_EQ(reports::headingLine(std::span<const Row>(kRows), &Row::line), "------------NAME ART      SALDO");
  EXPECT_EQ(reports::lineWidth(std::span<const Row>(kRows), &Row::line), 31u);
}

TEST(ReportColumns, CellsInTheirColumns) {
  const auto text = [](std::string_view t) { return Cell{.kind = Cell::Kind::Text, .text = t}; };
  // A rule is drawn with the column's own fill character: dashes under NAME, blanks under SALDO.
  // An empty AsIs cell adds nothing, so that line has only 6 + 15 characters. An amount stands to
  // the right even in the left-aligned ART column.
  struct Case {
    const char* what;
    Cell cells[5];
    std::string line;
  } cases[] = {
      {"texts aligned, the unprinted column skipped",
       {text("01.05.1995"), text("AB"), text("X"), text("NOT"), {.kind = Cell::Kind::Number, .number = -12}},
       "01.05.1995    AB X          -12"},
      {"a short fixed text stays short, wide texts stay whole and keep the gaps",
       {text("1.5.95"), text("ABCDEFGH"), text("LONGER"), {}, text("12345678")},
       "1.5.95ABCDEFGH LONGER  12345678"},
      {"empty cells are blanks, a rule fills its column",
       {{}, {.kind = Cell::Kind::Rule}, {}, {}, {.kind = Cell::Kind::Rule}},
       "------" + std::string(15, ' ')},
      {"amounts: stars when too wide, a balance with its sign",
       {{},
        {.kind = Cell::Kind::Amount, .amount = 1234567},
        {.kind = Cell::Kind::Amount, .amount = 1.5},
        {},
        {.kind = Cell::Kind::Signed, .amount = 2.5, .below = true}},
       "******  1.50   2.50 -"},
  };
  for (const Case& c : cases) EXPECT_EQ(line(c.cells), c.line) << c.what;
}

}  // namespace
