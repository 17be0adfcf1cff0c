// The BIOS keyboard, the key mapping and the mouse driver.
#include <gtest/gtest.h>

#include "platform/key_map.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"

using platform::BiosKey;
using platform::Key;
using platform::Keyboard;
using platform::Modifiers;
using platform::Mouse;
using platform::Point;
namespace kbflag = platform::kbflag;

TEST(KeyMap, NamedKeysGiveTheirBiosPairs) {
  struct Case {
    Key key;
    BiosKey expected;
  } cases[] = {
      {Key::Enter, {0x0D, 0x1C}},
      {Key::Escape, {0x1B, 0x01}},
      {Key::Backspace, {0x08, 0x0E}},
      {Key::Up, {0, 0x48}},
      {Key::Down, {0, 0x50}},
      {Key::Left, {0, 0x4B}},
      {Key::Right, {0, 0x4D}},
      {Key::Home, {0, 0x47}},
      {Key::End, {0, 0x4F}},
      {Key::PageUp, {0, 0x49}},
      {Key::PageDown, {0, 0x51}},
      {Key::Insert, {0, 0x52}},
      {Key::Delete, {0, 0x53}},
      {Key::F1, {0, 0x3B}},
      {Key::F4, {0, 0x3E}},
      {Key::F10, {0, 0x44}},
      {Key::KeypadEnter, {0x0D, 0x1C}},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::biosKeyOf(c.key, 0), c.expected) << static_cast<int>(c.key);
}

TEST(KeyMap, KeypadFollowsNumLockAndShift) {
  EXPECT_EQ(platform::biosKeyOf(Key::Keypad7, kbflag::kNumLock), (BiosKey{'7', 0x47}));
  EXPECT_EQ(platform::biosKeyOf(Key::Keypad7, 0), (BiosKey{0, 0x47}));  // Home
  EXPECT_EQ(platform::biosKeyOf(Key::Keypad2, 0), (BiosKey{0, 0x50}));  // Down
  EXPECT_EQ(platform::biosKeyOf(Key::Keypad5, 0), std::nullopt);
  EXPECT_EQ(platform::biosKeyOf(Key::KeypadPoint, kbflag::kNumLock), (BiosKey{'.', 0x53}));
  EXPECT_EQ(platform::biosKeyOf(Key::Keypad7, kbflag::kNumLock, {.shift = true}), (BiosKey{0, 0x47}));
  EXPECT_EQ(platform::biosKeyOf(Key::KeypadMinus, 0), (BiosKey{'-', 0x4A}));
}

TEST(KeyMap, CtrlLettersAndAltX) {
  EXPECT_EQ(platform::biosKeyOfLetter('a', {.ctrl = true}), (BiosKey{0x01, 0x1E}));
  EXPECT_EQ(platform::biosKeyOfLetter('E', {.ctrl = true}), (BiosKey{0x05, 0x12}));
  EXPECT_EQ(platform::biosKeyOfLetter('z', {.ctrl = true}), (BiosKey{0x1A, 0x2C}));
  EXPECT_EQ(platform::biosKeyOfLetter('x', {.alt = true}), (BiosKey{0x00, 0x2D}));  // no character
  EXPECT_EQ(platform::biosKeyOfLetter('x', {}), std::nullopt);
  EXPECT_EQ(platform::biosKeyOfChar(0x8E), (BiosKey{0x8E, 0}));  // Ä
  EXPECT_EQ(platform::biosKeyOfChar('j').ch, 'j');
}

TEST(Keyboard, HoldsFifteenKeysAndFlushesWithTheCtrlFlag) {
  Keyboard k;
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(k.push({static_cast<std::uint8_t>('a' + i), 0}));
  EXPECT_FALSE(k.push({'z', 0}));
  EXPECT_EQ(k.pop().ch, 'a');
  k.setHeldModifiers(false, true, false);
  k.setFlags(k.flags() | kbflag::kNumLock);
  k.flush();
  EXPECT_FALSE(k.available());
  EXPECT_EQ(k.flags(), kbflag::kNumLock);
}

