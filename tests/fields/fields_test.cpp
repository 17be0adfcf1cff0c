/*
 * Checks the text conversions behind the form fields against tables of input and expected output:
 * dates, booking types, text classes, letter case, whole numbers and amounts. The table loops use
 * EXPECT_EQ and stream the input, so a failing row names itself and the later rows still run.
 * Texts with umlauts go through the _cp literal because the functions compare code page 437 bytes,
 * not UTF-8.
 */
#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "records/amount_text.h"
#include "text/booking_type_words.h"
#include "text/date.h"
#include "text/text.h"

namespace {

using namespace fields;
using records::amountText;

struct TextCase {
  std::string_view input;
  std::string_view expected;
};

// A text that gives no valid date yields NO DATE rather than an empty string. The year 95 becomes
// 1995, and February 29 passes even in 1995, while February 30 does not. A month word needs just
// enough letters to decide: DXY is December, but MXX could be March or May and is rejected.
TEST(ParseDate, FreeFormDates) {
  const TextCase cases[] = {
      {"1.3.95", "01.03.1995"},
      {"1 MÄRZ 1995"_cp, "01.03.1995"},
      {"1 märz 1995"_cp, "01.03.1995"},
      {"01.03.2001", "01.03.2001"},
      {"31.4.1995", "NO DATE"},
      {"29.2.1995", "29.02.1995"},
      {"30.2.95", "NO DATE"},
      {"1.13.95", "NO DATE"},
      {"1.1.00", "NO DATE"},
      {"1.1.5", "NO DATE"},
      {"1.1.195", "NO DATE"},
      {"5.3", "NO DATE"},
      {"010395", "01.03.0395"},
      {"1 AXX 95", "NO DATE"},
      {"1.1.12345", "01.01.12345"},
      {"1.1.40000", "NO DATE"},  // beyond the 16-bit year
      {"24 DEZEMBER 1999", "24.12.1999"},
      {"24 DEC 99", "24.12.1999"},
      {"3 DXY 99", "03.12.1999"},
      {"1 MAERZ 95", "01.03.1995"},
      {"1 MAR 95", "01.03.1995"},
      {"1 MARCH 95", "01.03.1995"},
      {"1 MAI 95", "01.05.1995"},
      {"1 MAY 95", "01.05.1995"},
      {"1 MXX 95", "NO DATE"},
      {"1 JAN 95", "01.01.1995"},
      {"1 JUNI 95", "01.06.1995"},
      {"1 JULI 95", "01.07.1995"},
      {"1 JUX 95", "NO DATE"},
      {"1 JX 95", "NO DATE"},
      {"1 APRIL 95", "01.04.1995"},
      {"15 AUG 95", "15.08.1995"},
      {"1 FEB 95", "01.02.1995"},
      {"9 SEP 95", "09.09.1995"},
      {"9 OKT 95", "09.10.1995"},
      {"9 NOV 95", "09.11.1995"},
      {"31 NOV 95", "NO DATE"},
      {"1 XYZ 95", "NO DATE"},
      {"1-/3.95", "01.03.1995"},  // two separators skipped
      {"0.3.95", "NO DATE"},
      {"32.3.95", "NO DATE"},
      {"", "NO DATE"},
      {"A.3.95", "NO DATE"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(parseDate(c.input), c.expected) << c.input;
}

// The date goes in as year, month, day and comes out day first, with day and month padded to two
// digits.
TEST(TodayText, IsTheParsedDosDate) {
  EXPECT_EQ(todayText({2026, 3, 5}), "05.03.2026");
  EXPECT_EQ(todayText({1995, 12, 31}), "31.12.1995");
}

// When a word contains two keywords, one takes precedence: BARSCHECK is '3' for the cheque
// although BAR alone gives '1', and KARTENDAUER is '6' although KARTE gives '4'. A single
// character that is already a code, such as E, passes through; whatever matches nothing, the empty
// word included, gives '9'.
TEST(TypeCodeOfWord, KeywordsDecide) {
  struct Case {
    std::string_view word;
    char code;
  };
  const Case cases[] = {
      {"BARSCHECK", '3'},
      {"AUSZAHLUNG", '1'},
      {"LASTSCHRIFT", '2'},
      {"GUTSCHRIFT", '5'},
      {"DAUERAUFTRAG", '6'},
      {"XYZ", '9'},
      {"E", 'E'},
      {"7", '9'},
      {"1", '1'},
      {"G", '9'},
      {"", '9'},
      {"BAR", '1'},
      {"GELDAUTOMAT", '1'},
      {"EINZUG", '2'},
      {"ABZUG", '2'},
      {"KARTE", '4'},
      {"ÜBERWEISUNG"_cp, '5'},
      {"FIXKOSTEN", '6'},
      {"KARTENDAUER", '6'},
  };
  for (const Case& c : cases) EXPECT_EQ(typeCodeOfWord(c.word), c.code) << c.word;
}

// The letters A to F name the same types as the digits 1 to 6, so 'B' and '2' are both EINZUG.
TEST(TypeNameOfCode, NamesOfCodesAndMarkedCodes) {
  const std::pair<char, std::string_view> cases[] = {
      {'1', "BAR"},
      {'A', "BAR"},
      {'2', "EINZUG"},
      {'B', "EINZUG"},
      {'3', "SCHECK"},
      {'C', "SCHECK"},
      {'4', "KARTE"},
      {'D', "KARTE"},
      {'5', "ÜBERWEISUNG"_cp},
      {'E', "ÜBERWEISUNG"_cp},
      {'6', "DAUERAUFTRAG"},
      {'F', "DAUERAUFTRAG"},
      {'9', "UNBEKANNT"},
      {'I', "UNBEKANNT"},
      {'0', "UNBEKANNT"},
      {'G', "UNBEKANNT"},
  };
  for (const auto& [code, name] : cases) EXPECT_EQ(typeNameOfCode(code), name) << code;
}

// A decimal number needs a digit and exactly one point, so .5 counts but a lone point does not. A
// sign or a blank next to digits makes the text Mixed.
TEST(ClassifyText, Classes) {
  const std::pair<std::string_view, TextClass> cases[] = {
      {"", TextClass::Empty},      {"12", TextClass::DigitsOnly}, {"12.50", TextClass::DecimalNumber},
      {"1.2.3", TextClass::Mixed}, {"ABC", TextClass::NoDigits},  {"A1", TextClass::Mixed},
      {".", TextClass::NoDigits},  {"..", TextClass::NoDigits},   {".5", TextClass::DecimalNumber},
      {"1 ", TextClass::Mixed},    {"-1", TextClass::Mixed},
  };
  for (const auto& [text, cls] : cases) EXPECT_EQ(classifyText(text), cls) << text;
}

TEST(TextCase, UpperAndLowerCaseOfLettersAndUmlauts) {
  EXPECT_EQ(toUpperText("abz äöü ß 1"_cp), "ABZ ÄÖÜ ß 1"_cp);
  EXPECT_EQ(toLowerText("ABZ ÄÖÜ ß 1"_cp), "abz äöü ß 1"_cp);
  EXPECT_EQ(toUpperText("é"_cp), "é"_cp);  // only the German letters
  EXPECT_EQ(reverseText("12345"), "54321");
  EXPECT_EQ(reverseText(""), "");
}

// Leading blanks and one sign are accepted, but a trailing blank is not. Text that is malformed or
// outside -32768 to 32767 gives 0, so a caller cannot tell it from a real zero.
TEST(IntegerValue, WholeNumbersInTheIntegerRange) {
  const std::pair<std::string_view, int> cases[] = {
      {"12", 12},   {"  7", 7},
      {"+5", 5},    {"-3", -3},
      {"", 0},      {" ", 0},
      {"1 ", 0},    {"1a", 0},
      {"-", 0},     {"32767", 32767},
      {"32768", 0}, {"-32768", -32768},
      {"0012", 12}, {"99999999999999999999", 0},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(integerValue(text), value) << text;
}

TEST(AmountText, TwoDecimalsRightAligned) {
  EXPECT_EQ(amountText(1234.5), "  1234.50");
  EXPECT_EQ(amountText(0), "     0.00");
  EXPECT_EQ(amountText(-12.5), "   -12.50");
  EXPECT_EQ(amountText(999999.99), "999999.99");
  EXPECT_EQ(amountText(-999999.99), "-999999.99");  // wider when needed
  EXPECT_EQ(amountText(12.5, 10), "     12.50");
  EXPECT_EQ(amountText(-0.001), "     0.00");
  EXPECT_EQ(amountText(0.126, 0), "0.13");
}

}  // namespace
