// Small services on code page 437 texts: case conversion, reversal,
// classification as a number and the integer value of a text.
#pragma once

#include <string>
#include <string_view>

namespace fields {

// "a"-"z" and ä ö ü become upper case; everything else (ß too) stays.
std::string toUpperText(std::string_view text);
// "A"-"Z" and Ä Ö Ü become lower case; everything else stays.
std::string toLowerText(std::string_view text);
std::string reverseText(std::string_view text);
// The first n characters (all of a shorter text).
std::string leftText(std::string_view text, std::size_t n);
// Inserts text at column (1-based) of a fixed-width line, pushing the rest
// right; the line keeps its length.
void insertIntoLine(std::string& line, std::size_t column, std::string_view text);

enum class TextClass {
  Empty = 0,          // no characters
  Mixed = 1,          // a digit and another character, or a digit and more than one "."
  NoDigits = 2,       // not empty, no digit
  DigitsOnly = 3,     // digits and nothing else
  DecimalNumber = 4,  // digits and exactly one "."
};

TextClass classifyText(std::string_view text);

// The value of a whole number in the 16-bit integer range: leading blanks
// are skipped, a sign may come first. Anything else (trailing characters,
// no digit, a value out of range) gives 0.
int integerValue(std::string_view text);

}  // namespace fields
