// TALOBUCH's start-up, first screen, quitting and the program information.
#include <filesystem>

#include "platform/cp437.h"
#include "platform/rgb_image.h"
#include "tests/support/talobuch_run.h"

using platform::scripted::rowText;
using platform::scripted::textAt;

namespace {

// GoogleTest builds a new fixture for each test, so each one starts with its own t. The calls on
// t.script() only queue steps; they take effect inside t.run(), when the program waits for input,
// so the expectations in a check see the program while it runs and those after t.run() see what it
// left behind.
class StartupTest : public ::testing::Test {
 protected:
  // The picture of the named icon is at (x + 1, y + 1) inside a raised button.
  ::testing::AssertionResult iconAt(const std::string& name, int x, int y) {
    const auto& icons = t.talobuch.ui.icons;
    const auto it = std::find_if(icons.begin(), icons.end(), [&](const auto& i) { return i.name == name; });
    if (it == icons.end()) return ::testing::AssertionFailure() << name << " is not in the icon file";
    // The button is 32 pixels wide and high, frame included: LOAD at (545, 55) has its picture in
    // columns 546 to 575 and rows 56 to 85.
    for (int r = 0; r < 30; ++r)
      for (int c = 0; c < 30; ++c)
        if (t.px(x + 1 + c, y + 1 + r) != it->pixel(c, r))
          return ::testing::AssertionFailure() << name << " differs at " << c << "," << r;
    // Two corners stand for the frame: light at the top left, 0 at the bottom left. A pressed
    // button has 0 at the top left and fails here.
    if (t.px(x, y) != 7 || t.px(x, y + 31) != 0) return ::testing::AssertionFailure() << name << " has no raised frame";
    return ::testing::AssertionSuccess();
  }

  TalobuchRun t;
};

}  // namespace

