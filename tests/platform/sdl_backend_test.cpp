// The SDL backend without a display: it says so and nothing breaks.
#include "platform/sdl/sdl_backend.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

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

// A window of the backend on SDL's dummy video driver.
class DummyWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!m.openGraphics()) GTEST_SKIP() << "no dummy video driver: " << backend.error();
    for (Uint32 id = 1; id < 100 && window == nullptr; ++id) window = SDL_GetWindowFromID(id);
    ASSERT_NE(window, nullptr);
  }
  static bool useDummyDriver() { return setenv("SDL_VIDEODRIVER", "dummy", 1) == 0; }

  bool dummyDriver = useDummyDriver();  // before the backend starts SDL
  platform::sdl::SdlBackend backend{"TEST"};
  platform::Machine m{backend, "/tmp/"};
  SDL_Window* window = nullptr;
};

// A file dropped on the window reaches the program as the drop pseudo-key
// with its path, on SDL's dummy video driver (no display needed).
TEST_F(DummyWindow, AFileDroppedOnTheWindowIsThePseudoKeyWithItsPath) {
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

// Alt-Enter is the window's: full screen and back, never a key of the
// program; the title names what the program is working on after its name.
TEST_F(DummyWindow, AltEnterTogglesFullScreenAndTheTitleNamesTheSubject) {
  const auto enter = [this](Uint16 mod) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_RETURN;
    key.key.keysym.scancode = SDL_SCANCODE_RETURN;
    key.key.keysym.mod = mod;
    ASSERT_EQ(SDL_PushEvent(&key), 1);
    m.pump(0);
  };
  enter(KMOD_LALT);
  EXPECT_NE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
  EXPECT_FALSE(m.keyboard.available());
  enter(KMOD_LALT);
  EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
  EXPECT_FALSE(m.keyboard.available());
  enter(KMOD_NONE);
  ASSERT_TRUE(m.keyboard.available());
  EXPECT_EQ(m.keyboard.pop().ch, 0x0D);

  EXPECT_STREQ(SDL_GetWindowTitle(window), "TEST");
  m.window.setSubject("KONTO 4711");
  m.present();
  EXPECT_STREQ(SDL_GetWindowTitle(window), "TEST - KONTO 4711");
  m.window.setSubject("");
  m.present();
  EXPECT_STREQ(SDL_GetWindowTitle(window), "TEST");
  m.closeGraphics();
}

// The picture scaled by whole factors: black bars where it leaves room, and
// where it fills the window every pixel is the picture's (nothing left of
// what was there before).
TEST_F(DummyWindow, BarsAreBlackAndAWindowOfWholeMultiplesIsAllPicture) {
  m.screen.fill(0, 0, platform::kScreenWidth - 1, platform::kScreenHeight - 1, 15);
  const auto pixelAt = [this](int x, int y) {
    const SDL_Surface* surface = SDL_GetWindowSurface(window);
    const auto* row =
        static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return (r << 16) | (g << 8) | b;
  };
  for (const auto& [width, height] : {std::pair{700, 520}, std::pair{1280, 960}, std::pair{640, 480}}) {
    SDL_SetWindowSize(window, width, height);
    m.pump(0);  // the size change
    m.present();
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    ASSERT_EQ(surface->w, width);
    SDL_SetClipRect(surface, nullptr);  // the renderer's clip is the picture's place
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 200, 10, 10));  // what was there before
    ASSERT_EQ(pixelAt(0, 0), 0xC80A0A);
    m.screen.setPixel(1, 1, 14);  // a change to draw
    m.present();
    const bool bars = width % platform::kScreenWidth != 0;
    EXPECT_EQ(pixelAt(0, 0), bars ? 0x000000 : 0xFFFFFF) << width;
    EXPECT_EQ(pixelAt(width - 1, height - 1), bars ? 0x000000 : 0xFFFFFF) << width;
    EXPECT_EQ(pixelAt(width / 2, height / 2), 0xFFFFFF) << width;
    m.screen.setPixel(1, 1, 15);
  }
  m.closeGraphics();
}

// The mouse is told where on the screen the pointer is, not where in the
// window: a window twice the size halves the point, a bar is off the
// picture's edge.
TEST_F(DummyWindow, MouseEventsArriveInScreenPixels) {
  m.mouse.reset();
  const auto moveTo = [this](int x, int y) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = SDL_GetWindowID(window);
    motion.motion.x = x;
    motion.motion.y = y;
    ASSERT_EQ(SDL_PushEvent(&motion), 1);
    m.pump(0);
  };
  struct Case {
    int width, height, x, y, screenX, screenY;
  };
  for (const Case c : {Case{1280, 960, 641, 481, 320, 240}, Case{700, 520, 30, 20, 0, 0},
                       Case{700, 520, 669, 499, 639, 479}, Case{1280, 960, 1279, 959, 639, 479}}) {
    SDL_SetWindowSize(window, c.width, c.height);
    m.pump(0);
    moveTo(c.x, c.y);
    EXPECT_EQ(m.mouse.x(), c.screenX) << c.width << " " << c.x;
    EXPECT_EQ(m.mouse.y(), c.screenY) << c.width << " " << c.y;
  }
  m.closeGraphics();
}
