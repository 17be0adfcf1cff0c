// The SDL backend without a display: it says so and nothing breaks.
#include "platform/sdl/sdl_backend.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/key_map.h"
#include "platform/machine.h"

TEST(SdlBackend, WithoutADisplayOpenGraphicsFailsWithAReason) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  platform::sdl::SdlBackend backend("TEST");
  platform::Machine m(backend, "/tmp/");
  EXPECT_FALSE(m.openGraphics());
  EXPECT_FALSE(backend.error().empty());
  m.keyboard.push({'a', 0x1E});
  EXPECT_TRUE(m.keyPressed());  // the buffer still works, the wait is a sleep
  EXPECT_EQ(m.readKey(), 'a');
  const std::uint32_t before = m.millis();
  m.delay(20);
  EXPECT_GE(m.millis() - before, 20u);
  m.closeGraphics();
}

// A file dropped on the window reaches the program as the drop pseudo-key
// with its path, on SDL's dummy video driver (no display needed).
TEST(SdlBackend, AFileDroppedOnTheWindowIsThePseudoKeyWithItsPath) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  platform::sdl::SdlBackend backend("TEST");
  platform::Machine m(backend, "/tmp/");
  if (!m.openGraphics()) GTEST_SKIP() << "no dummy video driver: " << backend.error();
  SDL_Event drop{};
  drop.type = SDL_DROPFILE;
  drop.drop.file = SDL_strdup("/tmp/auszug dezember.xml");
  ASSERT_EQ(SDL_PushEvent(&drop), 1);
  ASSERT_TRUE(m.keyPressed());
  EXPECT_EQ(m.readKey(), 0);
  EXPECT_EQ(m.readKey(), platform::kFileDropScan);
  EXPECT_EQ(m.takeDroppedFile(), "/tmp/auszug dezember.xml");
  EXPECT_EQ(m.takeDroppedFile(), std::nullopt);
  m.closeGraphics();
}
