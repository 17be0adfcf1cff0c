// The master data dialog run in TALOBUCH: editing by click and Ctrl-E,
// saving to STAMM.DAT, the question on leaving.
#include <cerrno>
#include <filesystem>

#include "files/fault_injection.h"
#include "platform/cp437.h"
#include "settings/master_data.h"
#include "tests/support/record_bytes.h"
#include "tests/support/talobuch_run.h"

using platform::Machine;
using platform::scripted::rowText;
using testing_support::Bytes;
using testing_support::readBytes;

namespace {

// The tests queue keys, clicks and checks on the script of t, and t.run() plays them in that
// order. The helpers that read the screen show the state at the moment of the call, so they belong
// inside look().
class MasterDataDialogTest : public ::testing::Test {
 protected:
  platform::scripted::Script& open() { return t.script().click(560, 305); }
  // Sets the number when the script gets there, not at the call. It has to be queued before
  // open(), since without an account the dialog does not appear.
  void named(const std::string& number) {
    t.script().check([this, number](Machine&) { t.talobuch.account.number = number; });
  }
  // Takes the corners of the field's frame and reads the text between its left and right edge,
  // four pixels below the top.
  std::string field(int x1, int y1, int x2) const { return rowText(t.machine.screen, y1 + 4, x1 + 1, x2 - 1, 3); }
  std::string owner() const { return field(200, 140, 480); }
  std::string limit() const { return field(200, 250, 310); }
  std::string exemption() const { return field(200, 270, 310); }
  bool dialogOpen() const { return rowText(t.machine.screen, 106, 100, 500, 11) == "STAMMDATEN"; }
  std::string question() const { return rowText(t.machine.screen, 214, 181, 459, 13); }
  // Reads the record back from the file by its number. EXPECT is used because ASSERT cannot stand
  // in a function that returns a value.
  settings::MasterData stored(const std::string& number) {
    settings::MasterData m;
    m.accountNumber = number;
    EXPECT_EQ(settings::loadMasterData(t.programDir.path(), m), settings::MasterDataLoad::Found);
    return m;
  }
  void look(std::function<void()> f) {
    t.script().check([f](Machine&) { f(); });
  }

  TalobuchRun t;
};

TEST_F(MasterDataDialogTest, NoAccountNoDialog) {
  open();
  look([this] {
    EXPECT_EQ(t.statusText(), std::string("FEHLER: KEIN KONTO GEWÄHLT"_cp));
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(t.px(545, 290), 7);  // the icon raised
  });
  // No Esc is needed first, as there is no dialog to leave.
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
}

// Amounts from a foreign STAMM.DAT too wide for their fields show as stars.
TEST_F(MasterDataDialogTest, AmountsThatDoNotFitShowAsStars) {
  settings::MasterData m;
  m.accountNumber = "123";
  // Nine characters fit, as in 999999.99. The exemption would need ten for 1500000.00 and the
  // limit thirteen for 5000000000.00.
  m.overdraftLimit = 5e9;
  m.exemptionAmount = 1500000;
  ASSERT_TRUE(settings::saveMasterData(t.programDir.path(), m));
  named("123");
  open();
  look([this] {
    EXPECT_EQ(limit(), "*********");
    EXPECT_EQ(exemption(), "*********");
  });
  // Only looking at the values is no change, so Esc leaves without a question.
  t.script().key("Esc").key("Alt-X");
  ASSERT_TRUE(t.run());
}

TEST_F(MasterDataDialogTest, EditingSavingAndTheQuestion) {
  named("123");
  open();
  look([this] {
    EXPECT_TRUE(dialogOpen());
    // The missing record is reported, but the dialog still opens, with empty values to fill in.
    EXPECT_EQ(t.statusText(), "FEHLER: KEINE STAMMDATEN ANGELEGT");
    const char* labels[] = {"INHABER", "BANK", "STRASSE", "ORT", "BLZ", "DISPOLIMIT", "FREISTELLUNG"};
    const int ys[] = {140, 160, 180, 200, 220, 250, 270};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(rowText(t.machine.screen, ys[i] + 4, 81, 189, 0), labels[i]);
    EXPECT_EQ(limit(), "0.00");
    EXPECT_EQ(t.px(545, 290), 0);  // the icon pressed
    EXPECT_EQ(t.px(57, 300), 14);  // the shadow
    EXPECT_EQ(rowText(t.machine.screen, 449, 1, 159, 0), "CTRL-E EDIT");
    EXPECT_EQ(rowText(t.machine.screen, 449, 321, 479, 0), "ESC EXIT");
  });
  // Ctrl-L empties the field before typing. The small letters are stored as capitals, which the
  // checks on MAX MUSTER rely on.
  t.script().click(300, 147).key("Ctrl-L").type("max muster").key("Enter");
  t.script().click(250, 227).key("Ctrl-L").type("10020030").key("Enter");
  t.script().click(250, 257).type("500").key("Enter");
  t.script().key("Ctrl-S");
  look([this] {
    EXPECT_EQ(t.statusText(), "OK: STAMMDATEN GESPEICHERT");
    const Bytes file = readBytes(t.programDir / "STAMM.DAT");
    // A single record of 188 bytes, which begins with the length of the account number and its
    // digits.
    ASSERT_EQ(file.size(), 188u);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 4), (Bytes{3, '1', '2', '3'}));
  });
  // Ctrl-E: Esc in the texts, the bank code and the dates; an empty input
  // keeps the limit, the exemption is typed.
  t.script().key("Ctrl-E").key("Esc").key("Esc").key("Esc").key("Esc").key("Esc");
  // Ctrl-E visits both amounts before the two dates: the first Enter passes the limit, 12.5 goes
  // into the exemption, and the last two Esc skip the dates.
  t.script().key("Ctrl-L").key("Enter").key("Ctrl-L").type("12.5").key("Enter").key("Esc").key("Esc");
  look([this] {
    EXPECT_EQ(owner(), "MAX MUSTER");
    EXPECT_EQ(limit(), "500.00");
    EXPECT_EQ(exemption(), "12.50");
  });
  // The same empty input by click sets the limit to 0.00.
  t.script().click(250, 257).key("Ctrl-L").key("Enter");
  look([this] { EXPECT_EQ(limit(), "0.00"); });
  // The exemption of 12.50 and the limit of 0.00 came after Ctrl-S, so there is something unsaved
  // to ask about.
  t.script().key("Esc");
  look([this] { EXPECT_EQ(question(), "STAMMDATEN SPEICHERN"); });
  t.script().key("N");
  look([this] { EXPECT_FALSE(dialogOpen()); });
  // Opened again: what was saved, and leaving without a change asks nothing.
  open();
  // The answer N dropped the later input: the limit is back at 500.00 and the exemption at 0.00,
  // as they were at Ctrl-S.
  look([this] {
    EXPECT_EQ(owner(), "MAX MUSTER");
    EXPECT_EQ(limit(), "500.00");
    EXPECT_EQ(exemption(), "0.00");
    EXPECT_EQ(field(200, 220, 310), "10020030");
  });
  t.script().key("Esc");
  look([this] { EXPECT_FALSE(dialogOpen()); });
  // A click between two fields counts as a change; yes saves.
  open().click(300, 243).key("Esc");
  look([this] { EXPECT_EQ(question(), "STAMMDATEN SPEICHERN"); });
  t.script().key("J");
  look([this] {
    EXPECT_EQ(t.statusText(), "OK: STAMMDATEN GESPEICHERT");
    EXPECT_FALSE(dialogOpen());
  });
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
  const settings::MasterData m = stored("123");
  EXPECT_EQ(m.owner, "MAX MUSTER");
  EXPECT_EQ(m.bankCode, "10020030");
  EXPECT_EQ(m.overdraftLimit, 500.0);
  // Still one record: the second save replaced the one for 123 instead of adding another.
  EXPECT_EQ(readBytes(t.programDir / "STAMM.DAT").size(), 188u);
}

