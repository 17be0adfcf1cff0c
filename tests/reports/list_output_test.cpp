// The list output run in TALOBUCH: the selection with the filter on and off,
// the cursor and paging on the screen, marking one and all, printing.
#include <filesystem>

#include "account/ui/booking_window.h"
#include "platform/cp437.h"
#include "records/real48.h"
#include "tests/support/talobuch_run.h"

using account::Booking;
using platform::Machine;
using platform::scripted::biosTextAt;
using platform::scripted::rowText;

namespace {

// Booking k (1-20) of the test account: every fourth one is rent.
Booking booking(int k) {
  // Ten characters of date and the closing zero; a two-digit k just fits.
  char date[11];
  std::snprintf(date, sizeof date, "%02d.03.1995", k);
  const bool rent = k % 4 == 0;
  return {date, rent ? "MIETE " + std::to_string(k) : "EINKAUF " + std::to_string(k),
          records::roundToReal48(rent ? 500.0 : 10.0 * k), rent ? "-" : "+", "1"};
}

std::vector<Booking> bookings(int n) {
  std::vector<Booking> out;
  for (int k = 1; k <= n; ++k) out.push_back(booking(k));
  return out;
}

// The helpers only add steps to the script; nothing happens on the screen before finish() or a
// test's own t.run() plays them. Whatever looks at the program must therefore be a step itself,
// through look() or check(), and a plain EXPECT in a test body belongs after the run.
class ListOutputTest : public ::testing::Test {
 protected:
  account::Account& account() { return t.talobuch.account; }
  platform::scripted::Script& script() { return t.script(); }
  // Has to come before open(), as the steps play in the order they are added. The list is captured
  // by value because the caller's copy may be gone by the time the step runs.
  void preload(std::vector<Booking> list) {
    script().check([this, list](Machine&) {
      account().number = "4711";
      for (const Booking& b : list) ASSERT_TRUE(account().appendBooking(b));
      account().selectFirst();
      account::showCurrentBooking(t.talobuch.session, true);
    });
  }
  // Changes the search text alone and switches the filter on; dates set earlier stay. With "" the
  // filter remains active but the text no longer narrows the selection.
  void filterOn(const std::string& text) {
    script().check([this, text](Machine&) {
      t.talobuch.filter.searchText = text;
      t.talobuch.filterActive = true;
    });
  }
  platform::scripted::Script& open() { return script().click(595, 305); }
  // Expects the list to be open, since the Esc is meant for it; tests that end on the main screen
  // send Alt-X and N themselves.
  void finish() {
    script().key("Esc").key("Alt-X").key("N");
    ASSERT_TRUE(t.run());
  }
  void look(std::function<void()> f) {
    script().check([f](Machine&) { f(); });
  }

  // The text of list line i as drawn on the list box, and where the cursor
  // is (the line whose characters show in colour 15 on the bar).
  std::string line(int i) const {
    // A read in one colour gives blanks for characters drawn in another, so the line is tried in
    // the bar's colour 15 first and in the normal colour 3 when nothing shows.
    const std::string onBar = biosTextAt(t.machine.screen, 9, 12 + i, 50, 15);
    return onBar.find_first_not_of(' ') != std::string::npos ? onBar : biosTextAt(t.machine.screen, 9, 12 + i, 50, 3);
  }
  // Gives 0 when no line carries the bar and -1 when more than one does, so a bar left behind
  // after a move fails the comparison too.
  int cursorLine() const {
    int found = 0;
    for (int i = 1; i <= 8; ++i) {
      if (biosTextAt(t.machine.screen, 9, 12 + i, 50, 15).find_first_not_of(' ') != std::string::npos)
        found = found == 0 ? i : -1;
    }
    return found;
  }
  // The first characters of every line: "01.03.95" ...; "" for an empty line.
  std::vector<std::string> dates() const {
    // There are eight entries even for a short list, so an expected vector has to be filled up
    // with "" as well.
    std::vector<std::string> out;
    for (int i = 1; i <= 8; ++i) {
      const std::string l = line(i);
      out.push_back(l.find_first_not_of(' ') == std::string::npos ? "" : l.substr(0, 8));
    }
    return out;
  }
  int markColour(int i) const { return t.px(59, 192 + 16 * i + 8); }
  // Takes the field's own edges and reads inside them, so that the frame is not taken for text.
  std::string field(int y, int x1, int x2) const { return rowText(t.machine.screen, y + 4, x1 + 1, x2 - 1, 3); }
  // The vector is copied into the step, but of the label only the pointer: pass a string literal
  // or something else that lives until the run.
  void expectView(std::vector<std::string> expectedDates, int cursor, const char* when) {
    look([this, expectedDates, cursor, when] {
      EXPECT_EQ(dates(), expectedDates) << when;
      EXPECT_EQ(cursorLine(), cursor) << when;
    });
  }

