// The picture the X server enlarges, read back from a window on an X server
// of the test's own: every window pixel is the flat picture's pixel under
// it, the pointer included, and the bars are black, at every size. And the
// windows, the screen and the keyboard as SDL sees them from its start.
#include "platform/sdl/x11_picture.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/rgb_image.h"
#include "platform/scaled_picture.h"

// Last: the X headers define names such as None as macros.
#include <SDL_syswm.h>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

using platform::kScreenHeight;
using platform::kScreenWidth;

namespace {

// An Xvfb on a display it chooses itself (so that tests running at once do
// not collide), stopped at the end.
class OwnXServer : public ::testing::Test {
 protected:
  void SetUp() override {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::string fd = std::to_string(fds[1]);
    std::array<std::string, 9> words{"Xvfb",         "-displayfd", fd,    "-screen", "0",
                                     "2560x1600x24", "-nolisten",  "tcp", "-noreset"};
    std::vector<char*> args;
    args.reserve(words.size() + 1);
    for (std::string& w : words) args.push_back(w.data());
    args.push_back(nullptr);
    const int spawned = posix_spawnp(&server, "Xvfb", nullptr, nullptr, args.data(), environ);
    close(fds[1]);
    if (spawned != 0) {
      close(fds[0]);
      GTEST_SKIP() << "no Xvfb to show a window on";
    }
    std::string display = ":";
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') display.push_back(c);
    close(fds[0]);
    ASSERT_GT(display.size(), 1u) << "Xvfb told no display";
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // No session bus, as the program says where it has none: the bus
    // library would try to start one and keep memory it never frees.
    const bool noBus = std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr;
    if (noBus) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    const int started = SDL_Init(SDL_INIT_VIDEO);
    if (noBus) unsetenv("DBUS_SESSION_BUS_ADDRESS");
    ASSERT_EQ(started, 0) << SDL_GetError();
    window = SDL_CreateWindow("TEST", 0, 0, 2 * kScreenWidth, 2 * kScreenHeight, SDL_WINDOW_RESIZABLE);
    ASSERT_NE(window, nullptr) << SDL_GetError();
  }

  void TearDown() override {
    picture.reset();
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    unsetenv("SDL_VIDEODRIVER");
    if (server > 0) {
      kill(server, SIGTERM);
      waitpid(server, nullptr, 0);
    }
  }

  // The window's pixels as 0xRRGGBB, read from the server.
  std::vector<std::uint32_t> windowPixels(int width, int height) const {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    SDL_GetWindowWMInfo(window, &info);
    XImage* image = XGetImage(info.info.x11.display, info.info.x11.window, 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    std::vector<std::uint32_t> pixels;
    if (!image) return pixels;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFF);
    }
    XDestroyImage(image);
    return pixels;
  }

  pid_t server = 0;
  SDL_Window* window = nullptr;
  std::unique_ptr<platform::sdl::X11Picture> picture;
};

}  // namespace

TEST_F(OwnXServer, EveryWindowPixelIsThePicturesAndTheBarsAreBlack) {
  platform::Screen s;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) s.setPixel(x, y, static_cast<std::uint8_t>((x * 7 + y) % 16));
  }
  s.setDacRegister(20, {63, 1, 40});  // colour 6 through a changed register
  platform::Mouse pointer;
  pointer.setHostPresent(true);
  pointer.reset();
  pointer.show();
  pointer.hostMove(630, 470);  // the arrow cut at the right and the bottom edge
  const std::vector<std::uint8_t> flat = platform::renderRgb(s, &pointer);

  picture = platform::sdl::X11Picture::attach(window);
  ASSERT_NE(picture, nullptr) << "the server offers shared memory and scaling";
  struct Size {
    int width, height;
  };
  for (const Size size : {Size{1280, 960}, Size{700, 520}, Size{1400, 1000}, Size{1920, 1440}, Size{1280, 960}}) {
    SDL_SetWindowSize(window, size.width, size.height);
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(window, &width, &height);
    ASSERT_EQ(width, size.width);
    const platform::PicturePlace place = platform::placePicture(width, height);
    picture->draw(s, &pointer, width, height);
    const std::vector<std::uint32_t> shown = windowPixels(width, height);
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const platform::Point at = place.toScreen(x, y);
        std::uint32_t want = 0;
        if (at.x >= 0 && at.x < kScreenWidth && at.y >= 0 && at.y < kScreenHeight) {
          const std::uint8_t* rgb = flat.data() + (static_cast<std::size_t>(at.y) * kScreenWidth + at.x) * 3;
          want = (static_cast<std::uint32_t>(rgb[0]) << 16) | (static_cast<std::uint32_t>(rgb[1]) << 8) | rgb[2];
        }
        ASSERT_EQ(shown[static_cast<std::size_t>(y) * width + x], want)
            << size.width << "x" << size.height << " at " << x << "," << y;
      }
    }
  }
}

