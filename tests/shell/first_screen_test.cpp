// The first screen of TALOBUCH, pixel for pixel: every colour index of the
// framebuffer and the colour that each of the 16 indices shows, compared
// with the picture recorded in first_screen.gz (first_screen.png beside it
// shows the same screen to a person). TALO_RECORD_FIRST_SCREEN=PATH writes
// a new recording instead of comparing, for a deliberate change of the screen.
#include <cstdlib>
#include <vector>

#include "tests/support/screen_recording.h"
#include "tests/support/talobuch_run.h"

using testing_support::ScreenKind;

TEST(FirstScreen, IsTheRecordedPicture) {
  TalobuchRun t;
  std::vector<std::uint8_t> shown;
  t.script().check([&](platform::Machine& m) { shown = testing_support::screenRecord(m, ScreenKind::Graphics); });
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());

  if (const char* target = std::getenv("TALO_RECORD_FIRST_SCREEN")) {
    EXPECT_TRUE(testing_support::writeRecording(std::string(target) + ".gz", shown));
    EXPECT_TRUE(testing_support::writeScreenPicture(std::string(target) + ".png", t.machine, ScreenKind::Graphics));
    return;
  }
  EXPECT_TRUE(
      testing_support::sameScreen(ScreenKind::Graphics, shown, testing_support::readRecording(TALO_FIRST_SCREEN)))
      << TALO_FIRST_SCREEN;
}
