// The parts of tests and tools: input comes from a script, time is virtual
// (delays cost nothing), and the display shows nothing: tests read the
// machine's screens back. Each time the program waits for input, the next
// step of the script comes: kStepAfterMs after the wait begins, or when the
// wait steps before it have passed, unless the program's wait ends first.
// A program that waits for input after the last step ends the run with
// ScriptEnded.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/backend.h"
#include "platform/scripted/script.h"

namespace platform::scripted {

struct ScriptEnded : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class VirtualClock : public Clock {
 public:
  std::uint32_t millis() override { return now_; }
  Date today() override { return today_; }
  // Shows the screen, as a real wait does, and lets the time pass at once.
  void delay(Machine& machine, std::uint32_t ms) override;
  void advance(std::uint32_t ms) { now_ += ms; }
  void setToday(Date date) { today_ = date; }

 private:
  std::uint32_t now_ = 0;
  Date today_{1995, 3, 15};
};

class ScriptedInput : public Input {
 public:
  static constexpr std::uint32_t kStepAfterMs = 20;

  ScriptedInput(VirtualClock& clock, Script script = {}) : clock_(clock), script_(std::move(script)) {}

  Script& script() { return script_; }
  void setMousePresent(bool present) { mousePresent_ = present; }
  // The looks for input that waited, each one a wake-up on a real host.
  std::uint64_t waits() const { return waits_; }
  bool breakDisabled() const { return breakDisabled_; }

  void poll(Machine& machine, int waitMs) override;
  bool hasMouse() const override { return mousePresent_; }
  void disableBreak() override { breakDisabled_ = true; }

 private:
  void deliver(Machine& machine, Step& step);

  VirtualClock& clock_;
  Script script_;
  bool mousePresent_ = true;
  bool breakDisabled_ = false;
  std::uint64_t waits_ = 0;
  std::uint32_t waitUntil_ = 0;
  std::uint32_t timeline_ = 0;  // time of the last input step, plus the waits since
  std::string lastStep_ = "start";
};

// A display that can be made to be missing. What it would show can be
// watched: a test then sees a message that stands only during a pause.
class ScriptedDisplay : public Display {
 public:
  void setAvailable(bool available) { available_ = available; }
  bool isOpen() const { return open_; }
  // Called each time the screen would be shown.
  void watch(std::function<void(Machine&)> watcher) { watcher_ = std::move(watcher); }

  bool open(Machine& machine) override;
  void close() override { open_ = false; }
  const std::string& error() const override { return error_; }
  void present(Machine& machine) override {
    if (watcher_) watcher_(machine);
  }

 private:
  bool available_ = true;
  bool open_ = false;
  std::string error_;
  std::function<void(Machine&)> watcher_;
};

// The three together, as most tests take them.
class ScriptedBackend : public Backend {
 public:
  explicit ScriptedBackend(Script script = {}) : input_(clock_, std::move(script)) {}

  Display& display() override { return display_; }
  Input& input() override { return input_; }
  Clock& clock() override { return clock_; }

  Script& script() { return input_.script(); }
  void setToday(Date date) { clock_.setToday(date); }
  void setMousePresent(bool present) { input_.setMousePresent(present); }
  void setGraphicsAvailable(bool available) { display_.setAvailable(available); }
  void watchDisplay(std::function<void(Machine&)> watcher) { display_.watch(std::move(watcher)); }

  std::uint64_t waits() const { return input_.waits(); }
  bool graphicsOpen() const { return display_.isOpen(); }
  bool breakDisabled() const { return input_.breakDisabled(); }
  const std::string& error() const { return display_.error(); }

 private:
  VirtualClock clock_;
  ScriptedInput input_;
  ScriptedDisplay display_;
};

}  // namespace platform::scripted
