// TALOCHECK: a diagnosis tool for the user's keyboard and mouse that also
// proves the SDL backend. It shows the 16 colours and the 8x8 font, the BIOS
// pair of every key pressed (Esc and Alt-X included) and the mouse's position,
// buttons and release counts. Closing the window ends it.
#include <string>

#include "platform/machine.h"
#include "platform/sdl/sdl_backend.h"
#include "tools/talocheck/check_screen.h"

int main() {
  platform::sdl::SdlBackend backend("TALOCHECK");
  platform::Machine machine(backend, platform::executableDirectory());
  if (!talocheck::runCheckScreen(machine)) {
    machine.terminal.writeLine("FEHLER: GRAFIK KANN NICHT INSTALLIERT WERDEN");
    machine.terminal.writeLine(backend.error());
  }
  return 0;
}
