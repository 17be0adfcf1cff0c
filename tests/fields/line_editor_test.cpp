/*
 * Runs the graphics editor from first key to returned text, with the keyboard replaced by a
 * script. Keys and screen checks are queued first and the drawing position is set; then the editor
 * is called and takes its input from the script until Enter or Esc ends it. Checks queued between
 * keys see the screen as it stands at that moment. Tables give each row its own ScriptedUi, so
 * neither leftover keys nor pixels reach the next row.
 */
#include "fields/line_editor.h"

#include "platform/cp437.h"
#include "records/real48.h"
#include "tests/support/scripted_ui.h"
#include "toolkit/draw.h"

using namespace fields;
using platform::scripted::rowText;
using platform::scripted::textAt;

namespace {

// Adds "text<Key>text..." to the script: <Name> is a key by name, the rest is typed.
void keys(platform::scripted::Script& script, std::string_view sequence) {
  while (!sequence.empty()) {
    if (sequence.front() == '<') {
      // A '<' opens a key name here, so that character itself cannot be typed through this helper.
      // For <Esc>X the '>' is at 4: three characters from index 1 are the name, and five are
      // removed.
      const auto end = sequence.find('>');
      script.key(sequence.substr(1, end - 1));
      sequence.remove_prefix(end + 1);
    } else {
      const auto end = sequence.find('<');
      script.type(sequence.substr(0, end));
      // With no further key name the search gives npos, which is no valid length to remove, so the
      // whole rest is dropped and the loop ends.
      sequence.remove_prefix(end == std::string_view::npos ? sequence.size() : end);
    }
  }
}

}  // namespace

class LineEditorTest : public ToolkitTest {
 protected:
  std::string edit(int width, FieldKind kind, std::string_view initial, std::string_view input) {
    keys(script(), input);
    machine.graphics.moveTo(100, 100);
    return editLine(ui, width, kind, initial);
  }
};

// The cursor starts on the first cell. In the width 3 row, X, Y and Z replace ABC, the cursor
// stays on the last cell, and W then replaces Z, giving XYW. End goes onto the last character, not
// behind it, so X typed there turns ABCD into ABCX. A rejected text brings back the initial one:
// 1.2.3 is refused as an amount, and the second Enter accepts the restored 7.
TEST_F(LineEditorTest, EditsAsTheKeysSay) {
  struct Case {
    int width;
    FieldKind kind;
    const char* initial;
    const char* input;
    // Written in UTF-8, or as <abort> for the marker; the loop turns both into what the editor
    // returns.
    std::string expected;
  } cases[] = {
      // overwrite first, insert after Ins
      {10, FieldKind::Text, "ABC", "X<Enter>", "XBC"},
      {10, FieldKind::Text, "ABC", "X<Ins>Y<Enter>", "XYBC"},
      // a full field: overwrite until the last cell, then that one again; insert drops
      {3, FieldKind::Text, "ABC", "XYZW<Enter>", "XYW"},
      {3, FieldKind::Text, "ABC", "<Ins>XY<Enter>", "ABC"},
      // Backspace at 0 only moves to the end; at 2 it deletes B and moves to the end
      {10, FieldKind::Text, "ABCD", "<Backspace>X<Enter>", "ABCDX"},
      {10, FieldKind::Text, "ABCD", "<Right><Right><Backspace>X<Enter>", "ACDX"},
      // cursor keys and delete
      {10, FieldKind::Text, "ABCD", "<End>X<Enter>", "ABCX"},
      {10, FieldKind::Text, "ABCD", "<End><Home>X<Enter>", "XBCD"},
      {10, FieldKind::Text, "ABCD", "<Right><Del><Enter>", "ACD"},
      {10, FieldKind::Text, "ABCD", "<Left><Right><Right><Left>X<Enter>", "AXCD"},
      {10, FieldKind::Text, "", "<End>X<Enter>", "X"},
      {10, FieldKind::Text, "ABCD", "<Ctrl-L>XY<Enter>", "XY"},
      // case and reversal
      {10, FieldKind::Text, "ABC", "<Ctrl-U><Enter>", "CBA"},
      {10, FieldKind::Text, "MÄRZ", "<Ctrl-K><Enter>", "märz"},
      {10, FieldKind::Text, "MÄRZ", "<Ctrl-K><Ctrl-G><Enter>", "MÄRZ"},
      // characters by kind
      {20, FieldKind::Text, "", "abc äöüß 1,-./{x<Enter>", "ABC ÄÖÜß 1,-.X"},
      {20, FieldKind::Digits, "", "1a2,3-4.5<Enter><Enter>", ""},  // "12,345" is no digit text: back to ""
      {20, FieldKind::Digits, "", "1a2b3<Enter>", "123"},
      {10, FieldKind::Amount, "", "12,50<Enter>", "12.50"},
      {10, FieldKind::Amount, "7", "1.2.3<Enter><Enter>", "7"},  // rejected, the pass restarts
      {10, FieldKind::Amount, "", "-1x5<Enter>", "15"},
      {10, FieldKind::Date, "", "1,3,95<Enter>", "01.03.1995"},
      {10, FieldKind::Date, "", "1 märz 95<Enter>", "01.03.1995"},
      {10, FieldKind::Date, "", "31.2.95<Enter>5.3.95<Enter>", "05.03.1995"},
      // Esc gives the abort marker in every kind; an empty text is always accepted
      {10, FieldKind::Text, "ABC", "X<Esc>", "<abort>"},
      {10, FieldKind::Date, "01.01.1995", "<Esc>", "<abort>"},
      {10, FieldKind::Date, "", "<Enter>", ""},
      // other control codes and extended keys are ignored
      {10, FieldKind::Text, "AB", "<Tab><F1><PgUp><Ctrl-A>C<Enter>", "CB"},
  };
  for (const Case& c : cases) {
    ScriptedUi fresh;  // each case on a screen of its own
    keys(fresh.script(), c.input);
    fresh.machine.graphics.moveTo(100, 100);
    // A row that runs out of script is recorded as a failure of its own, and the remaining rows
    // still run.
    try {
      const std::string got = editLine(fresh.ui, c.width, c.kind, cp437::fromUtf8(c.initial));
      const std::string expected = c.expected == "<abort>" ? std::string(kAbortMarker) : cp437::fromUtf8(c.expected);
      EXPECT_EQ(got, expected) << c.input;
    } catch (const platform::scripted::ScriptEnded& e) {
      ADD_FAILURE() << c.input << ": " << e.what();
    }
  }
}

