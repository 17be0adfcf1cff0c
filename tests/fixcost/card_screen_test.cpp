// TALOZYK's card screen on the scripted backend: start-up with and without
// a card file, paging, the fixed frame, printing a card and the exit.
#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <set>

#include "fixcost/card_file.h"
#include "fixcost/ui/card_menu.h"
#include "platform/cp437.h"
#include "records/real48.h"
#include "tests/support/menu_commands_check.h"
#include "tests/support/record_bytes.h"
#include "tests/support/talozyk_run.h"

using fixcost::FixedCostCard;
using platform::scripted::rowText;
using testing_support::Bytes;
using testing_support::readBytes;
using testing_support::writeBytes;

namespace {

// Booking text, contract number and payee name all derive from the one argument, so "KARTE 2"
// gives "V-KARTE 2" and "EMPF KARTE 2" and a test can tell which card a screen or sheet shows. The
// other fields are the same on each card. The amount goes through roundToReal48 so that the card
// holds a value the file's number form can carry.
FixedCostCard card(const std::string& text) {
  return {
      text,   "V-" + text, "EMPF " + text, "WEG 1",    "77",   "12345 ORT",  "BANK E", "10020030",
      "4711", "ZAHLER",    "BANK Z",       "30040050", "0815", "01.01.1995", "NEIN",   records::roundToReal48(1234.5),
      "12"};
}

// Records stand end to end with no header or trailer, each written by the card's own write(). The
// result serves both as the input file and as the exact bytes expected after a save; an empty list
// gives an empty file.
Bytes fileOf(const std::vector<FixedCostCard>& cards) {
  Bytes out;
  for (const FixedCostCard& c : cards) {
    std::array<std::uint8_t, FixedCostCard::kSize> r;
    c.write(r);
    testing_support::append(out, Bytes(r.begin(), r.end()));
  }
  return out;
}

class CardScreenTest : public ::testing::Test {
 protected:
  std::string cardFile() const { return t.programDir / "TALOZYK.DAT"; }
  // The number in the booking text is the card's position in the file, counted from 1. The text
  // therefore confirms independently of the counters which record is shown.
  void writeCards(int n) {
    std::vector<FixedCostCard> cards;
    for (int i = 1; i <= n; ++i) cards.push_back(card("KARTE " + std::to_string(i)));
    writeBytes(cardFile(), fileOf(cards));
  }
  // "KARTE NR", "VON" and the booking text as the form shows them.
  std::string shown() const {
    // Slashes join the three fields, so the third of five cards reads "3/5/KARTE 3" and a single
    // comparison covers position, count and content.
    return t.fieldText(120, 40, 170) + "/" + t.fieldText(240, 40, 290) + "/" + t.fieldText(300, 90, 560);
  }
  void expectShown(const std::string& expected, const std::string& after) {
    // The check is only queued here and runs inside t.run(), after this function has returned, so
    // both strings are captured by copy.
    t.look([this, expected, after] { EXPECT_EQ(shown(), expected) << after; });
  }
  TalozykRun t;
};

TEST_F(CardScreenTest, StartsOnTheLastCardAndPages) {
  // The file has to be in place before t.run(), because the program loads it at start-up.
  writeCards(5);
  auto& s = t.script();
  expectShown("5/5/KARTE 5", "start");
  t.look([this] { EXPECT_EQ(t.statusText(), "BITTE WARTEN, LADE FIXKOSTENDATEI.."); });
  struct Step {
    const char* key;
    std::string shown;
  };
  // Each step continues from the card the step before left current. Down on card 5 and Up on card
  // 1 stay where they are, so paging stops at both ends and does not wrap.
  const Step steps[] = {
      {"Down", "5/5/KARTE 5"}, {"Home", "1/5/KARTE 1"}, {"Up", "1/5/KARTE 1"},  {"Down", "2/5/KARTE 2"},
      {"Down", "3/5/KARTE 3"}, {"Up", "2/5/KARTE 2"},   {"End", "5/5/KARTE 5"}, {"Up", "4/5/KARTE 4"},
  };
  for (const Step& step : steps) {
    s.key(step.key);
    expectShown(step.shown, step.key);
  }
  // The icons page too.
  s.click(330, 55);
  // The key steps ended on card 4, so the first icon leads to 3 and the second back to 4.
  expectShown("3/5/KARTE 3", "NUP");
  s.click(365, 55);
  expectShown("4/5/KARTE 4", "NDOWN");
  t.look([this] {
    EXPECT_EQ(t.fieldText(130, 170, 350), "EMPF KARTE 4");
    EXPECT_EQ(t.fieldText(380, 170, 600), "ZAHLER");
    // The amount 1234.5 is shown with two decimals, and the empty cells around it do not count in
    // the comparison.
    EXPECT_EQ(t.fieldText(500, 390, 620), "1234.50");
    EXPECT_EQ(t.fieldText(230, 415, 380), "NEIN");
    EXPECT_EQ(t.fieldText(500, 415, 530), "12");
  });
  // Paging does not mark the list as changed, so the exit needs no answer key here.
  s.key("Alt-X");  // nothing changed: no question
  ASSERT_TRUE(t.run());
}

TEST_F(CardScreenTest, AnAmountWiderThanItsFieldShowsAsStars) {
  struct Case {
    double amount;
    const char* shown;
  };
  // The field has room for nine characters, sign and point included. 123456.78 and -12345.67 fill
  // it exactly, while 1234567.5 would need ten as 1234567.50 and turns into nine stars instead of
  // being cut to a wrong number.
  const Case cases[] = {
      {123456.78, "123456.78"}, {-12345.67, "-12345.67"}, {1234567.5, "*********"}, {-1e12, "*********"}};
  std::vector<FixedCostCard> cards;
  for (const Case& c : cases) {
    cards.push_back(card("K"));
    cards.back().amount = records::roundToReal48(c.amount);
  }
  writeBytes(cardFile(), fileOf(cards));
  auto& s = t.script();
  // Loading leaves the last card current, so the walk through the cases has to start with Home.
  s.key("Home");
  for (const Case& c : cases) {
    t.look([this, c] { EXPECT_EQ(t.fieldText(500, 390, 620), c.shown) << c.amount; });
    // This moves to the card of the next case; after the last case it has no effect.
    s.key("Down");
  }
  s.key("Alt-X");
  ASSERT_TRUE(t.run());
}

TEST_F(CardScreenTest, FixedFrameOfTheCardScreen) {
  // An empty file differs from a missing one: it loads without an error, so the loading message
  // stays in the status line and the form has no card to show.
  writeBytes(cardFile(), {});
  t.look([this] {
    const auto& px = [this](int x, int y) { return t.px(x, y); };
    // Background, title bar, card panel (sunken: dark top and right edges).
    EXPECT_EQ(px(5, 100), 6);
    EXPECT_EQ(px(630, 300), 6);
    EXPECT_EQ(px(300, 440), 6);
    EXPECT_EQ(px(200, 10), 12);
    EXPECT_EQ(px(20, 250), 7);
    EXPECT_EQ(px(300, 150), 0);
    EXPECT_EQ(px(620, 250), 0);
    EXPECT_EQ(px(300, 380), 7);
    EXPECT_EQ(px(370, 270), 8);
    // A label is raised, a field sunken and black inside.
    EXPECT_EQ(px(20, 50), 0);
    EXPECT_EQ(px(110, 50), 7);
    EXPECT_EQ(px(120, 50), 7);
    EXPECT_EQ(px(170, 50), 0);
    EXPECT_EQ(px(145, 45), 0);
    // The eight icons are raised buttons at y 40.
    for (int x : {315, 350, 400, 435, 470, 520, 555, 590}) {
      // Raised is the reverse of the sunken panel: the top edge is 7, the left and bottom edges
      // are 0. The offset of 15 keeps the probe clear of the corners and is also where the tests
      // click, as in 315 + 15 = 330.
      EXPECT_EQ(px(x + 15, 40), 7) << x;
      EXPECT_EQ(px(x, 55), 0) << x;
      EXPECT_EQ(px(x + 15, 71), 0) << x;
    }
    // The menu bar: two titles in columns of 150 and an empty panel.
    EXPECT_EQ(px(150, 28), 0);
    // The second title's column runs from x 150 to 299 and the panel from 300 to 639. Each pair of
    // probes meets the dark left and the light right edge.
    EXPECT_EQ(px(299, 28), 7);
    EXPECT_EQ(px(300, 28), 0);
    EXPECT_EQ(px(639, 28), 7);
    EXPECT_EQ(px(500, 28), 8);
  });
  t.look([this] {
    const auto& s = t.machine.screen;
    EXPECT_EQ(rowText(s, 6, 36, 629, 11), "TALOZYK");
    EXPECT_EQ(rowText(s, 25, 0, 299, 0), "PROGRAMM KARTE");
    EXPECT_EQ(rowText(s, 158, 135, 350, 0), "ZAHLUNGSEMPFÄNGER"_cp);
    EXPECT_EQ(rowText(s, 158, 385, 600, 0), "ZAHLUNGSPFLICHTIGER");
    EXPECT_EQ(rowText(s, 47, 20, 110, 0), "KARTE NR");
    EXPECT_EQ(rowText(s, 422, 540, 620, 0), "PRO JAHR");
    EXPECT_EQ(rowText(s, 449, 0, 639, 0), "CTRL-E EDIT CTRL-D DRUCKEN CTRL-B BUCHEN F10 MENUE");
    EXPECT_EQ(rowText(s, 466, 500, 639, 0), "DATUM 15.03.1995");
    // An empty card file: the counters are empty, not 0.
    EXPECT_EQ(t.fieldText(120, 40, 170), "");
    EXPECT_EQ(t.fieldText(240, 40, 290), "");
    EXPECT_EQ(t.statusText(), "BITTE WARTEN, LADE FIXKOSTENDATEI..");
  });
  t.script().shot("talozyk_card_screen.png");  // in the build directory, to look at
  // The help texts of the icons.
  const std::pair<int, const char*> help[] = {
      {330, "KARTE ZURÜCK"},  {365, "KARTE VOR"},      {415, "NEUE KARTE EINGEBEN"},
      {450, "KARTE LÖSCHEN"}, {485, "KARTE DRUCKEN"},  {535, "BUCHUNGEN DURCHFÜHREN"},
      {570, "05-95"},         {605, "TALOZYK BEENDEN"}};
  for (const auto& [x, text] : help) {
    // Help appears from hovering alone, so the pointer is moved without a click and given a moment
    // before the status line is read.
    t.script().move(x, 55).wait(50);
    // Screen text is held in code page 437, so the UTF-8 literal is converted first; otherwise the
    // umlauts would not compare equal.
    const std::string expected = cp437::fromUtf8(text);
    t.look([this, expected] { EXPECT_EQ(t.statusText(), expected); });
  }
  t.script().click(20, 10);  // the close box
  ASSERT_TRUE(t.run());
}

TEST_F(CardScreenTest, WithoutSettingsTheSignalColourBlinksToItsDimmedValue) {
  // Samples are collected while the script runs and judged after t.run(). A set drops the repeats,
  // so the order and the phase of the blinking do not matter.
  std::set<std::array<int, 3>> seen;
  // 25 samples 100 ms apart cover about 2.5 seconds, enough to meet both states of the blink.
  for (int i = 0; i < 25; ++i) {
    t.script().wait(100);
    t.look([this, &seen] {
      const platform::Rgb c = t.machine.screen.colourOf(13);
      seen.insert({c.r, c.g, c.b});
    });
  }
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
  // Equality also rules out any third colour among the samples, such as a step of a gradual fade.
  EXPECT_EQ(seen, (std::set<std::array<int, 3>>{{60, 30, 20}, {30, 20, 20}}));
}

TEST_F(CardScreenTest, MissingOrUnreadableCardFile) {
  struct Case {
    const char* name;
    bool directory;
    std::string status;
  };
  const Case cases[] = {
      {"missing", false, "FEHLER: DATEI NICHT GEFUNDEN"},
      {"a directory", true, "FEHLER: ZUGRIFF VERWEIGERT"},
  };
  for (const Case& c : cases) {
    // Each case needs a start-up of its own, since the file is loaded then; the fixture's run
    // stays unused.
    TalozykRun run;
    // A directory under the file's name exists but cannot be read as a file, which gives the
    // access error instead of the "not found" one.
    if (c.directory) std::filesystem::create_directory(run.programDir / "TALOZYK.DAT");
    run.look([&run, &c] {
      EXPECT_EQ(run.statusText(), c.status) << c.name;
      EXPECT_EQ(run.fieldText(120, 40, 170), "") << c.name;
      EXPECT_EQ(run.talozyk.cards.count(), 0) << c.name;
    });
    // A failed load leaves an empty, unchanged list, so the program still ends without a question.
    run.script().key("Alt-X");
    ASSERT_TRUE(run.run());
  }
}

TEST_F(CardScreenTest, MenuAndProgramInformation) {
  writeCards(2);
  auto& s = t.script();
  s.key("F10");
  t.look([this] {
    const auto& sc = t.machine.screen;
    EXPECT_EQ(rowText(sc, 60, 10, 149, 0), "VERSION");
    EXPECT_EQ(rowText(sc, 75, 10, 149, 0), "BEENDEN");
    EXPECT_EQ(t.px(8, 100), 8);  // the item area in the panel colour
  });
  // F10 opens the first menu with its first item selected, so Enter alone runs VERSION.
  s.key("Enter");
  t.look([this] {
    const auto& sc = t.machine.screen;
    EXPECT_EQ(rowText(sc, 151, 190, 480, 11), "PROGRAMMINFO");
    EXPECT_EQ(rowText(sc, 190, 170, 470, 3), "PROGRAMM .......   T A L O Z Y K");
    EXPECT_EQ(rowText(sc, 205, 170, 470, 3), "VERSION ........ 5.30");
    // The key hints at the bottom are blank while the information window is open, and must be back
    // after Esc.
    EXPECT_EQ(rowText(sc, 449, 0, 639, 0), "");
    EXPECT_EQ(t.px(570, 40), 0);  // the INFO icon pressed: dark top edge
  });
  s.key("Esc");
  t.look([this] {
    EXPECT_EQ(rowText(t.machine.screen, 449, 0, 639, 0), "CTRL-E EDIT CTRL-D DRUCKEN CTRL-B BUCHEN F10 MENUE");
    EXPECT_EQ(t.px(570, 40), 7);
    EXPECT_EQ(shown(), "2/2/KARTE 2");
  });
  // A click on the bar at x = 400 opens KARTE; LOESCHEN is its third item.
  s.click(400, 28);
  t.look([this] { EXPECT_EQ(rowText(t.machine.screen, 60, 160, 299, 0), "NEU"); });
  // The menu opens with NEU selected, so two steps down reach the third item.
  s.key("Down").key("Down").key("Enter");
  t.look([this] { EXPECT_EQ(t.question(), "KARTE WIRKLICH LOESCHEN"); });
  s.key("J");
  expectShown("1/1/KARTE 1", "deleted from the menu");
  // F10 starts at the first menu again although KARTE was used last. The deletion counts as a
  // change, so the exit asks and N answers it.
  s.key("F10").key("Down").key("Enter").key("N");  // BEENDEN, then no save
  ASSERT_TRUE(t.run());
}

// Row 20 belongs to the menu bar and to the close box; the bar comes first.
TEST_F(CardScreenTest, AClickOnTheRowTheMenuBarSharesWithTheCloseBoxOpensTheMenu) {
  auto& s = t.script();
  // At y 20 the click could belong to either; at y 10, further below, only the close box is hit.
  s.click(17, 20);
  t.look([this] { EXPECT_EQ(rowText(t.machine.screen, 60, 10, 149, 0), "VERSION"); });
  s.key("Esc").click(17, 10);
  ASSERT_TRUE(t.run());
  EXPECT_TRUE(t.backend.script().steps().empty());  // it ended at the second click, not the first
}

TEST(CardMenu, EveryItemHasACommand) { expectEveryItemHasACommand(fixcost::cardMenu()); }

// Each item chosen with the keys runs its own command, on a file of one card.
TEST(CardMenu, ItemsChosenWithTheKeysRunTheirCommands) {
  // Each case runs in three stages: the keys that choose the item, a check that its command has
  // started, and the keys that leave it again. AENDERN needs seventeen Esc keys, one for each
  // field of the card, and still counts as a change, so its exit has to answer the save question.
  struct Case {
    const char* item;
    std::vector<const char*> keys;  // after F10
    std::function<void(TalozykRun&)> expect;
    std::vector<const char*> close;  // up to the program's end
  } cases[] = {
      {"VERSION",
       {"Enter"},
       [](TalozykRun& t) { EXPECT_EQ(rowText(t.machine.screen, 151, 190, 480, 11), "PROGRAMMINFO"); },
       {"Esc", "Alt-X"}},
      {"BEENDEN", {"Down", "Enter"}, nullptr, {}},
      {"NEU",
       {"Right", "Enter"},
       [](TalozykRun& t) { EXPECT_EQ(t.statusText(), "BITTE GEBEN SIE DIE NEUE KARTE EIN  [ESC] = ABBRUCH"); },
       {"Esc", "Alt-X"}},
      {"AENDERN",
       {"Right", "Down", "Enter", "Esc", "Esc", "Esc", "Esc", "Esc", "Esc", "Esc",
        "Esc",   "Esc",  "Esc",   "Esc", "Esc", "Esc", "Esc", "Esc", "Esc", "Esc"},
       [](TalozykRun& t) { EXPECT_FALSE(t.talozyk.cards.saved()); },
       {"Alt-X", "N"}},
      {"LOESCHEN",
       {"Right", "Down", "Down", "Enter"},
       [](TalozykRun& t) { EXPECT_EQ(t.question(), "KARTE WIRKLICH LOESCHEN"); },
       {"N", "Alt-X"}},
      {"DRUCKEN",
       {"End", "Down", "Down", "Down", "Enter"},
       [](TalozykRun& t) { EXPECT_EQ(t.question(), "KARTE DRUCKEN"); },
       {"N", "Alt-X"}},
  };
  for (const Case& c : cases) {
    TalozykRun t;
    writeBytes(t.programDir / "TALOZYK.DAT", fileOf({card("KARTE 1")}));
    t.script().key("F10");
    for (const char* k : c.keys) t.script().key(k);
    // BEENDEN has no check, because choosing it ends the program and no later step would run.
    if (c.expect) t.look([&] { c.expect(t); });
    for (const char* k : c.close) t.script().key(k);
    EXPECT_TRUE(t.run()) << c.item;
    // Steps left over would mean that the program ended before reading all the keys, for example
    // because another item's command ran.
    EXPECT_TRUE(t.backend.script().steps().empty()) << c.item;
  }
}

TEST_F(CardScreenTest, MoreCardsThanTheListHoldsAreNeverWrittenOver) {
  // One record more than the list can hold, followed by 7 bytes that make no whole record, all
  // zero.
  const Bytes file((fixcost::CardList::kMaxCards + 1) * FixedCostCard::kSize + 7, 0);
  writeBytes(cardFile(), file);
  auto& s = t.script();
  t.look([this] {
    EXPECT_EQ(t.statusText(), "FEHLER: KAPAZITÄTSGRENZE ERREICHT"_cp);
    // The cards that fit are loaded all the same, so the list in memory is only part of the file.
    EXPECT_EQ(t.talozyk.cards.count(), fixcost::CardList::kMaxCards);
  });
  // Deleting brings the count below the limit, yet the save must still be refused: writing this
  // list would lose the records that were not loaded.
  s.click(450, 55).key("J");  // a change
  s.key("Alt-X");
  s.key("J");
  t.look([this] {
    EXPECT_EQ(t.question(), "NOCHEINMAL VERSUCHEN");
    EXPECT_EQ(t.statusText(), "FEHLER: KAPAZITÄTSGRENZE ERREICHT"_cp);
  });
  s.key("N");
  ASSERT_TRUE(t.run());
  EXPECT_EQ(readBytes(cardFile()), file);
}

// The sheet of card 2 of 3 as the printer gets it.
std::string expectedSheet() {
  // Seven spaces serve as the left margin and as the gap between the two columns. Values are
  // right-aligned to 26 characters: 14 spaces and the 12 of "EMPF KARTE 2", or 21 and the 5 of
  // "WEG 1".
  const std::string m = "       ";
  const std::vector<std::string> rows = {
      m + "FIXKOSTEN   2",
      "",
      m + "BUCHUNGSTEXT..: KARTE 2",
      m + "VERTRAGSNUMMER: V-KARTE 2",
      "",
      "",
      m + "                    " + std::string("ZAHLUNGSEMPFÄNGER"_cp) + m + "       ZAHLUNGSPFLICHTIGER",
      "",
      m + "NAME.....: " + std::string(14, ' ') + "EMPF KARTE 2" + m + std::string(20, ' ') + "ZAHLER",
      m + "STRASSE..: " + std::string(21, ' ') + "WEG 1",
      m + "POSTFACH.: " + std::string(24, ' ') + "77",
      m + "ORT......: " + std::string(17, ' ') + "12345 ORT" + m,
      "",
      m + "BANK.....: " + std::string(20, ' ') + "BANK E" + m + std::string(20, ' ') + "BANK Z",
      m + "BLZ......: " + std::string(18, ' ') + "10020030" + m + std::string(18, ' ') + "30040050",
      m + "KONTO....: " + std::string(22, ' ') + "4711" + m + std::string(22, ' ') + "0815",
      "",
      "",
      m + "VERTRAGSBEGINN:   01.01.1995" + m + " BETRAG..:   1234.50",
      m + "AUTOBUCHUNG...:         NEIN" + m + " ZAHLBAR.: 12 pro JAHR",
      "",
  };
  std::string out;
  // The last, empty row matters too: it gives the sheet a blank line at its end.
  for (const std::string& r : rows) out += r + "\r\n";
  return out;
}

TEST_F(CardScreenTest, PrintsTheCurrentCardWithAndWithoutFormFeed) {
  writeCards(3);
  auto& s = t.script();
  // From card 3, current after loading, to card 2, which expectedSheet() describes.
  s.key("Up");
  s.key("Ctrl-D");
  t.look([this] { EXPECT_EQ(t.question(), "KARTE DRUCKEN"); });
  s.key("J");
  // The option is switched off as a queued step, so it takes effect after the first sheet and
  // before the second.
  t.look([this] { t.talozyk.settings.options[settings::kFormFeed] = 0; });
  s.click(485, 55).key("J");  // the printer icon
  s.key("Ctrl-D").key("N");   // declined: nothing printed
  s.key("Alt-X");
  ASSERT_TRUE(t.run());
  const Bytes spool = readBytes(t.programDir / "LPT1.TXT");
  const std::string printed(spool.begin(), spool.end());
  // The form feed follows the first sheet only, and the declined third request adds nothing.
  EXPECT_EQ(printed, expectedSheet() + "\f" + expectedSheet());
}

TEST_F(CardScreenTest, PrintingWithoutCardsOrPrinter) {
  auto& s = t.script();
  s.key("Ctrl-D");
  t.look([this] { EXPECT_EQ(t.statusText(), "FEHLER: KEINE KARTEN IM SPEICHER"); });
  s.key("Alt-X");
  ASSERT_TRUE(t.run());

  TalozykRun noPrinter;
  writeBytes(noPrinter.programDir / "TALOZYK.DAT", fileOf({card("A")}));
  // A directory in place of the printer's output file makes opening it fail, which stands for a
  // printer that is not ready.
  std::filesystem::create_directory(noPrinter.programDir / "LPT1.TXT");
  noPrinter.script().key("Ctrl-D").key("J");
  noPrinter.look([&noPrinter] { EXPECT_EQ(noPrinter.statusText(), "DRUCKER NICHT BEREIT.."); });
  noPrinter.script().key("Alt-X");
  ASSERT_TRUE(noPrinter.run());
}

TEST_F(CardScreenTest, ExitAsksToSaveAndRetriesAfterAFailedSave) {
  writeCards(3);
  const Bytes before = readBytes(cardFile());
  auto& s = t.script();
  s.click(450, 55).key("J");  // deletes card 3; the first card becomes current
  expectShown("1/2/KARTE 1", "deleted");
  // Write permission is withdrawn after loading and before the save, so only the save can fail.
  t.look([this] { chmod(cardFile().c_str(), 0444); });
  s.key("Alt-X");
  t.look([this] { EXPECT_EQ(t.question(), "TALOZYK UPDATE SPEICHERN"); });
  s.key("J");
  t.look([this, before] {
    EXPECT_EQ(t.question(), "NOCHEINMAL VERSUCHEN");
    EXPECT_EQ(t.statusText(), "FEHLER: ZUGRIFF VERWEIGERT");
    // A failed save must leave the old file whole and the two cards in memory, or the retry would
    // have nothing to write.
    EXPECT_EQ(readBytes(cardFile()), before);
    EXPECT_EQ(t.talozyk.cards.count(), 2);
    // With the permission restored, the J that follows lets the same save succeed.
    chmod(cardFile().c_str(), 0644);
  });
  s.key("J");
  ASSERT_TRUE(t.run());
  EXPECT_EQ(readBytes(cardFile()), fileOf({card("KARTE 1"), card("KARTE 2")}));
  // The list is emptied on the way out, so the result has to be read from the file.
  EXPECT_EQ(t.talozyk.cards.count(), 0);
}

TEST_F(CardScreenTest, GivingUpOrDecliningLeavesTheCardFile) {
  // N declines the save at once; JN tries it, fails on the read-only file and then gives up.
  for (const char* answers : {"N", "JN"}) {
    TalozykRun run;
    writeBytes(run.programDir / "TALOZYK.DAT", fileOf({card("A"), card("B")}));
    const Bytes before = readBytes(run.programDir / "TALOZYK.DAT");
    // Deleting A makes the list differ from the file, so an unwanted save would show in the bytes.
    run.script().key("Home").click(450, 55).key("J");
    run.look([&run] { chmod((run.programDir / "TALOZYK.DAT").c_str(), 0444); });
    run.script().key("Alt-X");
    for (const char* a = answers; *a; ++a) run.script().key(std::string(1, *a));
    ASSERT_TRUE(run.run()) << answers;
    EXPECT_EQ(readBytes(run.programDir / "TALOZYK.DAT"), before) << answers;
  }
}

TEST_F(CardScreenTest, ASaveAsksBeforeReplacingACardFileChangedSinceItWasLoaded) {
  // Three cards, while our list holds one, so the two outcomes cannot be confused.
  const Bytes theirs = fileOf({card("X"), card("Y"), card("Z")});
  struct Case {
    const char* why;
    bool fileAtStart;
    const char* answers;  // to "TROTZDEM SPEICHERN", then to "NOCHEINMAL VERSUCHEN"
    bool oursKept;
  };
  // A declined replacement leads to the retry question, and a retry asks about replacing again.
  // "NJJ" is therefore no to replacing, yes to retrying, yes to replacing. In the last case there
  // was no file at start, and its mere appearance counts as a change.
  const Case cases[] = {
      {"declined", true, "NN", false},
      {"declined, then retried", true, "NJJ", true},
      {"replaced", true, "J", true},
      {"created meanwhile", false, "J", true},
  };
  for (const Case& c : cases) {
    TalozykRun run;
    const std::string path = run.programDir / "TALOZYK.DAT";
    if (c.fileAtStart) {
      writeBytes(path, fileOf({card("A"), card("B")}));
      run.script().key("Home").click(450, 55).key("J");  // B stays
    } else {
      run.script().click(415, 55);  // a new card, every field left empty
      // Seventeen Enter keys pass the card's fields, and the J after them accepts the card.
      for (int field = 0; field < 17; ++field) run.script().key("Enter");
      run.script().key("J");
    }
    // The write is queued behind the load and our own change, so the file on disk no longer
    // matches what was loaded.
    run.look([&] { writeBytes(path, theirs); });  // another TALOZYK saves meanwhile
    run.script().key("Alt-X").key("J");
    run.look([&] {
      EXPECT_EQ(run.question(), "TROTZDEM SPEICHERN") << c.why;
      EXPECT_EQ(run.statusText(), "WARNUNG: FIXKOSTENDATEI WURDE GEÄNDERT"_cp) << c.why;
    });
    for (const char* a = c.answers; *a; ++a) run.script().key(std::string(1, *a));
    ASSERT_TRUE(run.run()) << c.why;
    fixcost::CardList saved;
    ASSERT_EQ(fixcost::readCardFile(saved, path), fixcost::CardFileLoad::Loaded) << c.why;
    if (c.oursKept) {
      // Our list holds a single card either way: B after deleting A, or the new card with its
      // empty booking text.
      ASSERT_EQ(saved.count(), 1) << c.why;
      EXPECT_EQ(saved.cards().front().bookingText, c.fileAtStart ? "B" : "") << c.why;
    } else {
      EXPECT_EQ(readBytes(path), theirs) << c.why;
    }
  }
}

}  // namespace
