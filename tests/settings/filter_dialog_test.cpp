// The filter dialog run in TALOBUCH: its fields by click and by Ctrl-E,
// TALOBUCH.FLR saved and loaded only when asked, and the filter switch.
#include <cerrno>
#include <filesystem>

#include "files/fault_injection.h"
#include "records/real48.h"
#include "settings/filter_settings.h"
#include "tests/support/record_bytes.h"
#include "tests/support/talobuch_run.h"

using platform::Machine;
using platform::scripted::rowText;
using testing_support::Bytes;
using testing_support::readBytes;
using testing_support::writeBytes;

namespace {

struct Field {
  const char* name;
  int x1, y1, x2;
};
constexpr Field kFields[] = {{"text", 290, 235, 470},        {"from", 290, 255, 390},      {"to", 290, 275, 390},
                             {"amount from", 290, 315, 385}, {"sign from", 395, 315, 470}, {"amount to", 290, 335, 385},
                             {"sign to", 395, 335, 470}};

class FilterDialogTest : public ::testing::Test {
 protected:
  platform::scripted::Script& open() { return t.script().click(560, 340); }
  void finish() {
    t.script().key("Esc").key("Alt-X");
    ASSERT_TRUE(t.run());
  }
  // The seven value fields as shown.
  std::vector<std::string> shown() const {
    std::vector<std::string> values;
    for (const Field& f : kFields) values.push_back(rowText(t.machine.screen, f.y1 + 4, f.x1 + 1, f.x2 - 1, 3));
    return values;
  }
  void expectShown(const std::vector<std::string>& values, const char* when) {
    t.script().check([this, values, when](Machine&) { EXPECT_EQ(shown(), values) << when; });
  }
  std::string flr() const { return t.programDir / "TALOBUCH.FLR"; }
  const settings::FilterSettings& filter() const { return t.talobuch.filter; }

  TalobuchRun t;
};

const std::vector<std::string> kDefaultsShown = {"",       "01.01.1900", "31.12.2199", "999999.99",
                                                 "NEG[-]", "999999.99",  "POS[+]"};

TEST_F(FilterDialogTest, LayoutDefaultsAndTheScreenBackAfterLeaving) {
  std::vector<std::uint8_t> before;
  t.script().move(300, 440).wait(10).check([&](Machine&) { before = t.screenCopy(); });
  auto screenIsBack = [&] {
    t.script().move(300, 440).wait(10).check([&](Machine&) { EXPECT_TRUE(t.screenEquals(before)); });
  };
  open().check([&](Machine& m) {
    EXPECT_EQ(rowText(m.screen, 196, 180, 490, 11), "FILTER");
    const char* labels[] = {"BUCHUNGSTEXT", "DATUM VON", "DATUM BIS", "BETRAG VON", "BETRAG BIS"};
    const int ys[] = {235, 255, 275, 315, 335};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rowText(m.screen, ys[i] + 4, 166, 279, 0), labels[i]);
    EXPECT_EQ(t.px(150, 220), 0);  // the inner panel, sunken on colour 6
    EXPECT_EQ(t.px(200, 300), 6);
    EXPECT_EQ(t.px(137, 300), 14);  // the shadow
    EXPECT_EQ(t.px(494, 418), 14);
    EXPECT_EQ(t.px(545, 325), 0);                                                   // the icon shown pressed
    for (const int x : {150, 190, 230, 460}) EXPECT_EQ(t.px(x + 31, 370), 7) << x;  // KLO LOAD SAVE OK
    EXPECT_EQ(rowText(m.screen, 449, 1, 159, 0), "CTRL-E EDIT");
    EXPECT_EQ(rowText(m.screen, 449, 161, 319, 0), "CTRL-L LADEN");
    EXPECT_EQ(rowText(m.screen, 449, 321, 479, 0), "CTRL-S SPEICHERN");
  });
  expectShown(kDefaultsShown, "defaults");
  t.script().key("Esc");
  screenIsBack();
  open().click(470, 380);  // OK
  screenIsBack();
  open().click(150, 200);  // the close box
  screenIsBack();
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
  EXPECT_FALSE(std::filesystem::exists(flr()));  // nothing saved unasked
  EXPECT_FALSE(t.talobuch.filterActive);
}

