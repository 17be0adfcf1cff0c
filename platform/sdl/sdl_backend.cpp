#include "platform/sdl/sdl_backend.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <thread>

#include "platform/machine.h"
#include "platform/rgb_image.h"
#include "platform/scaled_picture.h"
#include "platform/sdl/x11_picture.h"

namespace platform::sdl {

namespace {

// Room the window's frame and the desktop's panels take beside the picture.
constexpr int kDesktopMargin = 80;

// Only drivers that show something: without a display the invisible
// offscreen driver would start, and the program would wait unseen. Wayland
// is tried only where a compositor can be found, so that its library does
// not print a complaint of its own. The variable SDL_VIDEODRIVER still
// chooses any driver.
const char* displayDrivers() {
  const bool waylandPossible = std::getenv("WAYLAND_DISPLAY") || std::getenv("XDG_RUNTIME_DIR");
  return waylandPossible ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
}

// Starts SDL's video. Without a session bus (no address in the
// environment) the bus library would try to start one through dbus-launch
// for the window's screen saver and input method queries: a process and
// several milliseconds at every start, and where dbus-launch exists a bus
// left running. The address "disabled:" says there is none, for SDL alone.
// The X input method reads the locale's table of key compositions (the
// dead keys, half a megabyte of text) at every start, about 5 ms; given a
// cache directory it keeps the table compiled there and maps it at the
// next start, as long as the table's file is unchanged. Only where the
// user has named no cache of his own.
bool initVideo(const std::string& cacheDirectory) {
  const bool noBus = std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr;
  if (noBus) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
  const bool composeCache = std::getenv("XCOMPOSECACHE") == nullptr && !cacheDirectory.empty();
  if (composeCache) setenv("XCOMPOSECACHE", cacheDirectory.c_str(), 0);
  const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
  if (composeCache) unsetenv("XCOMPOSECACHE");
  if (noBus) unsetenv("DBUS_SESSION_BUS_ADDRESS");
  return started;
}

}  // namespace

SdlBackend::SdlBackend(std::string windowTitle) : title_(std::move(windowTitle)) {}

SdlBackend::~SdlBackend() { close(); }

bool SdlBackend::open(Machine& machine) {
  if (window_) return true;
  // Ctrl-C in the terminal must not become a quit, and closing the window
  // sends one close request, not a second one as a quit; the screen saver
  // may run while the program waits.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, displayDrivers());
  if (!initVideo(machine.places().cacheDirectory)) return fail();
  // The picture is drawn, enlarged, straight into the window's own pixels.
  // On X these are shared with the server, which is faster to start and to
  // draw into than any texture (a GL context alone takes about 100 ms);
  // the other drivers have no such pixels and keep SDL's choice.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

  const int scale = startScale();
  window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth * scale,
                             kScreenHeight * scale, SDL_WINDOW_RESIZABLE);
  if (!window_) return fail();
  SDL_SetWindowMinimumSize(window_, kScreenWidth, kScreenHeight);
  picture_ = X11Picture::attach(window_);
  if (!picture_ && !SDL_GetWindowSurface(window_)) return fail();

  SDL_ShowCursor(SDL_DISABLE);  // the emulated driver's pointer is drawn instead
  // Native Wayland lets no program put the pointer somewhere: there the
  // driver's pointer moves by the host pointer's motion alone.
  machine.mouse.setHostPointerKept(std::string_view(SDL_GetCurrentVideoDriver()) != "wayland");
  SDL_StartTextInput();
  InputTranslator::syncModifiers(machine.keyboard, static_cast<Uint16>(SDL_GetModState()));
  needsPresent_ = true;
  presentedLabel_ = 0;
  return true;
}

bool SdlBackend::fail() {
  error_ = SDL_GetError();
  if (error_.empty()) error_ = "the display could not be started";
  close();
  return false;
}

int SdlBackend::startScale() const {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  const bool roomForTwo =
      usable.w >= 2 * kScreenWidth + kDesktopMargin && usable.h >= 2 * kScreenHeight + kDesktopMargin;
  return roomForTwo ? 2 : 1;
}

void SdlBackend::close() {
  picture_.reset();
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (SDL_WasInit(0) != 0) SDL_Quit();
}

void SdlBackend::present(Machine& machine) {
  if (!window_) return;
  if (machine.window.version() != presentedLabel_) showLabel(machine.window);
  if (needsPresent_ || machine.screen.version() != presentedScreen_ || machine.mouse.version() != presentedMouse_) {
    draw(machine);
  }
}

void SdlBackend::toggleFullScreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  needsPresent_ = true;
}

