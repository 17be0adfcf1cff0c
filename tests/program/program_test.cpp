// The parts every graphical program shares: the save question at exit with
// its retry, and the pop-up frame that follows from a window rectangle.
#include <string>
#include <vector>

#include "program/frame.h"
#include "tests/support/scripted_ui.h"
#include "toolkit/draw.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/popup.h"

using namespace toolkit;

// The mouse is reset and then hidden before each test, so the tests start without a pointer on the
// screen they compare.
class ProgramTest : public ToolkitTest {
 protected:
  ProgramTest() {
    mouseReset(ui);
    mouseHide(ui);
  }
  // A screen where every pixel tells where it is.
  void pattern() {
    // The colour changes by 7 from column to column and by 1 from row to row, modulo 16, so an
    // area put back one pixel off in either direction shows up.
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) machine.screen.setPixel(x, y, static_cast<std::uint8_t>((x * 7 + y) % 16));
  }
  // A copy, one byte per pixel, so that it keeps the old picture while drawing goes on.
  std::vector<std::uint8_t> screen() const { return {machine.screen.pixels(), machine.screen.pixels() + 640 * 480}; }
};

// The first answer is to the save question; a second is used only after a failed save, and only if
// there is a retry question. An empty retry question means that a failure ends the matter at once.
TEST_F(ProgramTest, SaveQuestionAtExitRetriesOnlyWhenAsked) {
  struct Case {
    const char* what;
    std::vector<const char*> answers;
    std::vector<bool> saveResults;
    const char* retryQuestion;
    int saves;
    bool saved;
  } cases[] = {
      {"no", {"N"}, {}, "NOCHEINMAL VERSUCHEN", 0, false},
      {"yes", {"J"}, {true}, "NOCHEINMAL VERSUCHEN", 1, true},
      {"a failure, retried", {"J", "J"}, {false, true}, "NOCHEINMAL VERSUCHEN", 2, true},
      {"a failure, given up", {"J", "N"}, {false}, "NOCHEINMAL VERSUCHEN", 1, false},
      {"a failure without a retry question", {"J"}, {false}, "", 1, false},
  };
  for (const Case& c : cases) {
    // The answers are queued beforehand because the call below asks and reads them before it
    // returns.
    for (const char* a : c.answers) script().key(a);
    int saves = 0;
    // The counter is also the index of the next result, so a row needs one result for each save it
    // expects.
    const bool saved = program::askToSaveAtExit(
        ui, "TALOZYK UPDATE SPEICHERN", [&] { return c.saveResults[static_cast<std::size_t>(saves++)]; },
        c.retryQuestion);
    EXPECT_EQ(saves, c.saves) << c.what;
    EXPECT_EQ(saved, c.saved) << c.what;
    // A key left over would mean that a question was not asked, and it would answer the first
    // question of the next row.
    EXPECT_TRUE(script().steps().empty()) << c.what;
  }
}

TEST_F(ProgramTest, PopupFromItsWindowPutsBackWhatItCovered) {
  struct Case {
    const char* what;
    Rect window;
    bool inVideo;
    bool desktopBelow226;  // the part of the covered area from y 226 is desktop afterwards
  } cases[] = {{"heap", {155, 145, 485, 315}, false, true},
               {"video", {155, 145, 485, 315}, true, false},
               {"heap, wholly below", {155, 250, 485, 400}, false, true}};
  for (const Case& c : cases) {
    const Rect& w = c.window;
    pattern();
    const auto before = screen();
    {
      // The pop-up lives only in this block: its destructor puts the screen back, so the picture
      // afterwards can be taken only once the block has ended.
      Popup popup(ui, {.legend = "X   ", .window = w, .title = "PROGRAMMINFO", .savedInVideo = c.inVideo});
      // The shadow reaches 5 pixels to the left of the window and below it. These three points
      // prove that the pop-up was drawn, without which an unchanged screen would prove nothing.
      EXPECT_EQ(px(w.x1 - 5, w.y1 + 50), colourIndex(kShadow)) << c.what;
      EXPECT_EQ(px(300, w.y2 + 5), colourIndex(kShadow)) << c.what;
      EXPECT_EQ(px(300, w.y1 + 5), colourIndex(kTitleBar)) << c.what;
    }
    const auto after = screen();
    for (int y = 0; y < 445; ++y)  // the legend below is redrawn
      for (int x = 0; x < 640; ++x) {
        // The covered area is the window with its shadow. For the window from y 145 to 315 the
        // part in question is x 150 to 485, y 226 to 320; for the one from 250 to 400 it is the
        // whole height, 250 to 405.
        const bool below = x >= w.x1 - 5 && x <= w.x2 && y >= 226 && y >= w.y1 && y <= w.y2 + 5;
        const auto i = static_cast<std::size_t>(y * 640 + x);
        const int expected = below && c.desktopBelow226 ? colourIndex(kDesktop) : before[i];
        // The first wrong pixel ends the test, since a badly restored area would otherwise report
        // thousands of them.
        if (after[i] != expected) {
          ADD_FAILURE() << c.what << ": (" << x << ", " << y << ") is " << int(after[i]) << ", not " << expected;
          return;
        }
      }
  }
}