TEST_F(FilterDialogTest, ClickEditingSavingResettingAndLoading) {
  open();
  t.script().click(300, 240).key("Ctrl-L").type("miete").key("Enter");   // text
  t.script().click(300, 280).key("Ctrl-L").key("Enter");                 // dateTo made empty
  t.script().click(300, 260).key("Ctrl-L").type("1 3 95").key("Enter");  // dateFrom
  t.script().click(300, 320).key("Ctrl-L").type("100").key("Enter");     // keeps its minus
  t.script().click(300, 340).key("Ctrl-L").type("25.5").key("Enter");
  t.script().click(420, 340);             // the sign of amountTo flipped
  t.script().click(300, 340).key("Esc");  // Esc keeps the value
  expectShown({"MIETE", "01.03.1995", "", "100.00", "NEG[-]", "25.50", "NEG[-]"}, "edited");
  t.script().key("Ctrl-S").check([&](Machine&) { EXPECT_EQ(t.statusText(), "OK: FILTER GESPEICHERT"); });
  Bytes saved;
  t.script().check([&](Machine&) { saved = readBytes(flr()); });
  t.script().click(160, 380);  // KLO
  expectShown(kDefaultsShown, "reset");
  t.script().key("Ctrl-L").check([&](Machine&) { EXPECT_EQ(t.statusText(), "OK: FILTER GELADEN"); });
  expectShown({"MIETE", "01.03.1995", "", "100.00", "NEG[-]", "25.50", "NEG[-]"}, "loaded");
  // The icons do the same.
  t.script().click(160, 380).click(240, 380).click(200, 380);
  expectShown(kDefaultsShown, "saved and loaded by icon");
  finish();

  Bytes expected = testing_support::text("MIETE");
  expected.resize(21);
  testing_support::append(expected, testing_support::text("01.03.1995"));
  testing_support::append(expected, Bytes(11, 0));
  testing_support::append(expected, testing_support::real48(-100.0));
  testing_support::append(expected, testing_support::real48(-25.5));
  EXPECT_EQ(saved, expected);
  const Bytes defaults = readBytes(flr());
  EXPECT_EQ(Bytes(defaults.begin() + 43, defaults.end()),
            (Bytes{0x94, 0x0A, 0xD7, 0xFF, 0x23, 0xF4, 0x94, 0x0A, 0xD7, 0xFF, 0x23, 0x74}));
  EXPECT_EQ(filter().amountFrom, -records::balanceLimit());
}

// The lowest rows of the upper bound's fields lie below the area that takes
// clicks on values: a click there opens no editor and turns no sign.
TEST_F(FilterDialogTest, TheUpperBoundTakesNoClickBelowTheValueArea) {
  open().click(300, 348).key("Ctrl-L").type("5").key("Enter").click(420, 348);
  expectShown(kDefaultsShown, "clicked below the value area");
  t.script().click(300, 345).key("Ctrl-L").type("5").key("Enter").click(420, 345);
  expectShown({"", "01.01.1900", "31.12.2199", "999999.99", "NEG[-]", "5.00", "NEG[-]"}, "clicked on its last row");
  finish();
}

TEST_F(FilterDialogTest, SignOfZeroAndEditingAllFields) {
  open();
  // amountTo 0.00: its sign field shows NEG[-], a redraw shows POS[+].
  t.script().click(300, 340).key("Ctrl-L").key("Enter").click(420, 340);
  t.script().check([&](Machine&) { EXPECT_EQ(shown()[6], "NEG[-]"); });
  t.script().key("Esc");
  open();
  t.script().check([&](Machine&) { EXPECT_EQ(shown()[6], "POS[+]"); });
  // Ctrl-E: text kept by Esc, dates kept by Esc, amounts typed, signs "+"
  // (after an answer that is neither sign) and "-".
  t.script().key("Ctrl-E").key("Esc").key("Esc").key("Esc");
  t.script().key("Ctrl-L").type("50").key("Enter").type("x").key("Enter").type("+").key("Enter");
  t.script().key("Esc").type("-").key("Enter");
  expectShown({"", "01.01.1900", "31.12.2199", "50.00", "POS[+]", "0.00", "NEG[-]"}, "after Ctrl-E");
  finish();
  EXPECT_EQ(filter().amountFrom, 50.0);
  EXPECT_EQ(filter().amountTo, 0.0);
  EXPECT_EQ(filter().dateFrom, "01.01.1900");
}

