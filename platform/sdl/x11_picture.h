// The picture of a window on X, enlarged by the X server: the 640 x 480
// picture goes to the server in shared memory and the server scales it into
// the window (the rendering extension, nearest pixel). At a scale of 2 the
// program writes and the server reads a quarter of the pixels of the
// enlarged picture, at full screen on a large monitor a ninth or less: the
// first frame needs no 5 MB of new memory, and every frame costs the same
// at any window size.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/mouse.h"
#include "platform/screen.h"

namespace platform::sdl {

class X11Picture {
 public:
  // Nothing where the window is not on X or its server lacks shared memory
  // or scaling: the window then shows its own surface.
  static std::unique_ptr<X11Picture> attach(SDL_Window* window);
  ~X11Picture();
  X11Picture(const X11Picture&) = delete;
  X11Picture& operator=(const X11Picture&) = delete;

  // The picture at its place in a window of width x height, black bars
  // around it; back when the server has drawn it.
  void draw(const Screen& screen, const Mouse* pointer, int width, int height);

 private:
  struct Server;
  explicit X11Picture(std::unique_ptr<Server> server);

  std::unique_ptr<Server> server_;
  int scale_ = 0;  // the one the server scales by now
};

}  // namespace platform::sdl
