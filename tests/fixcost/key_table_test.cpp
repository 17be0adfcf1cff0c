// TALOZYK's own key table: the keys it reads and the ones it drops.
#include "tests/support/talozyk_run.h"
#include "toolkit/events.h"

using namespace toolkit;

TEST(TalozykKeys, KeysGiveTheirCodesAndTheOthersNone) {
  TalozykRun t;
  struct Case {
    const char* key;
    EventCode code;
  } cases[] = {
      {"Enter", evEnter},   {"Esc", evEscape}, {"Up", evUp},        {"Down", evDown},   {"PgUp", evPageUp},
      {"PgDn", evPageDown}, {"J", evYes},      {"j", evYes},        {"N", evNo},        {"n", evNo},
      {"Home", evHome},     {"End", evEnd},    {"Ctrl-D", evPrint}, {"Ctrl-E", evEdit}, {"Ctrl-B", evBook},
      {"F10", evMenu},      {"Alt-X", evQuit}, {"Close", evQuit},   {"Ctrl-S", evSave}, {"Ctrl-L", evLoad},
  };
  for (const Case& c : cases) {
    t.script().key(c.key);
    EXPECT_EQ(readEvent(t.talozyk.ui), c.code) << c.key;
  }
  // TALOBUCH's arrows, calculator, calendar, F1-F3 and Ctrl-P are read and dropped.
  for (const char* k : {"Left", "Right", "Ctrl-R", "Ctrl-K", "F1", "F2", "F3", "Ctrl-P"}) {
    t.script().key(k).key("Enter");
    EXPECT_EQ(readEvent(t.talozyk.ui), evEnter) << k;
  }
}