TEST_F(FilterDialogTest, EscInEverySignKeepsPositiveAmounts) {
  open().key("Ctrl-E");
  for (int i = 0; i < 3; ++i) t.script().key("Esc");
  t.script().key("Esc").key("Esc").key("Esc").key("Esc");  // both amounts and signs
  expectShown({"", "01.01.1900", "31.12.2199", "999999.99", "POS[+]", "999999.99", "POS[+]"}, "after Esc");
  finish();
  EXPECT_EQ(filter().amountFrom, records::balanceLimit());
}

// "-" after an amount kept by Esc: a bound that was negative stays
// negative, as its sign field shows, instead of being turned over.
TEST_F(FilterDialogTest, MinusAfterAKeptNegativeAmountStaysNegative) {
  open().key("Ctrl-E");
  for (int i = 0; i < 3; ++i) t.script().key("Esc");
  t.script().key("Esc").type("-").key("Enter");  // amountFrom -999999.99 kept
  t.script().key("Esc").type("-").key("Enter");  // amountTo +999999.99 kept
  expectShown({"", "01.01.1900", "31.12.2199", "999999.99", "NEG[-]", "999999.99", "NEG[-]"}, "after Ctrl-E");
  finish();
  EXPECT_EQ(filter().amountFrom, -records::balanceLimit());
  EXPECT_EQ(filter().amountTo, -records::balanceLimit());
}

// A bound shows as a number wherever it fits between the field's edges (11
// characters), as stars only where it does not.
TEST_F(FilterDialogTest, BoundsThatFitTheirFieldShowAsNumbers) {
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {{"1000000", "1000000.00"}, {"99999999", "99999999.00"}, {"999999999", "*********"}};
  open();
  for (const auto& c : cases) {
    t.script().click(300, 340).key("Ctrl-L").type(c.typed).key("Enter");
    t.script().check([&, c](Machine&) { EXPECT_EQ(shown()[5], c.shown) << c.typed; });
  }
  finish();
  EXPECT_EQ(filter().amountTo, 999999999.0);
}

TEST_F(FilterDialogTest, FilterFileIsReadOnlyWhenAskedAndABadOneKeepsTheValues) {
  // A valid file is not read at start-up.
  settings::FilterSettings stored{"MIETE", "01.01.1995", "31.12.1995", 1.0, 2.0};
  std::array<std::uint8_t, 55> bytes{};
  stored.write(bytes);
  writeBytes(flr(), Bytes(bytes.begin(), bytes.end() - 1));  // one byte short
  open().check([&](Machine&) { EXPECT_EQ(shown(), kDefaultsShown); });
  t.script().click(300, 240).key("Ctrl-L").type("KEEP").key("Enter");
  t.script().key("Ctrl-L").check([&](Machine&) { EXPECT_EQ(t.statusText(), "FEHLER: LESEFEHLER"); });
  t.script().check([&](Machine&) { EXPECT_EQ(shown()[0], "KEEP"); });
  t.script().check([&](Machine&) { std::filesystem::remove(flr()); });
  t.script().click(200, 380).check([&](Machine&) { EXPECT_EQ(t.statusText(), "FEHLER: DATEI NICHT GEFUNDEN"); });
  // The new file cannot be made: the error is shown and the values stay
  // in memory.
  t.script().check(
      [&](Machine&) { files::fault::arm(1, files::fault::Effect::Fail, files::fault::Step::Create, EACCES); });
  t.script().key("Ctrl-S").check([&](Machine&) {
    files::fault::disarm();
    EXPECT_EQ(t.statusText(), "FEHLER: ZUGRIFF VERWEIGERT");
  });
  finish();
  EXPECT_EQ(filter().searchText, "KEEP");
  EXPECT_FALSE(std::filesystem::exists(flr()));
}

