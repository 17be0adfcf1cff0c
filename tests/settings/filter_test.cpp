// The filter rule and the file TALOBUCH.FLR.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "files/dos_error.h"
#include "records/real48.h"
#include "settings/filter_settings.h"
#include "tests/support/record_bytes.h"
#include "tests/support/temp_dir.h"

namespace {

using account::Booking;
using settings::bookingMatchesFilter;
using settings::FilterSettings;
using testing_support::Bytes;

TEST(FilterRule, TableOfCases) {
  const FilterSettings defaults = settings::defaultFilterSettings();
  // The search is for a part of the text and minds upper and lower case: MIETE is found at the end
  // of MONATSMIETE, but neither in MIET nor in "miete mai".
  FilterSettings miete = defaults;
  miete.searchText = "MIETE";
  FilterSettings debits = defaults;
  // Bookings hold amounts without a sign, and the sign column decides the side of zero. A debit of
  // 100.00 counts as -100.00 and lies on this bound, 100.01 lies beyond it, and a credit passes
  // only at 0.00.
  debits.amountFrom = -100.0;
  debits.amountTo = 0.0;
  FilterSettings march = defaults;
  // Both days belong to the range, so the rows try 01.03. and 31.03. as matches and the days next
  // to them, 28.02. and 01.04., as misses.
  march.dateFrom = "01.03.1995";
  march.dateTo = "31.03.1995";
  FilterSettings noDateTo = defaults;
  // The two empty dates work in opposite ways: without an upper date even 01.01.1900 is refused,
  // while without a lower date 01.01.0001 still passes.
  noDateTo.dateTo = "";
  FilterSettings noDateFrom = defaults;
  noDateFrom.dateFrom = "";
  FilterSettings credits = defaults;
  // The upper bound stays at the default. A debit of 60 counts as -60 and so falls below 50,
  // although its plain number is larger.
  credits.amountFrom = 50.0;

  const struct {
    const char* what;
    // A reference, so the filters above must live as long as the table.
    const FilterSettings& filter;
    // With false the filter is not applied: the row "switch off" passes with the same empty dateTo
    // that refuses a booking further down.
    bool active;
    Booking booking;
    bool matches;
  } cases[] = {
      {"defaults", defaults, true, {"01.01.1995", "X", records::balanceLimit(), "-", "1"}, true},
      {"defaults, marked", defaults, true, {"31.12.2199", "", 0, "+", "A"}, true},
      {"switch off", noDateTo, false, {"01.03.1995", "X", 5, "-", "1"}, true},
      {"text at start", miete, true, {"01.03.1995", "MIETE MAI", 5, "-", "2"}, true},
      {"text inside", miete, true, {"01.03.1995", "MONATSMIETE", 5, "-", "2"}, true},
      {"text too short", miete, true, {"01.03.1995", "MIET", 5, "-", "2"}, false},
      {"lower case", miete, true, {"01.03.1995", "miete mai", 5, "-", "2"}, false},
      {"debit on the bound", debits, true, {"01.03.1995", "X", 100.00, "-", "1"}, true},
      {"debit inside", debits, true, {"01.03.1995", "X", 20.00, "-", "1"}, true},
      {"debit beyond", debits, true, {"01.03.1995", "X", 100.01, "-", "1"}, false},
      {"credit of 0.00", debits, true, {"01.03.1995", "X", 0.00, "+", "1"}, true},
      {"credit above 0", debits, true, {"01.03.1995", "X", 0.01, "+", "1"}, false},
      {"other sign skips amounts", debits, true, {"01.03.1995", "X", 5000, " ", "1"}, true},
      {"credit below the lower bound", credits, true, {"01.03.1995", "X", 49.99, "+", "5"}, false},
      {"debit below a positive bound", credits, true, {"01.03.1995", "X", 60, "-", "5"}, false},
      {"first day", march, true, {"01.03.1995", "X", 5, "-", "1"}, true},
      {"last day", march, true, {"31.03.1995", "X", 5, "-", "1"}, true},
      {"day before", march, true, {"28.02.1995", "X", 5, "-", "1"}, false},
      {"day after", march, true, {"01.04.1995", "X", 5, "-", "1"}, false},
      {"empty dateTo", noDateTo, true, {"01.01.1900", "X", 5, "-", "1"}, false},
      {"empty dateFrom", noDateFrom, true, {"01.01.0001", "X", 5, "-", "1"}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(bookingMatchesFilter(c.filter, c.active, c.booking), c.matches) << c.what;
}

class FilterFileTest : public ::testing::Test {
 protected:
  std::string file() const { return dir / "TALOBUCH.FLR"; }
  testing_support::TempDir dir;
};

TEST_F(FilterFileTest, WrittenAndReadBack) {
  FilterSettings f{"MIETE", "01.03.1995", "", -100.0, 250.5};
  ASSERT_TRUE(settings::writeFilterFile(f, dir.path()));
  Bytes expected = testing_support::text("MIETE");
  // A text takes its length byte and 20 characters, the unused ones zero. With two dates of 11
  // bytes and two reals of 6 the file has 21 + 22 + 12 = 55 bytes.
  expected.resize(21);
  testing_support::append(expected, testing_support::text("01.03.1995"));
  testing_support::append(expected, Bytes(11, 0));
  testing_support::append(expected, testing_support::real48(-100.0));
  testing_support::append(expected, testing_support::real48(250.5));
  EXPECT_EQ(testing_support::readBytes(file()), expected);

  // Starts from the defaults, so that the empty dateTo below can only come from the file.
  FilterSettings back = settings::defaultFilterSettings();
  ASSERT_TRUE(settings::readFilterFile(back, dir.path()));
  EXPECT_EQ(back.searchText, "MIETE");
  EXPECT_EQ(back.dateFrom, "01.03.1995");
  EXPECT_EQ(back.dateTo, "");
  EXPECT_EQ(back.amountFrom, -100.0);
  EXPECT_EQ(back.amountTo, 250.5);
}

TEST_F(FilterFileTest, MissingOrShortFileKeepsTheValues) {
  const struct {
    const char* what;
    // One more than the number of bytes, which leaves 0 free for the missing file: 55 stands for
    // 54 bytes, one short of a full record.
    std::size_t size;  // 0: no file
    int code;
  } cases[] = {{"missing", 0, files::dos::kFileNotFound},
               {"empty", 1, files::dos::kReadFault},
               {"54 bytes", 55, files::dos::kReadFault}};
  for (const auto& c : cases) {
    // Takes away what the row before left behind; a file that is not there is no error here.
    std::filesystem::remove(file());
    if (c.size > 0) testing_support::writeBytes(file(), Bytes(c.size - 1, 7));
    // None of these are default values, so a reset to the defaults would be noticed as well as a
    // partly read record.
    FilterSettings f{"KEEP", "02.02.1995", "03.03.1995", -1.0, 2.0};
    EXPECT_FALSE(settings::readFilterFile(f, dir.path())) << c.what;
    EXPECT_EQ(files::lastDosError(), c.code) << c.what;
    EXPECT_EQ(f.searchText, "KEEP") << c.what;
    EXPECT_EQ(f.dateTo, "03.03.1995") << c.what;
    EXPECT_EQ(f.amountFrom, -1.0) << c.what;
  }
}

}  // namespace