// The counter shows the free cells: 10 - 3 = 7 at the start and 10 - 7 = 3 after three inserted
// characters. In a date field a typed comma appears as a point.
TEST_F(LineEditorTest, ShowsTheTextCounterAndInsertWhileTyping) {
  script().check([this](platform::Machine&) {
    EXPECT_EQ(textAt(machine.screen, 100, 100, 3, 7), "ABC");
    EXPECT_EQ(rowText(machine.screen, 466, 511, 549, 7), "7");
    EXPECT_EQ(rowText(machine.screen, 466, 556, 629, 7), "");
  });
  keys(script(), "<Ins>1,3,");
  script().check([this](platform::Machine&) {
    EXPECT_EQ(textAt(machine.screen, 100, 100, 7, 7), "1.3.ABC");
    EXPECT_EQ(rowText(machine.screen, 466, 511, 549, 7), "3");
    EXPECT_EQ(rowText(machine.screen, 466, 556, 629, 7), "INSERT");
  });
  script().key("Esc");
  machine.graphics.moveTo(100, 100);
  EXPECT_EQ(editLine(ui, 10, FieldKind::Date, "ABC"), "\xC8");
  EXPECT_EQ(textAt(machine.screen, 100, 100, 3, 7), "   ");  // the abort marker is not shown
  // The counter and the insert mark lie inside this area, so finding the date here also shows that
  // they were replaced.
  EXPECT_EQ(rowText(machine.screen, 466, 501, 638, 0), "DATUM 15.03.1995");
}

// A zero or negative start value shows as an empty field, and Esc returns -1 instead of an amount.
TEST_F(LineEditorTest, AmountField) {
  struct Case {
    double initial;
    const char* input;
    const char* shownFirst;
    double expected;
  } cases[] = {
      {0, "<Enter>", "", 0.0},
      {1234.5, "<Enter>", "1234.50", 1234.5},
      {-3, "5<Enter>", "", 5.0},
      {12.5, "<Esc>", "12.50", -1.0},
      {0, ".5<Enter>", "", 0.5},
      {0, "5.<Enter>", "", 5.0},
      {0, "999999,99<Enter>", "", 999999.99},
  };
  for (const Case& c : cases) {
    ScriptedUi fresh;
    // Queued ahead of the keys so that it sees the field before typing changes it.
    fresh.script().check([&](platform::Machine& m) {
      EXPECT_EQ(platform::scripted::rowText(m.screen, 135, 141, 259, 7), c.shownFirst) << c.input;
    });
    keys(fresh.script(), c.input);
    // The result has Real48 precision, so the expected double is rounded the same way; 999999.99
    // has no exact binary form and could differ otherwise.
    EXPECT_EQ(editAmountField(fresh.ui, {140, 130, 260, 145}, 9, c.initial), records::roundToReal48(c.expected))
        << c.input;
  }
}

// 12345 fills the five cells, then 6 and 7 each replace the last one: 12346, 12347.
TEST_F(LineEditorTest, AmountFieldTakesAtMostItsWidth) {
  keys(script(), "1234567<Enter>");
  EXPECT_EQ(editAmountField(ui, {140, 130, 260, 145}, 5, 0), 12347.0);  // the full field overwrites its last cell
}

// The typed word is turned into its type code on Enter. Empty text gives the unknown type 9, and
// Esc gives the abort marker, which callers must tell apart from a code.
TEST_F(LineEditorTest, TypeFieldGivesTheCode) {
  struct Case {
    const char* input;
    const char* code;
  } cases[] = {{"scheck<Enter>", "3"}, {"<Enter>", "9"}, {"e<Enter>", "E"}, {"<Esc>", "\xC8"}};
  for (const Case& c : cases) {
    ScriptedUi fresh;
    keys(fresh.script(), c.input);
    EXPECT_EQ(editTypeField(fresh.ui, {270, 90, 410, 105}, ""), c.code) << c.input;
  }
}

// W is in the keyboard buffer before the editor starts. If it were kept, W and Z would overwrite
// both cells and give WZ.
TEST_F(LineEditorTest, KeysTypedBeforeItStartsAreFlushed) {
  machine.keyboard.push({'W', 0});
  script().type("Z").key("Enter");
  machine.graphics.moveTo(100, 100);
  EXPECT_EQ(editLine(ui, 10, FieldKind::Text, "AB"), "ZB");
}