TEST(Keyboard, HostLockKeysFlipTheFlagsOnlyWhenTheyChange) {
  Keyboard k;
  k.setHostLocks(kbflag::kCapsLock);
  EXPECT_EQ(k.flags(), kbflag::kCapsLock);
  k.setFlags(0x20);                   // the program: Num Lock on, everything else off
  k.setHostLocks(kbflag::kCapsLock);  // unchanged on the host
  EXPECT_EQ(k.flags(), 0x20);
  k.setHostLocks(kbflag::kCapsLock | kbflag::kScrollLock);  // the user presses Scroll Lock
  EXPECT_EQ(k.flags(), 0x20 | kbflag::kScrollLock);
}

TEST(Mouse, ReleaseCountsPerButtonResetOnRead) {
  Mouse m;
  ASSERT_TRUE(m.reset());
  m.hostButton(0, true);
  EXPECT_EQ(m.buttons(), 1);
  m.hostButton(1, true);
  EXPECT_EQ(m.buttons(), 3);
  m.hostButton(0, false);
  m.hostButton(0, true);
  m.hostButton(0, false);
  m.hostButton(1, false);
  EXPECT_EQ(m.buttons(), 0);
  EXPECT_EQ(m.releases(0), 2);
  EXPECT_EQ(m.releases(0), 0);
  EXPECT_EQ(m.releases(1), 1);
  EXPECT_EQ(m.releases(1), 0);
  m.hostButton(0, false);  // a release without a press counts nothing
  EXPECT_EQ(m.releases(0), 0);
}

TEST(Mouse, PositionIsHeldInsideTheRange) {
  Mouse m;
  m.reset();
  EXPECT_EQ(m.x(), 320);
  EXPECT_EQ(m.y(), 240);
  m.setHorizontalRange(100, 200);
  m.setVerticalRange(300, 150);  // swapped bounds are taken in order
  EXPECT_EQ(m.x(), 200);
  EXPECT_EQ(m.y(), 240);
  m.hostMove(50, 400);
  EXPECT_EQ(m.x(), 100);
  EXPECT_EQ(m.y(), 300);
  m.hostMove(150, 160);
  EXPECT_EQ(m.x(), 150);
  EXPECT_EQ(m.y(), 160);
  m.setHorizontalRange(0, 639);
  m.setVerticalRange(0, 479);
  m.hostMove(700, -3);
  EXPECT_EQ(m.x(), 639);
  EXPECT_EQ(m.y(), 0);
}

// A range holds the pointer where it clamps it: the host pointer moving on
// outside leaves it there, and the range given up again does not move it.
TEST(Mouse, AHeldPointerStaysWhereTheRangeClampedIt) {
  Mouse m;
  m.reset();
  m.hostMove(595, 235);  // on an icon
  m.setHorizontalRange(10, 520);
  EXPECT_EQ(m.x(), 520);
  const auto warp = m.takeHostWarp();  // the host is asked to put its pointer there
  ASSERT_TRUE(warp);
  EXPECT_EQ(*warp, (Point{520, 235}));
  EXPECT_FALSE(m.takeHostWarp());  // once
  m.hostMove(600, 240);            // the user pushes on beyond the edge
  EXPECT_EQ(m.x(), 520);
  EXPECT_EQ(m.y(), 240);
  EXPECT_TRUE(m.takeHostWarp());
  m.setHorizontalRange(0, 639);
  EXPECT_EQ(m.x(), 520);  // not back to where the host pointer was
  EXPECT_FALSE(m.takeHostWarp());
  m.hostMove(510, 240);
  EXPECT_EQ(m.x(), 510);
}

