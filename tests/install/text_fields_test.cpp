// The installer's text-mode prompt and line editor on the scripted text screen.
#include "install/text_fields.h"

#include <gtest/gtest.h>

#include "platform/scripted/screen_text.h"
#include "platform/scripted/scripted_backend.h"

using platform::Machine;
using platform::scripted::textScreenAt;

namespace {

// Notes the eight columns after the question each time the screen is shown.
struct HintLog : platform::scripted::ScriptedDisplay {
  void present(Machine& m) override {
    // Reads the hint's eight cells, which stand from column 40 only for a question of 23
    // characters; another length would move them.
    const std::string hint = textScreenAt(m.text, 40, 16, 8);
    // Repeated presents of an unchanged hint collapse into one entry, so the list holds the
    // changes and not the number of redraws.
    if (hints.empty() || hints.back() != hint) hints.push_back(hint);
  }
  std::vector<std::string> hints;
};

struct TextFieldsTest : ::testing::Test {
  TextFieldsTest() : machine(backend, "/tmp/") {}
  platform::scripted::ScriptedBackend backend;
  Machine machine;
};

}  // namespace

TEST(TextFields, YesNoHintBlinksAfterTheQuestionUntilJOrN) {
  platform::scripted::ScriptedBackend backend;
  HintLog display;
  Machine machine(display, backend.input(), backend.clock(), "/tmp/");
  // The x is no answer and must be passed over. Both keys come due at 1000 ms, inside the second
  // 800 ms cycle, and are taken at its end, so the rejected x costs no third cycle.
  backend.script().wait(1000).key("x").key("j");
  const std::string question = "VERZEICHNIS NEU ANLEGEN";  // 23 characters: the hint from column 40
  EXPECT_TRUE(install::askYesNoText(machine, question));
  EXPECT_EQ(display.hints, (std::vector<std::string>{"        ", "[J/N]   ", "[ / ]   ", "[J/N]   ", "[ / ]   "}));
  EXPECT_EQ(machine.millis(), 1600u + 4 * Machine::kIdleWaitMs);            // two blink cycles, a key only between them
  EXPECT_EQ(textScreenAt(machine.text, 16, 16, 49), std::string(49, ' '));  // cleared after the answer
  EXPECT_EQ(machine.text.currentWindow().left, 14);
  // The first answer was a small j, this one is a capital N: either case counts.
  backend.script().key("N");
  EXPECT_FALSE(install::askYesNoText(machine, question));
}

TEST_F(TextFieldsTest, EditTextLine) {
  struct Case {
    const char* keys;
    const char* result;
    const char* shown;
  } cases[] = {
      {"a\n", "C:\\KONTO\\A", "C:\\KONTO\\A"},
      {"\x1b", "\xC8", "C:\\KONTO\\"},
      {"\x0c\n", "", ""},
      {"\x08\x08x\n", "C:\\KONTX", "C:\\KONTX"},
  };
  for (const Case& c : cases) {
    platform::scripted::ScriptedBackend b;
    Machine m(b, "/tmp/");
    for (const char k : std::string_view(c.keys))
      b.script().key(k == '\n'     ? "Enter"
                     : k == '\x1b' ? "Esc"
                     : k == '\x0c' ? "Ctrl-L"
                     : k == '\x08' ? "Backspace"
                                   : std::string(1, k));
    install::workArea(m);
    // Relative to the window set by workArea: column 17, row 5 is screen column 30, row 12, where
    // the field is read back below, so the window begins at column 14, row 8.
    m.text.gotoXY(17, 5);
    EXPECT_EQ(install::editTextLine(m, 30, fields::FieldKind::Text, "C:\\KONTO\\"), c.result) << c.keys;
    EXPECT_EQ(textScreenAt(m.text, 30, 12, 30).substr(0, std::string_view(c.shown).size()), c.shown) << c.keys;
    EXPECT_FALSE(m.text.cursorVisible());
  }
}