// The other fields by click, the SAVE icon, OK leaving a saved dialog
// without a question and the close box asking after a change.
TEST_F(MasterDataDialogTest, TheOtherFieldsByClickAndTheIcons) {
  named("77");
  open();
  // Dates may be typed with blanks and a short year: "1 3 95" is stored as 01.03.1995 and "31 12
  // 99" as 31.12.1999.
  const struct {
    int x, y;
    const char* typed;
  } typing[] = {{300, 167, "sparkasse"}, {300, 187, "hauptstrasse 1"}, {300, 207, "musterstadt"}, {400, 257, "1 3 95"},
                {250, 277, "800"},       {400, 277, "31 12 99"}};
  for (const auto& c : typing) t.script().click(c.x, c.y).key("Ctrl-L").type(c.typed).key("Enter");
  t.script().click(100, 315);
  look([this] { EXPECT_EQ(t.statusText(), "OK: STAMMDATEN GESPEICHERT"); });
  t.script().click(465, 315);
  look([this] { EXPECT_FALSE(dialogOpen()); });
  // Esc gives up the input in the owner field, yet the click into it already counts as a change,
  // so the close box asks.
  open().click(300, 147).key("Esc").click(75, 110);
  look([this] { EXPECT_EQ(question(), "STAMMDATEN SPEICHERN"); });
  t.script().key("N");
  look([this] { EXPECT_FALSE(dialogOpen()); });
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
  // The N above threw away only that click; the values saved by the icon are still in the file.
  const settings::MasterData m = stored("77");
  EXPECT_EQ(m.bank, "SPARKASSE");
  EXPECT_EQ(m.street, "HAUPTSTRASSE 1");
  EXPECT_EQ(m.town, "MUSTERSTADT");
  EXPECT_EQ(m.overdraftUntil, "01.03.1995");
  EXPECT_EQ(m.exemptionAmount, 800.0);
  EXPECT_EQ(m.exemptionUntil, "31.12.1999");
}

TEST_F(MasterDataDialogTest, AFailedSaveOnLeavingKeepsTheDialogOpen) {
  named("4711");
  open().click(300, 147).type("NEU").key("Enter");
  // Armed by a step of the script, just before leaving, so that the write that fails is the one of
  // this save.
  t.script().check(
      [](Machine&) { files::fault::arm(1, files::fault::Effect::Fail, files::fault::Step::Write, ENOSPC); });
  t.script().key("Esc").key("J");
  look([this] {
    // Taken off before the checks, so that the fault does not reach past the save under test.
    files::fault::disarm();
    EXPECT_EQ(t.statusText(), "FEHLER: SCHREIBFEHLER");
    EXPECT_TRUE(dialogOpen());
    EXPECT_EQ(owner(), "NEU");
    // The failed save must not leave an empty or half-written file behind.
    EXPECT_FALSE(std::filesystem::exists(t.programDir / "STAMM.DAT"));
  });
  // Asked again on the next leave; now no.
  t.script().key("Esc");
  look([this] { EXPECT_EQ(question(), "STAMMDATEN SPEICHERN"); });
  // N leaves although the save failed before, so an error cannot lock the user into the dialog.
  t.script().key("N").key("Alt-X");
  ASSERT_TRUE(t.run());
  EXPECT_FALSE(std::filesystem::exists(t.programDir / "STAMM.DAT"));
}

}  // namespace