// A host that cannot put its pointer back (an absolute device, a desktop
// without warping): ours moves by the host's motion and stays held, and
// the two meet again at the picture's edge and when the host pointer comes
// into the window.
TEST(Mouse, WithoutWarpingThePointerMovesByTheHostMotion) {
  Mouse m;
  m.setHostPointerKept(false);
  m.reset();
  m.hostMove(320, 240);
  m.setHorizontalRange(100, 200);
  EXPECT_EQ(m.x(), 200);
  EXPECT_FALSE(m.takeHostWarp());
  m.hostMove(400, 240);  // outside the range: held
  EXPECT_EQ(m.x(), 200);
  m.setHorizontalRange(0, 639);
  m.hostMove(390, 250);  // the motion counts, not the place
  EXPECT_EQ(m.x(), 190);
  EXPECT_EQ(m.y(), 250);
  m.hostMove(639, 250);  // the edge: there the two meet
  EXPECT_EQ(m.x(), 639);
  m.hostMove(600, 250);
  EXPECT_EQ(m.x(), 600);
  m.setVerticalRange(0, 100);
  m.hostMove(600, 300);
  EXPECT_EQ(m.y(), 100);
  m.setVerticalRange(0, 479);
  m.hostEntered();  // left and came back elsewhere: ours goes to it
  m.hostMove(50, 60);
  EXPECT_EQ(m.x(), 50);
  EXPECT_EQ(m.y(), 60);
}

// A press and its release in one batch of host input (a tap, a click sent
// by a tool): the program sees the button down once, then the release, and
// whatever came after the release one batch later.
TEST(Mouse, ATapInOneBatchIsSeenHeldThenReleased) {
  Mouse m;
  ASSERT_TRUE(m.reset());
  m.beginHostBatch();
  m.hostMove(300, 28);
  m.hostButton(0, true);
  m.hostButton(0, false);
  m.hostMove(10, 10);
  m.endHostBatch();
  EXPECT_EQ(m.releases(0), 0);
  EXPECT_EQ(m.buttons(), 1);
  EXPECT_EQ(m.x(), 300);
  m.beginHostBatch();  // the release now, at the tap's place
  EXPECT_TRUE(m.releaseGivenInBatch());
  m.hostButton(1, true);  // arrives behind it
  m.endHostBatch();
  EXPECT_EQ(m.buttons(), 0);
  EXPECT_EQ(m.releases(0), 1);
  EXPECT_EQ(m.x(), 300);
  m.beginHostBatch();  // then the rest
  m.endHostBatch();
  EXPECT_EQ(m.x(), 10);
  EXPECT_EQ(m.buttons(), 2);

  // Until the program looks, the release waits however many batches pass.
  Mouse n;
  n.reset();
  n.beginHostBatch();
  n.hostButton(0, true);
  n.hostButton(0, false);
  n.endHostBatch();
  for (int i = 0; i < 3; ++i) {
    n.beginHostBatch();
    n.endHostBatch();
  }
  EXPECT_EQ(n.buttons(), 1);
  n.beginHostBatch();
  EXPECT_EQ(n.buttons(), 0);
  EXPECT_EQ(n.releases(0), 1);

  // A release after a press the program has seen counts at once, also in a batch.
  Mouse o;
  o.reset();
  o.beginHostBatch();
  o.hostButton(0, true);
  o.endHostBatch();
  EXPECT_EQ(o.buttons(), 1);
  o.beginHostBatch();
  o.hostButton(0, false);
  EXPECT_EQ(o.releases(0), 1);
  EXPECT_FALSE(o.releaseGivenInBatch());
}

TEST(Mouse, ShowHideCounterAndAbsentMouse) {
  Mouse m;
  m.reset();
  EXPECT_FALSE(m.pointerVisible());
  m.show();
  EXPECT_TRUE(m.pointerVisible());
  m.show();  // the counter stops at 0
  m.hide();
  EXPECT_FALSE(m.pointerVisible());
  m.show();
  EXPECT_TRUE(m.pointerVisible());

  Mouse none;
  none.setHostPresent(false);
  EXPECT_FALSE(none.reset());
  none.hostButton(0, true);
  none.hostButton(0, false);
  EXPECT_EQ(none.buttons(), 0);
  EXPECT_EQ(none.releases(0), 0);
  none.show();
  EXPECT_FALSE(none.pointerVisible());
}
