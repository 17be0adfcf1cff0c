// The desktop's hosts: the SDL window and the user's terminal.
#include "launcher/hosts.h"
#include "platform/curses/curses_backend.h"
#include "platform/sdl/sdl_backend.h"

namespace launcher {

Host defaultHost(const platform::ScreenProgram& program) {
  return program.screen == platform::ScreenProgram::Screen::Text ? Host::Terminal : Host::Window;
}

std::unique_ptr<platform::Backend> makeBackend(Host host, const platform::ScreenProgram& program) {
  switch (host) {
    case Host::Terminal: return std::make_unique<platform::curses::CursesBackend>();
    case Host::Window:
    case Host::Browser: break;  // the desktop has no browser tab: its window instead
  }
  return std::make_unique<platform::sdl::SdlBackend>(std::string(program.name));
}

}  // namespace launcher
