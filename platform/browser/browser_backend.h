// The web build's backend: the emulated screen in the canvas of the browser
// tab, the tab's keyboard and mouse as input, and the system clock. The
// page's script (host.js) keeps the input in a queue and draws what present
// hands it; a poll that finds no input gives the tab back to the browser
// until input comes or the wait ends (Asyncify), so a program waiting for
// the user costs the tab no CPU. The tab cannot put the host pointer
// anywhere, so the driver's pointer moves by the host pointer's motion alone.
#pragma once

#include <cstdint>
#include <string>

#include "platform/backend.h"
#include "platform/browser/browser_input.h"

namespace platform::browser {

class BrowserBackend : public Backend, public Display, public Input {
 public:
  Display& display() override { return *this; }
  Input& input() override { return *this; }
  Clock& clock() override { return clock_; }

  bool open(Machine& machine) override;
  void close() override { opened_ = false; }
  const std::string& error() const override { return error_; }
  void present(Machine& machine) override;

  void poll(Machine& machine, int waitMs) override;
  bool hasMouse() const override { return true; }
  void disableBreak() override {}  // a tab has no Ctrl-Break to end it

 private:
  void wait(int waitMs);

  std::string error_;
  SystemClock clock_;
  BrowserInput input_;
  bool opened_ = false;
  bool needsPresent_ = true;
  std::uint64_t presentedScreen_ = 0;
  std::uint64_t presentedMouse_ = 0;
  std::uint32_t lastYield_ = 0;
};

}  // namespace platform::browser
