// The SDL backend without a display: it says so and nothing breaks.
#include "platform/sdl/sdl_backend.h"

#include <gtest/gtest.h>

#include <cstdlib>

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
