/*
 * Ties the emulated devices to the host's display, input and clock. Looking for a key goes through
 * pump when none is buffered; pump shows the screen and then polls the host as one mouse batch.
 * idleWaitMs chooses how long that poll may block, from what changed since the last look and from
 * the moment set by wakeAt. readKey delivers an extended key over two calls.
 */
#include "platform/machine.h"

#include <unistd.h>

#include <climits>

#include "platform/key_map.h"

namespace platform {

Machine::Machine(Display& display, Input& input, Clock& clock, ProgramPlaces places, Terminal term)
    : printer(places.spoolDirectory + "LPT1.TXT", places.settingsDirectory + std::string(kSpoolerSettingsName)),
      terminal(std::move(term)),
      display_(display),
      input_(input),
      clock_(clock),
      places_(std::move(places)) {
  // The program itself sees a mouse once it has called reset(), which copies this state.
  mouse.setHostPresent(input_.hasMouse());
}

void Machine::pump(int waitMs) {
  display_.present(*this);
  mouse.beginHostBatch();
  input_.poll(*this, waitMs);
  mouse.endHostBatch();
}

void Machine::setColourRegister(int index, int red, int green, int blue) {
  screen.setDacRegister(dacRegisterOf(index & 15), {static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                                                    static_cast<std::uint8_t>(blue)});
}

namespace {

// Whether moment a of the wrapping millisecond count comes before b.
bool before(std::uint32_t a, std::uint32_t b) { return static_cast<std::int32_t>(a - b) < 0; }

}  // namespace

void Machine::wakeAt(std::uint32_t at) {
  // A stored moment that has passed gives way to the new one; otherwise the earlier stays. The
  // comparison survives the wrap of the count: FFFFFFF0h comes before 10h, as their difference is
  // -32.
  if (!wakeAt_ || !before(millis(), *wakeAt_) || before(at, *wakeAt_)) wakeAt_ = at;
}

int Machine::idleWaitMs() {
  const Scene scene{screen.version(), text.version(), mouse.version(), mouse.buttonsDown()};
  const std::uint32_t now = millis();
  // What the program drew on waking at its moment is what it was woken for.
  const bool woken = wokenAt_ && !before(now, *wokenAt_);
  // Being woken counts as waiting although the program has drawn since; otherwise each blink step
  // would be followed by a short busy poll.
  const bool waiting = (lastLook_ == scene || woken) && scene.buttons == 0;
  lastLook_ = scene;
  wokenAt_.reset();
  if (wakeAt_ && !before(now, *wakeAt_)) {
    wakeAt_.reset();
    if (!woken) return 0;  // the moment came while the program was busy: its look at once
  }
  int wait = waiting ? Input::kUntilInput : kIdleWaitMs;
  if (wakeAt_) {
    // Positive here, since a moment already reached was cleared above. With 12 ms left a busy wait
    // of 20 is cut to 12; with 500 left it stays 20, and wokenAt_ stays empty because that wait
    // does not end at the moment.
    const auto left = static_cast<int>(static_cast<std::int32_t>(*wakeAt_ - now));
    if (wait == Input::kUntilInput || left <= wait) {
      wait = left;
      wokenAt_ = wakeAt_;
    }
  }
  return wait;
}

bool Machine::keyPressed() {
  if (scanPending_ || keyboard.available()) return true;
  pump(idleWaitMs());
  return keyboard.available();
}

bool Machine::keyWaiting() {
  if (scanPending_ || keyboard.available()) return true;
  pump(0);
  return keyboard.available();
}

std::uint8_t Machine::readKey() {
  // The scan code goes out before anything in the buffer, so it directly follows its 0 character.
  if (scanPending_) {
    scanPending_ = false;
    return pendingScan_;
  }
  while (!keyboard.available()) pump(idleWaitMs());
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
  // readlink writes no terminating zero, so the string is built from the length.
  std::string dir(path, static_cast<std::size_t>(n));
  dir.erase(dir.find_last_of('/') + 1);
  return dir;
}

void Machine::dropFile(std::string hostPath) {
  droppedFiles_.push_back(std::move(hostPath));
  keyboard.push({0, kFileDropScan});
}

std::optional<std::string> Machine::takeDroppedFile() {
  if (droppedFiles_.empty()) return std::nullopt;
  std::string path = std::move(droppedFiles_.front());
  droppedFiles_.pop_front();
  return path;
}

}  // namespace platform
