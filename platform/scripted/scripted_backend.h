// The backend of tests and tools: input comes from a script, time is virtual
// (delays cost nothing), and there is no window. Each time the program finds
// no input, the next step of the script is taken; a program that waits for
// input after the last step ends the run with ScriptEnded.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/backend.h"
#include "platform/scripted/script.h"

namespace platform::scripted {

struct ScriptEnded : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ScriptedBackend : public Backend {
 public:
  explicit ScriptedBackend(Script script = {}) : script_(std::move(script)) {}

  Script& script() { return script_; }
  void setToday(Date date) { today_ = date; }
  void setMousePresent(bool present) { mousePresent_ = present; }
  void setGraphicsAvailable(bool available) { graphicsAvailable_ = available; }

  bool graphicsOpen() const { return graphicsOpen_; }
  bool breakDisabled() const { return breakDisabled_; }

  bool openGraphics(Machine& machine) override;
  void closeGraphics() override { graphicsOpen_ = false; }
  const std::string& error() const override { return error_; }
  void pump(Machine& machine, int waitMs) override;
  void delay(Machine& machine, std::uint32_t ms) override;
  std::uint32_t millis() override { return now_; }
  Date today() override { return today_; }
  bool hasMouse() const override { return mousePresent_; }
  void disableBreak() override { breakDisabled_ = true; }

 private:
  void deliver(Machine& machine, Step& step);

  Script script_;
  Date today_{1995, 3, 15};
  bool mousePresent_ = true;
  bool graphicsAvailable_ = true;
  bool graphicsOpen_ = false;
  bool breakDisabled_ = false;
  std::uint32_t now_ = 0;
  std::uint32_t waitUntil_ = 0;
  std::uint32_t timeline_ = 0;  // time of the last input step, plus the waits since
  std::string error_;
  std::string lastStep_ = "start";
};

}  // namespace platform::scripted
