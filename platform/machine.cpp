#include "platform/machine.h"

#include <unistd.h>

#include <climits>

namespace platform {

Machine::Machine(Backend& backend, std::string programDirectory, Terminal term)
    : printer(programDirectory + "LPT1.TXT"),
      terminal(std::move(term)),
      backend_(backend),
      programDirectory_(std::move(programDirectory)) {
  mouse.setHostPresent(backend_.hasMouse());
}

bool Machine::keyPressed() {
  if (scanPending_ || keyboard.available()) return true;
  backend_.pump(*this, kIdleWaitMs);
  return keyboard.available();
}

std::uint8_t Machine::readKey() {
  if (scanPending_) {
    scanPending_ = false;
    return pendingScan_;
  }
  while (!keyboard.available()) backend_.pump(*this, kIdleWaitMs);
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