// Each step adds a word to one list and checks the machine's state at that moment; the list
// compared at the end proves the order and that no step ran twice.
TEST(ProgramFrame, RunsTheProgramsStepsInTheSharedOrder) {
  struct Case {
    bool defaultPaletteAtOnce;
    platform::Rgb colour3WhileResetting;  // before the display is blanked
  } cases[] = {{true, {40, 40, 22}}, {false, {1, 2, 3}}};
  for (const Case& c : cases) {
    ScriptedUi s;
    testing_support::writeBytes(s.programDir / "TALOBUCH.ICN", {});  // no icons, but readable
    // Set before the context is made, so that this odd colour counts as the one found at the start
    // and can be recognised when it is put back.
    s.machine.screen.setDacRegister(platform::dacRegisterOf(3), {1, 2, 3});
    program::Context context(s.machine);
    shell::useTalobuchTables(context.ui);
    std::vector<std::string> steps;
    program::runFrame(
        context,
        {
            .defaultOptions = {1, 1, 1, 1, 1, 1},
            .defaultPaletteAtOnce = c.defaultPaletteAtOnce,
            .resetState =
                [&] {
                  steps.push_back("reset");
                  // Graphics are still closed here, so the two cases differ only in the palette:
                  // already the default {40, 40, 22}, or still the {1, 2, 3} found at the start.
                  // By the first drawing both have the default.
                  EXPECT_EQ(s.machine.screen.colourOf(3), c.colour3WhileResetting);
                  EXPECT_FALSE(s.backend.graphicsOpen());
                },
            .drawFirstScreen =
                [&] {
                  steps.push_back("draw");
                  EXPECT_TRUE(s.machine.screen.blanked());
                  EXPECT_EQ(s.machine.screen.colourOf(3), (platform::Rgb{40, 40, 22}));
                },
            .afterUnblank = [&] { steps.push_back(s.machine.screen.blanked() ? "blank" : "shown"); },
            .afterLegend = [&] { steps.push_back(s.machine.mouse.pointerVisible() ? "pointer" : "no pointer"); },
            .dispatchEvent =
                [&] {
                  // The quit request set in this step ends the event loop after one round, so
                  // "event" appears once.
                  steps.push_back("event");
                  context.quitRequested = true;
                },
            .beforeClose =
                [&] {
                  // The pointer is already hidden at this step while graphics are still open, so a
                  // program can still draw here.
                  steps.push_back(s.machine.mouse.pointerVisible() ? "pointer" : "no pointer");
                  EXPECT_TRUE(s.backend.graphicsOpen());
                },
        });
    EXPECT_EQ(steps, (std::vector<std::string>{"reset", "draw", "shown", "pointer", "event", "no pointer"}));
    EXPECT_EQ(context.settings.options, (std::array<std::uint8_t, 6>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(context.settings.dataPath, s.programDir.path());
    EXPECT_FALSE(s.backend.graphicsOpen());
    EXPECT_EQ(s.machine.screen.colourOf(3), (platform::Rgb{1, 2, 3}));  // the start colours are back
  }
}
