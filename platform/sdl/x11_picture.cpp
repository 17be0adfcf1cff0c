#include "platform/sdl/x11_picture.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xrender.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <bit>
#include <cstdint>

#include "platform/rgb_image.h"
#include "platform/scaled_picture.h"

namespace platform::sdl {

namespace {

// An X error while the picture is set up means the window keeps its own
// surface; the handler SDL installed would end the program.
bool setupFailed = false;
int noteSetupError(Display*, XErrorEvent*) {
  setupFailed = true;
  return 0;
}

// A colour component of 8 bits in the place a visual's mask gives it.
unsigned long inMask(std::uint32_t component, unsigned long mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const unsigned long most = mask >> shift;
  return ((component * most + 127) / 255) << shift;
}

}  // namespace

struct X11Picture::Server {
  Display* display = nullptr;
  Window window = 0;
  Visual* visual = nullptr;
  XShmSegmentInfo shm{};
  bool shmAttached = false;
  XImage* image = nullptr;
  Pixmap pixmap = 0;
  GC gc = nullptr;
  Picture source = 0, target = 0;

  ~Server() {
    if (source) XRenderFreePicture(display, source);
    if (target) XRenderFreePicture(display, target);
    if (gc) XFreeGC(display, gc);
    if (pixmap) XFreePixmap(display, pixmap);
    if (shmAttached) XShmDetach(display, &shm);
    if (image) {
      image->data = nullptr;  // the shared memory is detached below
      XDestroyImage(image);
    }
    if (shm.shmaddr != nullptr && shm.shmaddr != reinterpret_cast<char*>(-1)) shmdt(shm.shmaddr);
    if (display) XSync(display, False);
  }

  bool setUp(int depth) {
    image = XShmCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, nullptr, &shm, kScreenWidth,
                            kScreenHeight);
    if (!image || image->bits_per_pixel != 32) return false;
    // Only the user's: it holds what the window shows, and the server
    // attaches it with the client's rights.
    shm.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * kScreenHeight, IPC_CREAT | 0600);
    if (shm.shmid < 0) return false;
    shm.shmaddr = static_cast<char*>(shmat(shm.shmid, nullptr, 0));
    shmctl(shm.shmid, IPC_RMID, nullptr);  // gone as soon as both sides let go
    if (shm.shmaddr == reinterpret_cast<char*>(-1)) return false;
    image->data = shm.shmaddr;
    shm.readOnly = False;
    XRenderPictFormat* format = XRenderFindVisualFormat(display, visual);
    if (!format) return false;

    setupFailed = false;
    XSync(display, False);
    auto* previous = XSetErrorHandler(noteSetupError);
    shmAttached = XShmAttach(display, &shm) != 0;
    pixmap = XCreatePixmap(display, window, kScreenWidth, kScreenHeight, static_cast<unsigned>(depth));
    gc = XCreateGC(display, pixmap, 0, nullptr);
    source = XRenderCreatePicture(display, pixmap, format, 0, nullptr);
    target = XRenderCreatePicture(display, window, format, 0, nullptr);
    XRenderSetPictureFilter(display, source, FilterNearest, nullptr, 0);
    XSync(display, False);
    XSetErrorHandler(previous);
    if (setupFailed) shmAttached = false;  // the server holds no segment that failed
    return shmAttached && !setupFailed;
  }
};

std::unique_ptr<X11Picture> X11Picture::attach(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return nullptr;
  auto server = std::make_unique<Server>();
  server->display = info.info.x11.display;
  server->window = info.info.x11.window;
  int event = 0, error = 0, major = 0, minor = 0;
  // Scaling by a transform came with version 0.6 of the extension.
  if (!XShmQueryExtension(server->display) || !XRenderQueryExtension(server->display, &event, &error) ||
      !XRenderQueryVersion(server->display, &major, &minor) || (major == 0 && minor < 6)) {
    return nullptr;
  }
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(server->display, server->window, &attributes)) return nullptr;
  server->visual = attributes.visual;
  if (!server->setUp(attributes.depth)) return nullptr;
  return std::unique_ptr<X11Picture>(new X11Picture(std::move(server)));
}

X11Picture::X11Picture(std::unique_ptr<Server> server) : server_(std::move(server)) {}

X11Picture::~X11Picture() = default;

void X11Picture::draw(const Screen& screen, const Mouse* pointer, int width, int height) {
  const PicturePlace place = placePicture(width, height);
  Server& s = *server_;
  const Visual& v = *s.visual;
  const PictureValues values = pictureValues(screen, [&v](std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return static_cast<std::uint32_t>(inMask(r, v.red_mask) | inMask(g, v.green_mask) | inMask(b, v.blue_mask));
  });
  const PixelRows rows{reinterpret_cast<std::uint8_t*>(s.image->data), s.image->bytes_per_line, kScreenWidth,
                       kScreenHeight, 4};
  drawScaledPicture(rows, PicturePlace{}, screen, values, pointer);
  XShmPutImage(s.display, s.pixmap, s.gc, s.image, 0, 0, 0, 0, kScreenWidth, kScreenHeight, False);

  if (place.scale != scale_) {
    // A destination pixel (x, y) shows the source pixel (x / scale, y / scale);
    // a plain scale, which the server has a fast way for.
    const XFixed step = XDoubleToFixed(1.0 / place.scale);
    XTransform transform = {{{step, 0, 0}, {0, step, 0}, {0, 0, XDoubleToFixed(1)}}};
    XRenderSetPictureTransform(s.display, s.source, &transform);
    scale_ = place.scale;
  }
  XRenderComposite(s.display, PictOpSrc, s.source, 0, s.target, 0, 0, 0, 0, place.left, place.top,
                   static_cast<unsigned>(kScreenWidth * place.scale),
                   static_cast<unsigned>(kScreenHeight * place.scale));
  if (!place.fills(width, height)) {  // black bars around it
    const int right = place.left + kScreenWidth * place.scale, bottom = place.top + kScreenHeight * place.scale;
    const auto band = [](int x, int y, int w, int h) {
      return XRectangle{static_cast<short>(x), static_cast<short>(y), static_cast<unsigned short>(std::max(w, 0)),
                        static_cast<unsigned short>(std::max(h, 0))};
    };
    const XRectangle bars[] = {band(0, 0, width, place.top), band(0, bottom, width, height - bottom),
                               band(0, place.top, place.left, bottom - place.top),
                               band(right, place.top, width - right, bottom - place.top)};
    const XRenderColor black{0, 0, 0, 0xFFFF};
    XRenderFillRectangles(s.display, PictOpSrc, s.target, &black, bars, 4);
  }
  // The server has read the shared picture before the next one is written.
  XSync(s.display, False);
}

}  // namespace platform::sdl
