// TALOCHECK: a diagnosis tool for the user's keyboard and mouse that also
// proves the SDL backend. It shows the 16 colours and the 8x8 font, the BIOS
// pair of every key pressed (Esc and Alt-X included) and the mouse's position,
// buttons and release counts. Closing the window ends it.
#include "launcher/launcher.h"
#include "platform/machine.h"
#include "tools/talocheck/check_screen.h"

namespace {

const platform::ScreenProgram kTalocheck{.name = "TALOCHECK",
                                         .ownFolderOnly = true,
                                         .summary = "TALOCHECK - Tastatur und Maus prüfen",
                                         .run = [](platform::Machine& machine) {
                                           if (!talocheck::runCheckScreen(machine))
                                             machine.terminal.writeLine("FEHLER: GRAFIK KANN NICHT INSTALLIERT WERDEN");
                                           return 0;
                                         }};

}  // namespace

int main(int argc, char** argv) { return launcher::start(kTalocheck, argc, argv); }
