// The line editor's key rules on their own, for the graphics editor's rules
// and for the text-mode editor's.
#include "text/line_editor_keys.h"

#include <gtest/gtest.h>

#include <vector>

using fields::EditRules;
using fields::FieldKind;
using fields::LineEdit;

namespace {

constexpr EditRules kGraphics{FieldKind::Text};
constexpr EditRules kTextMode{FieldKind::Text, false, false, false, false};
constexpr EditRules kPath{FieldKind::Path, false, false, false, false};

// Keys as text: a character each, "<" name ">" for Ins, Del, Home, End,
// Left, Right, BS, Enter and Ctrl-X codes as "^X".
std::vector<std::pair<std::uint8_t, std::uint8_t>> keysOf(std::string_view s) {
  std::vector<std::pair<std::uint8_t, std::uint8_t>> keys;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '^') {
      keys.push_back({static_cast<std::uint8_t>(s[++i] - '@'), 0});
    } else if (s[i] == '<') {
      const std::size_t end = s.find('>', i);
      const std::string_view name = s.substr(i + 1, end - i - 1);
      i = end;
      if (name == "BS")
        keys.push_back({8, 0});
      else if (name == "Enter")
        keys.push_back({13, 0});
      else
        keys.push_back({0, name == "Ins"    ? 0x52
                           : name == "Del"  ? 0x53
                           : name == "Home" ? 0x47
                           : name == "End"  ? 0x4F
                           : name == "Left" ? 0x4B
                                            : 0x4D});
    } else {
      keys.push_back({static_cast<std::uint8_t>(s[i]), 0});
    }
  }
  return keys;
}

}  // namespace

TEST(LineEditKeys, BothEditorsRules) {
  struct Case {
    EditRules rules;
    int width;
    const char* start;
    int cursor;
    const char* keys;
    const char* text;
    int cursorAfter;
  } cases[] = {
      {kGraphics, 10, "ABC", 0, "X", "XBC", 1},
      {kGraphics, 10, "ABC", 0, "X<Ins>Y", "XYBC", 2},
      {kGraphics, 3, "ABC", 0, "XYZW", "XYW", 2},  // a full field: the last cell again and again
      {kGraphics, 3, "ABC", 0, "<Ins>X", "ABC", 0},
      {kGraphics, 10, "ABCD", 2, "<BS>", "ACD", 3},
      {kGraphics, 10, "ABCD", 0, "<BS>", "ABCD", 4},
      {kGraphics, 10, "ABCD", 0, "<End>", "ABCD", 3},
      {kGraphics, 10, "ABC", 0, "^U", "CBA", 0},
      {kGraphics, 10, "M\x8ERZ", 0, "^K", "m\x84rz", 0},
      {kGraphics, 10, "ABC", 1, "<Del><Right><Right>", "AC", 2},
      {kGraphics, 10, "ABC", 2, "^L1", "1", 1},
      {kTextMode, 10, "C:\\KONTO\\", 9, "a", "C:\\KONTO\\A", 10},
      {kTextMode, 3, "ABC", 3, "X", "ABC", 3},
      {kTextMode, 3, "ABC", 0, "X", "ABC", 0},  // a full field takes nothing, not even in overwrite mode
      {kTextMode, 10, "ABCD", 0, "<End>", "ABCD", 4},
      {kTextMode, 10, "abc", 0, "^K^U^G", "ABC", 0},  // no lower case, no reverse; upper case
      {kTextMode, 10, "ABC", 3, "<Home>X<Ins>Y", "XYBC", 2},
      {kTextMode, 3, "AB", 2, "C", "ABC", 3},  // the cursor goes after the last cell
      {kTextMode, 10, "", 0, "/tmp", "TMP", 3},
      {kPath, 10, "", 0, "/tmp/a", "/TMP/A", 6},
  };
  for (const Case& c : cases) {
    LineEdit edit(c.width, c.rules);
    edit.start(c.start, c.cursor);
    for (const auto& [ch, scan] : keysOf(c.keys)) EXPECT_FALSE(edit.key(ch, scan)) << c.keys;
    EXPECT_EQ(edit.text(), c.text) << c.keys;
    EXPECT_EQ(edit.cursor(), c.cursorAfter) << c.keys;
  }
}

TEST(LineEditKeys, EnterAndEscEndThePass) {
  LineEdit edit(10, kTextMode);
  edit.start("ABC", 3);
  EXPECT_TRUE(edit.key(13));
  EXPECT_EQ(edit.text(), "ABC");
  EXPECT_TRUE(edit.key(27));
  EXPECT_EQ(edit.text(), fields::kAbortMarker);
}
