// The check program's screen on the scripted backend: keys, a click and the
// close request, read back from the screen; its picture goes into the build
// tree as check_screen.png.
#include "tools/talocheck/check_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"
#include "platform/machine.h"
#include "platform/scripted/png.h"
#include "platform/scripted/screen_text.h"
#include "platform/scripted/scripted_backend.h"

using platform::Machine;
using platform::scripted::rowText;
using platform::scripted::ScriptedBackend;

namespace {

// The key list spans these x positions; its newest entry stands at y 128 and each older one 14
// lines further down, so row 9 starts at 254.
constexpr int kKeyRowX1 = 328, kKeyRowX2 = 639, kNewestRowY = 128, kRowPitch = 14;
constexpr int kNewest = 15, kOlder = 7;

// The newest row is read in colour 15 and the others in 7, so a comparison also covers the
// highlight.
std::string keyRow(const Machine& m, int row) {
  return rowText(m.screen, kNewestRowY + row * kRowPitch, kKeyRowX1, kKeyRowX2, row == 0 ? kNewest : kOlder);
}

std::string mouseText(const Machine& m) {
  return platform::scripted::findText(m.screen, kKeyRowX1, 340, kKeyRowX2, 400, 15);
}

TEST(CheckScreen, ShowsEveryKeysPairAndTheMouseUntilTheWindowCloses) {
  ScriptedBackend backend;
  std::string keys, mouse, keysAfterTwelve;
  backend.script()
      .key("Enter")
      .key("Alt-X")
      .type("ä")
      .key("Ctrl-E")
      .key("Esc")
      .click(100, 200)
      .click(101, 201)
      .click(5, 6, 1)
      .move(300, 400)
      .press()
      .check([&](Machine& m) {
        // This check comes before the release step, so the five keys are read while the left
        // button is still down.
        for (int row = 0; row < 5; ++row) keys += keyRow(m, row) + "\n";
        mouse = mouseText(m);
      })
      .shot("check_screen.png")
      .release()
      .type("1234567")
      .check([&](Machine& m) { keysAfterTwelve = keyRow(m, 0) + "|" + keyRow(m, 9) + "|" + keyRow(m, 10); })
      .key("Close");
  Machine m(backend, "/tmp/");

  ASSERT_TRUE(talocheck::runCheckScreen(m));

  // Newest first, with running number, character and scan code in hex, then the name. The typed ä
  // carries scan code 00.
  EXPECT_EQ(keys,
            "5    1B     01   ESC\n"
            "4    05     12   STRG-E\n" +
                std::string("3    84     00   \"ä\""_cp) +
                "\n"
                "2    00     2D   ALT-X\n"
                "1    0D     1C   ENTER\n");
  // Two left clicks and one right are counted; the press still held adds nothing until its
  // release.
  EXPECT_EQ(mouse, "X 300  Y 400\n" + std::string("GEDRÜCKT LINKS"_cp) + "\nLOSGELASSEN LINKS 2  RECHTS 1");
  // Five keys and seven digits make twelve, so row 9 holds number 3 and row 10 is empty.
  EXPECT_EQ(keysAfterTwelve,
            "12    37     08   \"7\"|" + std::string("3    84     00   \"ä\""_cp) + "|");  // the ten latest
  EXPECT_FALSE(backend.graphicsOpen());
  EXPECT_FALSE(m.mouse.pointerVisible());
}

TEST(CheckScreen, ReportsAMissingDisplay) {
  ScriptedBackend backend;
  backend.setGraphicsAvailable(false);
  Machine m(backend, "/tmp/");
  EXPECT_FALSE(talocheck::runCheckScreen(m));
}

}  // namespace