void SdlBackend::showLabel(const WindowLabel& label) {
  const std::string title = label.subject().empty() ? title_ : title_ + " - " + label.subject();
  SDL_SetWindowTitle(window_, title.c_str());
  const int size = label.iconSize();
  if (size > 0 && label.iconRgb().size() == static_cast<std::size_t>(size * size * 3)) {
    // SDL only reads the pixels while it takes the icon.
    auto* pixels = const_cast<std::uint8_t*>(label.iconRgb().data());
    if (SDL_Surface* icon =
            SDL_CreateRGBSurfaceWithFormatFrom(pixels, size, size, 24, size * 3, SDL_PIXELFORMAT_RGB24)) {
      SDL_SetWindowIcon(window_, icon);
      SDL_FreeSurface(icon);
    }
  }
  presentedLabel_ = label.version();
}

void SdlBackend::poll(Machine& machine, int waitMs) {
  if (!window_) {  // no window, no input: only the time passes
    std::this_thread::sleep_for(std::chrono::milliseconds(waitMs < 0 ? Machine::kIdleWaitMs : waitMs));
    return;
  }
  keepHostPointer(machine);  // a range may have been set since the last poll
  SDL_Event event;
  const int got = waitMs == kUntilInput ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, std::max(waitMs, 0));
  if (!got) return;
  do {
    take(machine, event);
  } while (SDL_PollEvent(&event));
  input_.endBatch(machine.keyboard);
  keepHostPointer(machine);
}

void SdlBackend::keepHostPointer(Machine& machine) {
  const std::optional<Point> at = machine.mouse.takeHostWarp();
  if (!at) return;
  // Only a pointer that is in the window and works for it: a pointer out on
  // the desktop is the user's.
  const bool focused = (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0;
  if (!focused || SDL_GetMouseFocus() != window_) return;
  const Point to = picturePlace().toWindow(*at);
  SDL_WarpMouseInWindow(window_, to.x, to.y);
}

void SdlBackend::take(Machine& machine, const SDL_Event& event) {
  // Alt-Enter is the window's, as in the emulators of the DOS era: full screen and back.
  if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT) != 0) {
    if (!event.key.repeat) toggleFullScreen();
    return;
  }
  if (event.type == SDL_WINDOWEVENT) {
    switch (event.window.event) {
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED: needsPresent_ = true; break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:  // the lock keys may have changed elsewhere
        InputTranslator::syncModifiers(machine.keyboard, static_cast<Uint16>(SDL_GetModState()));
        break;
      case SDL_WINDOWEVENT_ENTER: machine.mouse.hostEntered(); break;
      default: break;
    }
  }
  if (event.type == SDL_DROPFILE) {
    if (event.drop.file != nullptr) machine.dropFile(event.drop.file);
    SDL_free(event.drop.file);
    return;
  }
  input_.take(onScreen(event), machine.keyboard, machine.mouse);
}

SDL_Event SdlBackend::onScreen(SDL_Event event) const {
  const PicturePlace place = picturePlace();
  const auto move = [&place](Sint32& x, Sint32& y) {
    const Point p = place.toScreen(x, y);
    x = p.x, y = p.y;
  };
  if (event.type == SDL_MOUSEMOTION) {
    move(event.motion.x, event.motion.y);
  } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
    move(event.button.x, event.button.y);
  }
  return event;
}

PicturePlace SdlBackend::picturePlace() const {
  int width = 0, height = 0;
  SDL_GetWindowSizeInPixels(window_, &width, &height);
  return placePicture(width, height);
}

void SdlBackend::draw(Machine& machine) {
  if (picture_) {
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(window_, &width, &height);
    picture_->draw(machine.screen, &machine.mouse, width, height);
  } else {
    drawSurface(machine);
  }
  needsPresent_ = false;
  presentedScreen_ = machine.screen.version();
  presentedMouse_ = machine.mouse.version();
}

void SdlBackend::drawSurface(Machine& machine) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);  // made anew after a change of size
  if (!surface) return;
  const PicturePlace place = placePicture(surface->w, surface->h);
  if (!place.fills(surface->w, surface->h)) {  // black bars around it
    SDL_SetClipRect(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  }
  const PictureValues values = pictureValues(
      machine.screen, [format = surface->format](Uint8 r, Uint8 g, Uint8 b) { return SDL_MapRGB(format, r, g, b); });
  const PixelRows rows{static_cast<std::uint8_t*>(surface->pixels), surface->pitch, surface->w, surface->h,
                       surface->format->BytesPerPixel};
  drawScaledPicture(rows, place, machine.screen, values, &machine.mouse);
  SDL_UpdateWindowSurface(window_);
}

void SdlBackend::disableBreak() {
  std::signal(SIGINT, SIG_IGN);
  std::signal(SIGQUIT, SIG_IGN);
}

}  // namespace platform::sdl