TEST_F(StartupTest, FirstScreen) {
  t.script().check([this](platform::Machine& m) {
    EXPECT_FALSE(m.screen.blanked());
    EXPECT_TRUE(m.mouse.pointerVisible());
    // background, title bar with title and logo, menu bar
    EXPECT_EQ(t.px(300, 300), 6);
    EXPECT_EQ(t.px(530, 440), 6);
    EXPECT_EQ(t.px(200, 5), 12);
    EXPECT_EQ(textAt(m.screen, 281, 6, 13, 11), "TALOBUCH 5.30");
    EXPECT_EQ(t.px(40, 17), 4);  // the first slanted line of the logo
    EXPECT_EQ(t.px(74, 2), 2);   // the first green one
    EXPECT_EQ(t.px(111, 2), 1);  // the last blue one
    EXPECT_EQ(textAt(m.screen, 53, 6, 6, 7), "TOLMAR");
    const char* titles[] = {"DATEI", "BUCHUNG", "ANZEIGE", "FILTER", "OPTIONEN"};
    // The titles stand 127 pixels apart: ANZEIGE, with i = 2, is read from columns 255 to 379.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rowText(m.screen, 25, 127 * i + 1, 127 * i + 125, 0), titles[i]);
    // icon column
    EXPECT_EQ(t.px(540, 100), 7);  // sunken panel: light left edge
    EXPECT_EQ(t.px(560, 50), 0);
    EXPECT_EQ(t.px(570, 150), 8);  // the blank panel
    EXPECT_EQ(t.px(560, 270), 8);
    struct {
      const char* name;
      int x, y;
    } icons[] = {{"LOAD", 545, 55},    {"SAVE", 580, 55},    {"EINSTELL", 545, 90}, {"PALETTE", 580, 90},
                 {"GRAFIK", 545, 220}, {"AUSZUG", 580, 220}, {"TOOL", 580, 255},    {"STAMM", 545, 290},
                 {"LISTE", 580, 290},  {"FILTER", 545, 325}, {"SWITCH", 580, 325},  {"KALENDER", 545, 360},
                 {"TRECH", 580, 360},  {"INFO", 545, 395},   {"END", 580, 395},     {"NSTART", 465, 60},
                 {"NUP", 465, 100},    {"NDOWN", 465, 140},  {"NSTOP", 465, 180},   {"DRUCKER", 40, 170},
                 {"KLO", 80, 170}};
    for (const auto& i : icons) EXPECT_TRUE(iconAt(i.name, i.x, i.y));
    EXPECT_EQ(textAt(m.screen, 552, 193, 1, 0), "+");
    EXPECT_EQ(textAt(m.screen, 587, 193, 1, 0), "-");
    // legend, date panel
    EXPECT_EQ(rowText(m.screen, 449, 1, 159, 0), "CTRL-E EDIT");
    EXPECT_EQ(rowText(m.screen, 449, 481, 638, 0), "F10 MENUE");
    EXPECT_EQ(rowText(m.screen, 466, 501, 638, 0), "DATUM 15.03.1995");
    // booking window: shadow below and left, labels, empty fields, scroll bar at the top
    EXPECT_EQ(t.px(16, 100), 14);
    EXPECT_EQ(t.px(300, 223), 14);
    EXPECT_EQ(t.px(512, 100), 6);
    EXPECT_EQ(rowText(m.screen, 74, 41, 129, 0), "BUCHUNG");
    EXPECT_EQ(rowText(m.screen, 134, 271, 309, 0), "+/-");
    EXPECT_TRUE(std::string(rowText(m.screen, 94, 141, 409, 3)).empty());
    EXPECT_EQ(t.px(400, 78), 6);  // the mark square
    EXPECT_EQ(t.px(430, 83), 7);  // the thumb's top edge at position 0
    // the balance: "+      0.00" in dots of colour 3
    EXPECT_EQ(t.px(140, 182), 3);  // dot (4, 4) of the "+", whose bar is dot column 4
    EXPECT_EQ(t.px(120, 168), 0);
  });
  t.script().key("Alt-X");
  EXPECT_TRUE(t.run());
  EXPECT_EQ(t.terminal, "05-95 Bitte Warten ..\n");
  EXPECT_FALSE(t.backend.graphicsOpen());
  EXPECT_TRUE(t.backend.breakDisabled());
}

// The window's own icon is the statement icon's button as the icon column
// shows it, each pixel doubled; the title names no account until one is
// loaded or saved.
TEST_F(StartupTest, TheWindowShowsTheStatementIconAndTheAccountInItsTitle) {
  t.look([this] {
    const platform::WindowLabel& w = t.machine.window;
    // Both ASSERTs leave the lambda on failure, which keeps the pointer p below inside the data:
    // its highest offset is (63 * 64 + 62) * 3 = 12282 of 12288 bytes.
    ASSERT_EQ(w.iconSize(), 64);
    ASSERT_EQ(w.iconRgb().size(), 64u * 64 * 3);
    int differing = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        const platform::Rgb c = t.machine.screen.colourOf(t.px(580 + x, 220 + y));
        // One of the four copies of each pixel is compared, the lower left one. Screen pixel (583,
        // 225), with x = 3 and y = 5, is looked up at column 6 of row 11, byte (11 * 64 + 6) * 3 =
        // 2130.
        const std::uint8_t* p = &w.iconRgb()[static_cast<std::size_t>((2 * y + 1) * 64 + 2 * x) * 3];
        if (p[0] != platform::widenDacComponent(c.r) || p[1] != platform::widenDacComponent(c.g) ||
            p[2] != platform::widenDacComponent(c.b))
          ++differing;
      }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(w.subject(), "");
  });
  t.script().check([this](platform::Machine&) {
    ASSERT_TRUE(t.talobuch.account.appendBooking({"01.03.1995", "T", 5, "+", "1"}));
  });
  t.script().click(590, 65).key("Ctrl-E").type("4711").key("Enter").key("Enter");  // saved as 4711
  t.look([this] { EXPECT_EQ(t.machine.window.subject(), "KONTO 4711"); });
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
}