  TalobuchRun t;
};

std::vector<std::string> datesFrom(int first, int count = 8) {
  std::vector<std::string> out;
  // The list shows two-digit years: the first six characters of "13.03.1995" and "95" give
  // "13.03.95".
  for (int k = first; k < first + count; ++k) out.push_back(booking(k).date.substr(0, 6) + "95");
  while (out.size() < 8) out.push_back("");
  return out;
}

TEST_F(ListOutputTest, TwentyBookingsWithTheFilterOff) {
  preload(bookings(20));
  open();
  look([this] {
    EXPECT_EQ(t.statusText(), "LISTENAUSGABE: FILTER AUS");
    EXPECT_EQ(rowText(t.machine.screen, 176, 80, 520, 11), "LISTE");
    EXPECT_EQ(field(380, 375, 430), "20");
    EXPECT_EQ(field(400, 375, 430), "20");
    EXPECT_EQ(field(350, 375, 480), "1000.00 -");  // 1500.00 of purchases, 2500.00 of rent
    EXPECT_EQ(rowText(t.machine.screen, 384, 311, 369, 0), std::string("SÄTZE"_cp));
    // A line has 50 characters: the date and the text filled up to 40, the amount right-aligned in
    // 9, then the sign.
    EXPECT_EQ(line(1), "01.03.95 EINKAUF 1" + std::string(22, ' ') + "    10.00+");
    EXPECT_EQ(line(4), "04.03.95 MIETE 4" + std::string(24, ' ') + "   500.00-");
    EXPECT_EQ(markColour(1), 14);
    EXPECT_EQ(t.px(72, 208), 3);   // the cursor bar on line 1
    EXPECT_EQ(t.px(580, 290), 0);  // the icon pressed
    EXPECT_EQ(rowText(t.machine.screen, 449, 1, 159, 0), "ESC EXIT");
    EXPECT_EQ(rowText(t.machine.screen, 449, 161, 319, 0), "CTRL-D DRUCKEN");
  });
  expectView(datesFrom(1), 1, "opened");
  script().key("End");
  expectView(datesFrom(13), 1, "End");
  script().key("Home").key("PgDn");
  expectView(datesFrom(1), 8, "PgDn on line 1");
  script().key("Down");
  expectView(datesFrom(2), 8, "Down on line 8");
  script().key("PgDn");
  expectView(datesFrom(10), 8, "PgDn on line 8");
  // 10 + 8 = 18 would leave empty lines at the bottom, so the window stops at 13.
  script().key("PgDn");
  expectView(datesFrom(13), 8, "PgDn at the end");
  script().key("Up").key("PgUp");
  expectView(datesFrom(13), 1, "PgUp on line 7");
  script().key("PgUp");
  expectView(datesFrom(5), 1, "PgUp on line 1");
  // The buttons and the scroll bar.
  script().click(280, 400);
  expectView(datesFrom(13), 1, "NSTOP");
  script().click(160, 400);
  expectView(datesFrom(1), 1, "NSTART");
  script().click(240, 400).click(240, 400);
  expectView(datesFrom(1), 3, "NDOWN twice");
  script().click(200, 400);
  expectView(datesFrom(1), 2, "NUP");
  script().click(505, 282);
  expectView(datesFrom(11), 1, "track");
  // The button goes down where the last click left the pointer, on the track, and is held while it
  // moves into the list: y 260 is line (260 - 192) / 16 = 4, and the cursor follows.
  script().press().move(300, 260).release();
  expectView(datesFrom(11), 4, "held on line 4");
  finish();
}

// The scroll bar's arrow held steps once on the press, then after half a
// second 12.5 times a second (virtual time), not on every pass.
TEST_F(ListOutputTest, AHeldArrowStepsAtTheRepeatRate) {
  preload(bookings(20));
  open();
  const struct {
    std::uint32_t heldMs;
    int cursor;
    const char* when;
  } cases[] = {{60, 2, "60 ms"}, {480, 2, "480 ms"}, {560, 3, "560 ms"}, {740, 5, "740 ms"}};
  for (const auto& c : cases) {
    for (int i = 0; i < 8; ++i) script().key("Up");  // back on line 1
    script().move(505, 357).press().wait(c.heldMs).release();
    expectView(datesFrom(1), c.cursor, c.when);
  }
  finish();
}

TEST_F(ListOutputTest, FiveAndTwelveEntriesWithTheFilterOn) {
  preload(bookings(20));
  filterOn("MIETE");
  open();
  look([this] {
    EXPECT_EQ(t.statusText(), "LISTENAUSGABE: FILTER AN");
    EXPECT_EQ(field(380, 375, 430), "5");
    EXPECT_EQ(field(400, 375, 430), "20");
    EXPECT_EQ(field(350, 375, 480), "2500.00 -");
  });
  expectView({"04.03.95", "08.03.95", "12.03.95", "16.03.95", "20.03.95", "", "", ""}, 1, "five");
  for (int i = 0; i < 6; ++i) script().key("Down");
  expectView({"04.03.95", "08.03.95", "12.03.95", "16.03.95", "20.03.95", "", "", ""}, 5, "down stops");
  script().key("Home").key("PgDn").key("End");
  expectView({"04.03.95", "08.03.95", "12.03.95", "16.03.95", "20.03.95", "", "", ""}, 5, "PgDn and End");
  script().key("Esc");
  filterOn("");
  script().check([this](Machine&) { t.talobuch.filter.dateFrom = "09.03.1995"; });  // 9-20: 12 entries
  open();
  look([this] { EXPECT_EQ(field(380, 375, 430), "12"); });
  script().key("PgDn").key("PgDn");
  look([this] {
    EXPECT_EQ(line(1).substr(0, 17), "13.03.95 EINKAUF ");  // entry 5 of 12
    EXPECT_EQ(cursorLine(), 8);
  });
  finish();
}

TEST_F(ListOutputTest, MarkingOneAndAll) {
  std::vector<Booking> list = bookings(3);
  list.push_back(list[1]);  // equal in date, text and amount to the second one
  // The type is the one thing that differs, so it tells which of the two equal bookings was
  // changed.
  list[3].type = "2";
  preload(list);
  // Set by hand, so that the flag found cleared after Enter can only come from the marking.
  script().check([this](Machine&) { account().setSaved(true); });
  open().key("Enter");
  look([this] {
    EXPECT_EQ(account().bookings().front().type, "A");
    EXPECT_FALSE(account().saved());
    EXPECT_EQ(markColour(1), 2);
    EXPECT_EQ(markColour(2), 14);
    EXPECT_EQ(t.px(400, 78), 2);    // the booking window shows the mark
    EXPECT_EQ(t.px(440, 180), 12);  // the list's title bar is not drawn over
  });
  // Enter on the fourth line marks the second booking, its equal.
  script().key("Down").key("Down").key("Down").key("Enter");
  look([this] {
    EXPECT_EQ(std::next(account().bookings().begin(), 1)->type, "A");
    EXPECT_EQ(std::next(account().bookings().begin(), 3)->type, "2");
    EXPECT_EQ(markColour(2), 2);
    EXPECT_EQ(markColour(4), 14);
  });
  // A click into the mark column on line 3.
  script().click(60, 245);
  look([this] {
    EXPECT_EQ(std::next(account().bookings().begin(), 2)->type, "A");
    EXPECT_EQ(cursorLine(), 3);
  });
  script().click(90, 387);
  look([this] {
    EXPECT_EQ(t.statusText(), std::string("OK: ALLE EINTRÄGE MARKIERT"_cp));
    std::vector<std::string> types;
    for (const Booking& b : account().bookings()) types.push_back(b.type);
    // Marking all turns "1" into "A" and "2" into "B" and leaves the entries already marked as
    // they are, rather than switching them over.
    EXPECT_EQ(types, (std::vector<std::string>{"A", "A", "A", "B"}));
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(markColour(i), 2) << i;
  });
  script().check([this](Machine&) { account().setSaved(true); });
  script().click(90, 407);
  look([this] {
    EXPECT_EQ(t.statusText(), std::string("OK: ALLE EINTRÄGE DE-MARKIERT"_cp));
    std::vector<std::string> types;
    for (const Booking& b : account().bookings()) types.push_back(b.type);
    // Each booking gets back the type it had before, the last one "2" and not "1".
    EXPECT_EQ(types, (std::vector<std::string>{"1", "1", "1", "2"}));
    EXPECT_FALSE(account().saved());
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(markColour(i), 14) << i;
  });
  finish();
}

TEST_F(ListOutputTest, PrintingWithTheFilterOnAndOff) {
  preload(bookings(8));
  filterOn("MIETE");
  script().check([this](Machine&) { t.talobuch.settings.options[settings::kFormFeed] = 1; });
  open().key("Ctrl-D").key("N");  // answered no: nothing printed
  look([this] { EXPECT_FALSE(std::filesystem::exists(t.programDir / "LPT1.TXT")); });
  script().key("Ctrl-D").key("J").key("Esc");
  // Changed while the list is closed, between the two printings, so that the second opening
  // selects all eight bookings and ends its page without a form feed.
  script().check([this](Machine&) {
    t.talobuch.filterActive = false;
    t.talobuch.settings.options[settings::kFormFeed] = 0;
  });
  open().click(455, 400).key("J");
  finish();
  // Both printings are in the one file, the filtered one first. It is read only after finish(),
  // when the steps have been played.
  const auto spool = testing_support::readBytes(t.programDir / "LPT1.TXT");
  const std::string printed(spool.begin(), spool.end());
  // The bytes are code page 437: 0x9A is the capital U umlaut, 0x8E the capital A umlaut. The
  // totals cover the two bookings found, but the balance the whole account: 10 + 20 + 30 + 50 + 60
  // + 70 = 240 less 1000 is -760.
  const std::string on =
      "\r\n"
      "       LISTENDRUCK F\x9AR KONTO 4711  -  AUSDRUCK VOM 15.03.1995\r\n"
      "\r\n"
      "       FILTER: AKTIV       SUCHTEXT = MIETE\r\n"
      "                          DATUM VON = 01.01.1900\r\n"
      "                          DATUM BIS = 31.12.2199\r\n"
      "                         BETRAG VON = -999999.99\r\n"
      "                         BETRAG BIS =  999999.99\r\n"
      "\r\n"
      "       GEFUNDENE EINTR\x8EGE:    2 VON    8\r\n"
      "\r\n"
      "       -----------------------------------------      SOLL     HABEN\r\n"
      "       -------------------------------------------------------------\r\n"
      "       04.03.1995                        MIETE 4    500.00          \r\n"
      "       08.03.1995                        MIETE 8    500.00          \r\n"
      "\r\n"
      "       -------------------------------------------------------------\r\n"
      "       -----------------------------------------   1000.00      0.00\r\n"
      "\r\n"
      "       Kontostand per 15.03.1995:    -760.00\r\n"
      "\r\n"
      "\x0C";
  // Stops here if the second printing is absent, as the cuts below need text after the first.
  ASSERT_GT(printed.size(), on.size());
  EXPECT_EQ(printed.substr(0, on.size()), on);
  const std::string off = printed.substr(on.size());
  // 2 for the empty line, 61 + 2 for the heading and its line end, 2 for the next empty line make
  // 67: the second printing starts right behind the first one's form feed.
  EXPECT_EQ(off.substr(0, 100).find("       FILTER: NICHT AKTIV\r\n"), 67u);
  EXPECT_NE(off.find("       01.03.1995                      EINKAUF 1               10.00\r\n"), std::string::npos);
  EXPECT_NE(off.find("       -----------------------------------------   1000.00    240.00\r\n"), std::string::npos);
  EXPECT_EQ(off.substr(off.size() - 4), "\r\n\r\n");  // no form feed
}

// Opened from its icon, the pointer is kept at the window's right edge
// (x 530), inside the strip left of the icon column whose help text is
// empty: the reader clears the status line there in the list too.
TEST_F(ListOutputTest, TheHelpStripAtTheRightEdgeClearsTheStatusLine) {
  preload(bookings(3));
  open().wait(200);
  look([this] {
    EXPECT_EQ(t.machine.mouse.x(), 530);
    EXPECT_EQ(t.statusText(), "");
  });
  // Inside the window no help area changes the status line.
  script().click(90, 387).move(300, 300).wait(200);
  // The wait is as long as the one above, in which the strip cleared the line, so a clearing here
  // would have shown as well.
  look([this] { EXPECT_EQ(t.statusText(), std::string("OK: ALLE EINTRÄGE MARKIERT"_cp)); });
  finish();
}

TEST_F(ListOutputTest, TooFewOrNoMatchingBookingsOpenNoWindow) {
  preload(bookings(1));
  open();
  look([this] {
    EXPECT_EQ(t.statusText(), "FEHLER: ZUWENIG DATEN..");
    EXPECT_EQ(t.px(300, 300), 6);
    EXPECT_EQ(t.px(580, 290), 7);  // the icon raised again
  });
  // With a second booking there is enough data, and the empty selection is due to the filter
  // alone.
  script().check([this](Machine&) { ASSERT_TRUE(account().insertBooking(booking(2))); });
  filterOn("GIBT ES NICHT");
  open();
  look([this] {
    EXPECT_EQ(t.statusText(), "FEHLER: KEINE ZUTREFFENDEN DATEN..");
    EXPECT_EQ(t.px(300, 300), 6);
  });
  script().key("Alt-X").key("N");
  ASSERT_TRUE(t.run());
}

TEST_F(ListOutputTest, LeavingPutsTheScreenBack) {
  preload(bookings(3));
  std::vector<std::uint8_t> before;
  // Pointer place and wait are the same for each picture, and the strip from y 460 to 479 is
  // painted over in both, so that what it shows does not count. The step captures "before" by
  // reference, which holds because the run ends inside this test.
  script().move(300, 440).wait(10).check([&](Machine&) {
    t.machine.screen.fill(0, 460, 499, 479, 8);
    before = t.screenCopy();
  });
  // Each function only adds its step to the script, so the three rounds of opening, leaving and
  // comparing play one after the other in a single run.
  for (const auto& leave :
       std::vector<std::function<void()>>{[this] { script().key("Esc"); }, [this] { script().click(495, 400); },
                                          [this] { script().click(55, 180); }}) {
    open();
    leave();
    script().move(300, 440).wait(10).check([&](Machine&) {
      t.machine.screen.fill(0, 460, 499, 479, 8);
      EXPECT_TRUE(t.screenEquals(before));
    });
  }
  script().key("Alt-X").key("N");
  ASSERT_TRUE(t.run());
}

}  // namespace

namespace {

TEST_F(ListOutputTest, APrinterThatIsNotReadyPrintsNothing) {
  preload(bookings(3));
  std::filesystem::create_directory(t.programDir / "LPT1.TXT");  // the port cannot be written
  open().key("Ctrl-D").key("J");
  look([this] { EXPECT_EQ(t.statusText(), "FEHLER: DRUCKER NICHT BEREIT"); });
  finish();
  // The directory is still there with nothing in it: the failed printing neither replaced it nor
  // left a file inside.
  EXPECT_TRUE(std::filesystem::is_empty(t.programDir / "LPT1.TXT"));
}

}  // namespace
