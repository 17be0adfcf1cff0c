// The scripted backend, the machine's keyboard service and reading the screen back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/cp437.h"
#include "platform/machine.h"
#include "platform/scripted/png.h"
#include "platform/scripted/screen_text.h"
#include "platform/scripted/scripted_backend.h"

using platform::Machine;
using platform::scripted::Script;
using platform::scripted::ScriptedBackend;
using platform::scripted::ScriptEnded;

TEST(Scripted, DeliversOneStepEachTimeTheProgramFindsNoInput) {
  ScriptedBackend backend;
  backend.script().key("Alt-X").type("jÄ").key("F10").key("Close");
  Machine m(backend, "/tmp/");
  std::vector<int> read;
  // Keys without a character take two reads, 0 and then the scan code. Alt-X, j, Ä and F10 use
  // six, and the seventh is the 0 that precedes the close request's scan code.
  for (int i = 0; i < 7; ++i) read.push_back(m.readKey());
  EXPECT_EQ(read, (std::vector<int>{0, 0x2D, 'j', 0x8E, 0, 0x44, 0}));
  EXPECT_EQ(m.readKey(), platform::kCloseRequestScan);
  // Reading on after the last step throws, so a program that waits for more input ends its test
  // instead of hanging.
  EXPECT_THROW(m.readKey(), ScriptEnded);
}

// A dropped file is a pseudo-key with its path kept by the machine, from
// the script's text form too; the paths come back in the order dropped.
TEST(Scripted, DroppedFilesArePseudoKeysWithTheirPaths) {
  ScriptedBackend backend;
  std::string error;
  // The parsed steps go into the backend's own script, and the drop added afterwards follows them.
  ASSERT_TRUE(Script::parse("drop /tmp/auszug.xml\nkey Enter\n", backend.script(), error)) << error;
  backend.script().drop("/tmp/umsätze.csv");
  Machine m(backend, "/tmp/");
  EXPECT_EQ(m.readKey(), 0);
  EXPECT_EQ(m.readKey(), platform::kFileDropScan);
  EXPECT_EQ(m.readKey(), 0x0D);
  EXPECT_EQ(m.readKey(), 0);
  EXPECT_EQ(m.readKey(), platform::kFileDropScan);
  // Both pseudo-keys have been read before the first path is taken, so the paths must queue up; an
  // empty queue gives nullopt.
  EXPECT_EQ(m.takeDroppedFile(), "/tmp/auszug.xml");
  EXPECT_EQ(m.takeDroppedFile(), "/tmp/umsätze.csv");
  EXPECT_EQ(m.takeDroppedFile(), std::nullopt);
}

TEST(Scripted, TimeIsVirtualAndWaitsHoldTheNextStep) {
  ScriptedBackend backend;
  backend.script().press().wait(100).release();
  Machine m(backend, "/tmp/");
  m.mouse.reset();
  // The delay moves the virtual clock by exactly 5000 ms and leaves the press for the first poll
  // below.
  m.delay(5000);
  EXPECT_EQ(m.millis(), 5000u);
  int heldPolls = 0;
  EXPECT_FALSE(m.keyPressed());  // takes the press
  // Each poll that finds nothing advances the clock by kIdleWaitMs, until the wait is over and the
  // release is delivered.
  while (m.mouse.buttons() == 1) {
    EXPECT_FALSE(m.keyPressed());
    ++heldPolls;
  }
  EXPECT_EQ(heldPolls, 100 / Machine::kIdleWaitMs);  // the polls of 100 ms
  EXPECT_EQ(m.mouse.releases(0), 1);
}

TEST(Scripted, KeypadKeysFollowTheEmulatedNumLock) {
  ScriptedBackend backend;
  // The key is translated when it is delivered, not when it is queued: the same KP8 gives cursor
  // up first and the digit 8 once the check has set Num Lock.
  backend.script().key("KP8").check([](Machine& mm) { mm.keyboard.setFlags(platform::kbflag::kNumLock); }).key("KP8");
  Machine m(backend, "/tmp/");
  EXPECT_EQ(m.readKey(), 0);
  EXPECT_EQ(m.readKey(), 0x48);
  EXPECT_EQ(m.readKey(), '8');
}

TEST(Scripted, ChecksRunWhenTheProgramWaits) {
  ScriptedBackend backend;
  int seen = -1;
  backend.script().check([&](Machine& mm) { seen = mm.screen.pixel(0, 0); }).key("Enter");
  Machine m(backend, "/tmp/");
  // Set after the script was built but before the first read, so seeing 12 shows that the check
  // ran during the wait.
  m.screen.setPixel(0, 0, 12);
  EXPECT_EQ(m.readKey(), 0x0D);
  EXPECT_EQ(seen, 12);
}

TEST(Scripted, ParsesTextScripts) {
  Script s;
  std::string error;
  ASSERT_TRUE(
      Script::parse("# a comment\nkey Ctrl-E\ntype 1.3.95\nclick 545 185\nclick 1 2 right\nwait 20\n", s, error))
      << error;
  // One step for Ctrl-E, one for each of the six characters of 1.3.95, one per click and one for
  // the wait; the comment line adds none.
  EXPECT_EQ(s.steps().size(), 1u + 6u + 2u + 1u);
  EXPECT_FALSE(Script::parse("key Enter\nkey NoSuchKey\n", s, error));
  // The message has to name the line of the unknown key, not just report a failure.
  EXPECT_NE(error.find("line 2"), std::string::npos);
  EXPECT_FALSE(Script::parse("click 1\n", s, error));
}

TEST(ScreenText, ReadsTextWrittenAnywhere) {
  ScriptedBackend backend;
  Machine m(backend, "/tmp/");
  auto& g = m.graphics;
  g.setFillStyle(8);
  g.bar(0, 290, 639, 479);
  g.setColor(7);
  g.outTextXY(178, 465, "BUCHUNG ÜBERNOMMEN"_cp);  // a light shadow below the text
  g.setColor(0);
  g.outTextXY(177, 466, "BUCHUNG ÜBERNOMMEN"_cp);
  g.outTextXY(20, 300, "SOLL");
  // SOLL starts at x 20 and HABEN 83 pixels further on, which is no multiple of the glyph width 8.
  g.outTextXY(103, 300, "HABEN");  // not on the grid of SOLL: one blank between
  // Reading in colour 0 passes over the shadow in colour 7, although the two overlap.
  EXPECT_EQ(platform::scripted::rowText(m.screen, 466, 0, 499, 0), "BUCHUNG ÜBERNOMMEN"_cp);
  EXPECT_EQ(platform::scripted::textAt(m.screen, 177, 466, 7, 0), "BUCHUNG");
  // Lines come from top to bottom, whatever the order of drawing, with a line break only between
  // them.
  EXPECT_EQ(platform::scripted::findText(m.screen, 0, 290, 639, 479, 0),
            std::string("SOLL HABEN\n") + std::string("BUCHUNG ÜBERNOMMEN"_cp));
}

TEST(ScreenText, WritesTheScreenAsPng) {
  ScriptedBackend backend;
  Machine m(backend, "/tmp/");
  const auto path = std::filesystem::temp_directory_path() / ("talo_shot" + std::to_string(getpid()) + ".png");
  ASSERT_TRUE(platform::scripted::writeScreenPng(path.string(), m));
  // The size only shows that a picture was written; its contents are not compared.
  EXPECT_GT(std::filesystem::file_size(path), 100u);
  std::filesystem::remove(path);
  EXPECT_FALSE(platform::scripted::writeScreenPng("/nonexistent-dir/x.png", m));
}
