// The built TALOBUCH.DOC: text lines that INSTALL can show on the 80-column
// screen and print, with the messages and examples exactly as the programs
// show and compute them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "files/dos_error.h"
#include "platform/cp437.h"
#include "tests/support/temp_dir.h"
#include "text/booking_type_words.h"
#include "text/date.h"

namespace {

// INSTALL prints each line after four blanks of margin on 80 columns.
constexpr std::size_t kLongestLine = 76;

// The text stays in code page 437, one byte per character, so lengths count as columns and
// searches need text in the same code page.
std::string manualBytes() {
  const std::vector<std::uint8_t> bytes = testing_support::readBytes(TALO_MANUAL_FILE);
  return {bytes.begin(), bytes.end()};
}

// Splits at CR LF and leaves the pair out: "A\r\n\r\nB\r\n" gives "A", "" and "B". Text after the
// last CR LF would be dropped, but the first test below requires the file to end with one.
std::vector<std::string> manualLines() {
  const std::string bytes = manualBytes();
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  return lines;
}

// Strips blanks only, no tabs. The result is a view into the argument, which must outlive it; a
// line of blanks becomes empty, which ends a table below.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The rows of the example table whose header line reads "Eingabe" and then
// the given column title, under a rule of "─": the input and the result,
// the two first columns, which are set apart by at least two blanks.
struct Example {
  std::string input;
  std::string result;
};

// Returns an empty list when no header matches, so callers must check the number of rows before
// they loop over them. If several tables have the same header, their rows are joined.
std::vector<Example> exampleTable(std::string_view resultTitle) {
  const std::vector<std::string> lines = manualLines();
  const std::string rule("─"_cp);
  std::vector<Example> rows;
  // The bound leaves out the last line, which has no line after it to hold the rule.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    const std::string_view header = trimmed(lines[i]);
    // The 7 is the length of "Eingabe". The rest of the header must be the title and nothing more,
    // so a header with a third title does not match.
    if (!header.starts_with("Eingabe") || trimmed(header.substr(7)) != resultTitle) continue;
    if (!trimmed(lines[i + 1]).starts_with(rule)) continue;
    for (std::size_t j = i + 2; j < lines.size() && !trimmed(lines[j]).empty(); ++j) {
      const std::string_view row = trimmed(lines[j]);
      // A single blank belongs to the input, two or more end it: "3 5   03.05.1995  Text" gives
      // the input "3 5" and the result "03.05.1995". A row without such a gap becomes all input
      // with an empty result.
      const std::size_t gap = row.find("  ");
      const std::string_view rest = trimmed(row.substr(gap == std::string_view::npos ? row.size() : gap));
      // The parts are copied into strings because the views point into lines, which ends with this
      // function.
      rows.push_back({std::string(row.substr(0, gap)), std::string(rest.substr(0, rest.find("  ")))});
    }
  }
  return rows;
}

}  // namespace

TEST(ManualFile, IsLinesOfCodePage437TextEndedByCrLf) {
  const std::string bytes = manualBytes();
  // A lower bound on the size, so that an empty or cut-off manual does not pass the checks on its
  // lines.
  ASSERT_GT(bytes.size(), 10000u);
  EXPECT_TRUE(bytes.ends_with("\r\n"));
  std::size_t lineLength = 0;
  std::size_t lineNumber = 1;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Umlauts and line graphics lie above 0x7F and would be negative as a signed char, failing the
    // check against 0x20.
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b == '\r') {
      ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "CR without LF in line " << lineNumber;
      // Steps over the LF here, so an LF that reaches the check below has no CR before it.
      ++i;
      ++lineNumber;
      lineLength = 0;
      continue;
    }
    ASSERT_NE(b, '\n') << "LF without CR in line " << lineNumber;
    ASSERT_TRUE(b >= 0x20 && b != 0x7F) << "control character " << int{b} << " in line " << lineNumber;
    // The count goes up before the comparison, so the 76th character still passes and the 77th
    // fails.
    ASSERT_LE(++lineLength, kLongestLine) << "line " << lineNumber;
  }
}

TEST(ManualFile, QuotesTheMessagesAsTheProgramsShowThem) {
  const std::string manual = manualBytes();
  // Texts with umlauts are converted to code page 437 to match the bytes of the manual; plain
  // ASCII is the same in both. The search wants the message in one piece, so a line break inside
  // it in the manual fails.
  const std::string_view messages[] = {
      "FEHLER: SALDOGRENZE ERREICHT",
      "BUCHUNG ÜBERNOMMEN"_cp,
      "BUCHUNG IN KONTO ÜBERNEHMEN"_cp,
      "FEHLER: KAPAZITÄTSGRENZE ERREICHT"_cp,
      "FEHLER: UNGÜLTIGES DATEIFORMAT"_cp,
      "KONTO.LST OHNE EINTRÄGE.."_cp,
      "BITTE WARTEN: DAS KONTO WIRD GESPEICHERT..",
      "FEHLER: DRUCKER NICHT BEREIT",
      "OK: ALLE EINTRÄGE DE-MARKIERT"_cp,
      "WARNUNG: PFAD EXISTIERT NICHT",
      "FEHLER: ICONS NICHT GEFUNDEN",
      "FEHLER: GRAFIK KANN NICHT INSTALLIERT WERDEN",
      "[ESC]   UM TASCHENRECHNER ZU BEENDEN",
      "FEHLER:  KONTO ZAHLUNGSEMPFÄNGER NICHT GEFUNDEN.."_cp,
      "FEHLER: KEIN UPDATE IN KONTO.LST MÖGLICH..."_cp,
      "BITTE GEBEN SIE DIE NEUE KARTE EIN  [ESC] = ABBRUCH",
      "FEHLER: Ungültige Kontonummer.."_cp,
      "KONTONUMMER  EIN      STAND +/-",
      "TALOBUCH 5.30",
      "05-95",
  };
  for (std::string_view message : messages) {
    EXPECT_NE(manual.find(message), std::string::npos) << cp437::toUtf8(message);
  }
}

TEST(ManualFile, ExplainsEveryDosErrorText) {
  const std::string manual = manualBytes();
  // The loop covers each value a byte can hold, so whatever text the function gives for an
  // unassigned code must be in the manual too.
  for (int code = 0; code < 256; ++code) {
    const std::string text = files::dosErrorText(code);
    EXPECT_NE(manual.find(text), std::string::npos) << code << " " << cp437::toUtf8(text);
  }
}

TEST(ManualFile, DateExamplesAreWhatTheDateFieldMakesOfThem) {
  const std::vector<Example> examples = exampleTable("gespeichert als");
  // Without a minimum, a renamed or lost table would give no examples and the loop would pass
  // without checking anything.
  EXPECT_GE(examples.size(), 10u);
  for (const Example& e : examples) {
    // The manual writes "abgelehnt" where the parser returns kNoDate; other results are compared
    // as they stand.
    const std::string expected = e.result == "abgelehnt" ? std::string(fields::kNoDate) : e.result;
    EXPECT_EQ(fields::parseDate(e.input), expected) << cp437::toUtf8(e.input);
  }
}

TEST(ManualFile, TypeWordExamplesGiveTheNamedBookingType) {
  const std::vector<Example> examples = exampleTable("Buchungsart");
  EXPECT_GE(examples.size(), 10u);
  for (const Example& e : examples) {
    // The word goes to a type code and the code to its name, so an example fails if either step
    // disagrees with the manual.
    EXPECT_EQ(fields::typeNameOfCode(fields::typeCodeOfWord(e.input)), e.result) << cp437::toUtf8(e.input);
  }
}