// A save that fails after the new file was made (writing, syncing, putting
// it in place) shows the DOS error text, never "OK", and leaves the old
// TALOBUCH.FLR as it was.
TEST_F(FilterDialogTest, AFailedSaveKeepsTheOldFile) {
  using files::fault::Step;
  settings::FilterSettings stored{"ALT", "01.01.1995", "31.12.1995", -5.0, 5.0};
  std::array<std::uint8_t, 55> bytes{};
  stored.write(bytes);
  const Bytes old(bytes.begin(), bytes.end());
  writeBytes(flr(), old);
  const struct {
    Step step;
    int error;
    const char* status;
  } faults[] = {{Step::Write, ENOSPC, "FEHLER: SCHREIBFEHLER"},
                {Step::Sync, EIO, "FEHLER: SCHREIBFEHLER"},
                {Step::Rename, EACCES, "FEHLER: ZUGRIFF VERWEIGERT"}};
  open().click(300, 240).key("Ctrl-L").type("NEU").key("Enter");
  for (const auto& f : faults) {
    t.script().check([f](Machine&) { files::fault::arm(1, files::fault::Effect::Fail, f.step, f.error); });
    t.script().key("Ctrl-S").check([&, f](Machine&) {
      files::fault::disarm();
      EXPECT_EQ(t.statusText(), f.status);
      EXPECT_EQ(readBytes(flr()), old);
      for (const auto& e : std::filesystem::directory_iterator(t.programDir.path()))
        EXPECT_FALSE(e.path().filename().string().starts_with("TALOBUCH.FLR~")) << e.path();  // no temporary left
    });
  }
  finish();
  EXPECT_EQ(filter().searchText, "NEU");
}

TEST_F(FilterDialogTest, TheSwitchIconTurnsTheFilterOver) {
  const struct {
    bool active;
    const char* message;
    int colour;
  } states[] = {{true, "FILTER IST AKTIV", 13}, {false, "FILTER IST INAKTIV", 6}, {true, "FILTER IST AKTIV", 13}};
  for (const auto& s : states) {
    t.script().click(595, 345).check([&](Machine&) {
      EXPECT_EQ(t.talobuch.filterActive, s.active);
      EXPECT_EQ(t.statusText(), s.message);
      EXPECT_TRUE(t.px(588, 332) == s.colour && t.px(605, 336) == s.colour);
      EXPECT_EQ(t.px(580, 325), s.active ? 0 : 7);  // the frame pressed while on
    });
  }
  // The dialog leaves the switch alone.
  open().key("Esc").check([&](Machine&) { EXPECT_TRUE(t.talobuch.filterActive); });
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
}

TEST_F(FilterDialogTest, TheMenuItemsOfTheFilterAndTheList) {
  auto filterMenu = [this](int downs) {
    t.script().key("F10").key("Left").key("Left");
    for (int i = 0; i < downs; ++i) t.script().key("Down");
    t.script().key("Enter");
  };
  for (int i = 0; i < 2; ++i) {
    filterMenu(0);  // AN, twice: still on
    t.script().check([&](Machine&) {
      EXPECT_TRUE(t.talobuch.filterActive);
      EXPECT_EQ(t.statusText(), "FILTER IST AKTIV");
      EXPECT_EQ(t.px(590, 334), 13);
    });
  }
  filterMenu(1);  // AUS
  t.script().check([&](Machine&) {
    EXPECT_FALSE(t.talobuch.filterActive);
    EXPECT_EQ(t.statusText(), "FILTER IST INAKTIV");
    t.talobuch.filter.searchText = "MIETE";
  });
  filterMenu(2);  // RESET: no message
  t.script().check([&](Machine&) {
    EXPECT_EQ(t.talobuch.filter.searchText, "");
    EXPECT_EQ(t.statusText(), "FILTER IST INAKTIV");
  });
  filterMenu(3);  // ZEIGEN
  t.script().check([&](Machine& m) { EXPECT_EQ(rowText(m.screen, 196, 180, 490, 11), "FILTER"); }).key("Esc");
  t.script().key("F10").key("Right").key("Right").key("Down").key("Enter");  // LISTE
  t.script().check([&](Machine&) { EXPECT_EQ(t.statusText(), "FEHLER: ZUWENIG DATEN.."); });
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
}

}  // namespace