namespace {

// The window's X display and window.
SDL_SysWMinfo wmInfo(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  SDL_GetWindowWMInfo(window, &info);
  return info;
}

// Takes SDL's events until `done` holds, at most a second.
template <typename Done>
bool pumpUntil(Done done) {
  for (int i = 0; i < 100 && !done(); ++i) {
    SDL_PumpEvents();
    SDL_Delay(10);
  }
  return done();
}

}  // namespace

// What SDL knows of its windows and the screen at the start, without a
// window manager, is what the server has.
TEST_F(OwnXServer, TheWindowsAndTheScreenAreAsTheServerHasThem) {
  SDL_Window* second = SDL_CreateWindow("SECOND", 37, 55, 300, 200, 0);
  ASSERT_NE(second, nullptr) << SDL_GetError();
  for (SDL_Window* w : {window, second}) {
    const SDL_SysWMinfo info = wmInfo(w);
    XWindowAttributes attributes;
    ASSERT_NE(XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes), 0);
    int x = 0, y = 0, width = 0, height = 0;
    SDL_GetWindowPosition(w, &x, &y);
    SDL_GetWindowSize(w, &width, &height);
    EXPECT_EQ(x, attributes.x);
    EXPECT_EQ(y, attributes.y);
    EXPECT_EQ(width, attributes.width);
    EXPECT_EQ(height, attributes.height);
    EXPECT_EQ(attributes.map_state, IsViewable);
    const Uint32 flags = SDL_GetWindowFlags(w);
    EXPECT_NE(flags & SDL_WINDOW_SHOWN, 0u);
    EXPECT_EQ(flags & SDL_WINDOW_HIDDEN, 0u);
  }
  int x = 0, y = 0;
  SDL_GetWindowPosition(second, &x, &y);
  EXPECT_EQ(x, 37);
  EXPECT_EQ(y, 55);
  // Without a window manager the window shown last has the focus.
  EXPECT_TRUE(pumpUntil([&] { return SDL_GetKeyboardFocus() == second; }));
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(wmInfo(second).info.x11.display, &focus, &revert);
  EXPECT_EQ(focus, wmInfo(second).info.x11.window);
  SDL_DestroyWindow(second);

  ASSERT_EQ(SDL_GetNumVideoDisplays(), 1);
  SDL_DisplayMode mode;
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &mode), 0);
  EXPECT_EQ(mode.w, 2560);
  EXPECT_EQ(mode.h, 1600);
  SDL_Rect bounds;
  ASSERT_EQ(SDL_GetDisplayBounds(0, &bounds), 0);
  EXPECT_EQ(bounds.w, 2560);
  EXPECT_EQ(bounds.h, 1600);
  ASSERT_GT(SDL_GetNumDisplayModes(0), 0);
  ASSERT_EQ(SDL_GetDisplayMode(0, 0, &mode), 0);
  EXPECT_EQ(mode.w, 2560);
  EXPECT_EQ(mode.h, 1600);
}

// Caps Lock and Num Lock locked or unlocked elsewhere are the window's when
// it gets the focus back; the letters are the keyboard map's.
TEST_F(OwnXServer, TheLockKeysAreTheServersWhenTheFocusComesBack) {
  EXPECT_EQ(SDL_GetKeyFromScancode(SDL_SCANCODE_A), SDLK_a);
  EXPECT_EQ(SDL_GetKeyFromScancode(SDL_SCANCODE_1), SDLK_1);
  Display* other = XOpenDisplay(nullptr);
  ASSERT_NE(other, nullptr);
  const Window xwindow = wmInfo(window).info.x11.window;
  ASSERT_TRUE(pumpUntil([&] { return SDL_GetKeyboardFocus() == window; }));
  const unsigned numLock = XkbKeysymToModifiers(other, XK_Num_Lock);
  ASSERT_NE(numLock, 0u) << "the server's map binds Num Lock to a modifier";
  for (const bool locked : {true, false}) {
    XSetInputFocus(other, PointerRoot, RevertToPointerRoot, CurrentTime);
    XkbLockModifiers(other, XkbUseCoreKbd, LockMask | numLock, locked ? LockMask | numLock : 0);
    XSetInputFocus(other, xwindow, RevertToNone, CurrentTime);
    XSync(other, False);
    const Uint16 want = locked ? KMOD_CAPS | KMOD_NUM : 0;
    EXPECT_TRUE(pumpUntil([&] { return (SDL_GetModState() & (KMOD_CAPS | KMOD_NUM)) == want; })) << "locked " << locked;
  }
  XCloseDisplay(other);
}
