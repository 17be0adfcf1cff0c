// The product's backend: an SDL2 window that shows the emulated screen,
// scaled by the largest whole factor that fits (black around it, so the
// picture keeps its 4:3 shape however the window is sized), full screen and
// back with Alt-Enter, with the program's title and icon, and the host's
// keyboard and mouse as input. A poll that finds no input waits for
// the next host event, and the window is drawn only when something changed,
// so a program waiting for the user costs almost no CPU. Closing the window
// arrives as the close pseudo-key; it never ends the process by itself.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/scaled_picture.h"
#include "platform/sdl/input_translator.h"
#include "platform/sdl/x11_picture.h"
#include "platform/window_label.h"

namespace platform::sdl {

class SdlBackend : public Backend, public Display, public Input {
 public:
  explicit SdlBackend(std::string windowTitle);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  Display& display() override { return *this; }
  Input& input() override { return *this; }
  Clock& clock() override { return clock_; }

  bool open(Machine& machine) override;
  void close() override;
  const std::string& error() const override { return error_; }
  void present(Machine& machine) override;

  void poll(Machine& machine, int waitMs) override;
  bool hasMouse() const override { return true; }
  void disableBreak() override;

 private:
  bool fail();
  int startScale() const;
  void take(Machine& machine, const SDL_Event& event);
  void draw(Machine& machine);
  void drawSurface(Machine& machine);  // where the server does not scale
  // A mouse event's point on the screen instead of the window.
  SDL_Event onScreen(SDL_Event event) const;
  PicturePlace picturePlace() const;
  void showLabel(const WindowLabel& label);
  void toggleFullScreen();
  // Puts the host pointer back on the driver's pointer where a range held it.
  void keepHostPointer(Machine& machine);

  std::string title_;
  std::string error_;
  SystemClock clock_;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<X11Picture> picture_;  // on X: the picture the server enlarges
  InputTranslator input_;
  bool needsPresent_ = true;
  std::uint64_t presentedScreen_ = 0;
  std::uint64_t presentedMouse_ = 0;
  std::uint64_t presentedLabel_ = 0;
};

}  // namespace platform::sdl