TEST_F(StartupTest, DefaultsWithoutSettingsFile) {
  t.script().check([](platform::Machine& m) {
    EXPECT_EQ(m.screen.colourOf(3), (platform::Rgb{40, 40, 22}));  // the default palette is in use
    EXPECT_EQ(m.screen.colourOf(1), (platform::Rgb{0, 0, 42}));
  });
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
  const auto& s = t.talobuch.settings;
  EXPECT_EQ(s.options, (std::array<std::uint8_t, 6>{0, 0, 0, 0, 1, 0}));
  EXPECT_EQ(s.dataPath, t.programDir.path());
}

TEST_F(StartupTest, ColoursOfTheDisplayComeBackAtTheEnd) {
  // Set before the run, so this is the colour the program finds and has to put back.
  t.machine.screen.setDacRegister(3, {1, 2, 3});
  // Without this check the test would also pass if the program left the colours alone.
  t.script().check([](platform::Machine& m) { EXPECT_NE(m.screen.colourOf(3), (platform::Rgb{1, 2, 3})); });
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
  EXPECT_EQ(t.machine.screen.colourOf(3), (platform::Rgb{1, 2, 3}));
}

TEST_F(StartupTest, FatalErrors) {
  // No steps are queued: the program has to give up before it first waits for input, and t.run()
  // still counts that as a normal end.
  std::filesystem::remove(t.programDir / "TALOBUCH.ICN");
  EXPECT_TRUE(t.run());
  EXPECT_EQ(t.terminal, "05-95 Bitte Warten ..\nFEHLER: ICONS NICHT GEFUNDEN\n05-95\n\n");
  EXPECT_FALSE(t.backend.graphicsOpen());

  TalobuchRun noDisplay;
  noDisplay.backend.setGraphicsAvailable(false);
  EXPECT_TRUE(noDisplay.run());
  EXPECT_EQ(noDisplay.terminal, "05-95 Bitte Warten ..\nFEHLER: GRAFIK KANN NICHT INSTALLIERT WERDEN\n05-95\n\n");
}

TEST_F(StartupTest, EndsThroughEveryQuitControl) {
  for (const char* how : {"Alt-X", "Close", "end icon", "close box", "info then end"}) {
    TalobuchRun run;
    const std::string h = how;
    if (h == "end icon") {
      run.script().click(595, 410);
    } else if (h == "close box") {
      run.script().click(17, 10);
    } else if (h == "info then end") {
      run.script().click(560, 410).key("Close").key("Esc").key("Alt-X");  // Close is ignored in the window
    } else {
      run.script().key(how);
    }
    EXPECT_TRUE(run.run()) << how;
    // Steps left over mean the program ended too early: had Close ended it in the information
    // window, Esc and Alt-X would still be queued.
    EXPECT_TRUE(run.backend.script().steps().empty()) << how;
  }
}

TEST_F(StartupTest, EscAndUnboundControlsDoNothing) {
  std::vector<std::uint8_t> before;
  // before is filled when the step runs, not when it is queued, so it is held by reference and has
  // to outlive t.run().
  t.script().wait(10).check([&](platform::Machine&) { before = t.screenCopy(); });
  t.script().key("Esc").key("F5").click(520, 10).click(560, 140);  // title box left of 600, blank panel
  t.script().check([&](platform::Machine&) { EXPECT_TRUE(t.screenEquals(before)); });
  t.script().key("Alt-X");
  EXPECT_TRUE(t.run());
}

