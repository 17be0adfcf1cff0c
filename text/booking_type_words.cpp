/*
 * Finds the type code of a typed word by substring search through a keyword table, and the long
 * name of a code by its position in a second table.
 */
#include "text/booking_type_words.h"

#include "platform/cp437.h"

namespace fields {

namespace {

struct Keyword {
  std::string_view word;
  char code;
};

// Order matters, as a later hit replaces an earlier one: "DAUERLASTSCHRIFT" holds LASTSCH and
// DAUER and so gets '6'.
constexpr Keyword kKeywords[] = {
    {"BAR", '1'},    {"AUSZ", '1'}, {"AUTOMAT", '1'},  {"EINZUG", '2'}, {"LASTSCH", '2'}, {"ABZUG", '2'},
    {"SCHECK", '3'}, {"KART", '4'}, {"ÜBERW"_cp, '5'}, {"GUTSCH", '5'}, {"DAUER", '6'},   {"FIX", '6'},
};

// Slot 0 serves '1' and 'A', slot 5 serves '6' and 'F'.
constexpr std::string_view kNames[] = {"BAR", "EINZUG", "SCHECK", "KARTE", "ÜBERWEISUNG"_cp, "DAUERAUFTRAG"};

}  // namespace

char typeCodeOfWord(std::string_view word) {
  if (word.size() == 1) {
    const char c = word[0];
    return (c >= '1' && c <= '6') || (c >= 'A' && c <= 'F') ? c : '9';
  }
  char code = '9';
  for (const Keyword& k : kKeywords) {
    if (word.find(k.word) != std::string_view::npos) code = k.code;
  }
  return code;
}

std::string_view typeNameOfCode(char code) {
  if (code >= '1' && code <= '6') return kNames[code - '1'];
  if (code >= 'A' && code <= 'F') return kNames[code - 'A'];
  return "UNBEKANNT";
}

}  // namespace fields
