// INSTALL in the user's terminal.
#include <unistd.h>

#include <cstdio>

#include "install/installer.h"
#include "platform/curses/curses_backend.h"

int main() {
  platform::curses::CursesBackend backend;
  // Where the output is no terminal, the reason goes to the error stream.
  platform::Terminal terminal =
      isatty(STDOUT_FILENO)
          ? platform::Terminal()
          : platform::Terminal([](std::string_view bytes) { std::fwrite(bytes.data(), 1, bytes.size(), stderr); });
  platform::Machine machine(backend, platform::executableDirectory(), std::move(terminal));
  machine.printer.setJobName("INSTALL");
  return install::runInstaller(machine);
}