TEST_F(StartupTest, ProgramInformationWindowRestoresTheScreen) {
  std::vector<std::uint8_t> before;
  auto remember = [&](platform::Machine&) { before = t.screenCopy(); };
  auto shows = [&](platform::Machine& m) {
    EXPECT_EQ(textAt(m.screen, 155 + 142 - 52 + 36, 151, 13, 11), "PROGRAMM INFO");
    EXPECT_EQ(rowText(m.screen, 190, 170, 470, 3), "PROGRAMM ....... T A L O B U C H");
    EXPECT_EQ(rowText(m.screen, 205, 170, 470, 3), "VERSION ........ 5.30");
    EXPECT_EQ(rowText(m.screen, 449, 1, 159, 0), "ESC EXIT");
    EXPECT_EQ(t.px(545, 395), 0);   // the icon shown pressed
    EXPECT_EQ(t.px(150, 200), 14);  // the shadow
  };
  // Stops at the first pixel that differs, so a wrong screen gives one failure rather than up to
  // 307200. The copy is row by row: (560, 410) is at 410 * 640 + 560 = 262960.
  auto restored = [&](platform::Machine& m) {
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x)
        if (m.screen.pixel(x, y) != before[static_cast<std::size_t>(y * 640 + x)]) {
          ADD_FAILURE() << "differs at " << x << "," << y;
          return;
        }
  };
  // The pointer is moved off the icons first because the status line shows help for the icon under
  // it. Each way of closing below also leaves the pointer off the icons, so a help text cannot
  // make the screens differ.
  t.script().move(300, 300).wait(10).check(remember);
  // Enter and a click inside leave the window open, which the second shows proves; Esc then closes
  // it.
  t.script().click(560, 410).check(shows).key("Enter").click(300, 200).check(shows).key("Esc").check(restored);
  // The copy from the start is used again, so anything an earlier opening had left on the screen
  // would show here too.
  t.script().move(300, 300).wait(10).click(560, 410).click(460, 285).check(restored);  // OK
  t.script().move(300, 300).wait(10).click(560, 410).click(170, 155).check(restored);  // close box
  t.script().move(300, 300).wait(10).click(560, 410).move(300, 200).press(1).wait(10).release(1).check(
      restored);  // right button
  t.script().key("Alt-X");
  EXPECT_TRUE(t.run());
}

TEST_F(StartupTest, EveryIconOfTheColumnShowsItsHelpText) {
  // A button is tried 15 pixels in from its corner: LOAD at (545, 55) at (560, 70). The last point
  // is left of the column; it follows an icon with a text, so it shows that the text is cleared
  // again.
  struct Case {
    int x, y;
    const char* text;
  } cases[] = {
      {560, 70, "KONTO LADEN"},
      {595, 70, "KONTO SPEICHERN"},
      {560, 105, "EINSTELLUNGEN"},
      {595, 105, "FARBEINSTELLUNG"},
      {560, 200, "EINGABE: HABEN-BUCHUNG"},
      {595, 200, "EINGABE: SOLL-BUCHUNG"},
      {560, 235, "KONTOSTAND: GRAFIK"},
      {595, 235, "KONTOSTAND: AUSZUG"},
      {595, 270, "WERKZEUGKISTE"},
      {560, 305, "STAMMDATEN"},
      {595, 305, "FILTER: SUCHLISTE ZEIGEN"},
      {560, 340, "FILTER: EINSTELLEN"},
      {595, 340, "FILTER: EIN/AUS"},
      {560, 375, "KALENDER ANZEIGEN"},
      {595, 375, "TASCHENRECHNER"},
      {560, 410, "05-95"},
      {595, 410, "PROGRAMM BEENDEN"},
      {530, 300, ""},
  };
  for (const Case& c : cases) {
    // c is a reference to an element of cases, which still exists when t.run() carries out the
    // steps; a loop variable holding a copy would be gone by then.
    t.script().move(c.x, c.y).wait(10).check(
        [&](platform::Machine&) { EXPECT_EQ(t.statusText(), c.text) << c.x << "," << c.y; });
  }
  t.script().key("Alt-X");
  EXPECT_TRUE(t.run());
}
