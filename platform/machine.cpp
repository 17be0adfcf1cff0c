#include "platform/machine.h"

#include <unistd.h>

#include <climits>

namespace platform {

Machine::Machine(Display& display, Input& input, Clock& clock, ProgramPlaces places, Terminal term)
    : printer(places.spoolDirectory + "LPT1.TXT", places.settingsDirectory + std::string(kSpoolerSettingsName)),
      terminal(std::move(term)),
      display_(display),
      input_(input),
      clock_(clock),
      places_(std::move(places)) {
  mouse.setHostPresent(input_.hasMouse());
}

void Machine::pump(int waitMs) {
  display_.present(*this);
  input_.poll(*this, waitMs);
}

void Machine::setColourRegister(int index, int red, int green, int blue) {
  screen.setDacRegister(dacRegisterOf(index & 15), {static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                                                    static_cast<std::uint8_t>(blue)});
}

bool Machine::keyPressed() {
  if (scanPending_ || keyboard.available()) return true;
  pump(kIdleWaitMs);
  return keyboard.available();
}

bool Machine::keyWaiting() {
  if (scanPending_ || keyboard.available()) return true;
  pump(0);
  return keyboard.available();
}

std::uint8_t Machine::readKey() {
  if (scanPending_) {
    scanPending_ = false;
    return pendingScan_;
  }
  while (!keyboard.available()) pump(kIdleWaitMs);
  const BiosKey key = keyboard.pop();
  if (key.ch == 0) {
    scanPending_ = true;
    pendingScan_ = key.scan;
  }
  return key.ch;
}

std::string executableDirectory() {
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "./";
  std::string dir(path, static_cast<std::size_t>(n));
  dir.erase(dir.find_last_of('/') + 1);
  return dir;
}

}  // namespace platform
