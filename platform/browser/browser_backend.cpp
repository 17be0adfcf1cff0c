#include "platform/browser/browser_backend.h"

#include <emscripten.h>

#include <vector>

#include "platform/machine.h"
#include "platform/print_spooler.h"
#include "platform/rgb_image.h"

// The page's side, in host.js.
extern "C" {
bool taloOpenCanvas();
void taloShow(const std::uint8_t* rgb, int width, int height);
// Gives the tab back to the browser for up to ms milliseconds (-1: until
// input comes); returns at once when input is queued.
void taloWait(int ms);

// The spool file's bytes as the print dialog shows them (UTF-8, as the
// spooler gets them); valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* taloPrintoutText(const char* bytes, int size) {
  static std::string text;
  text = platform::spoolerText({bytes, static_cast<std::size_t>(size)});
  return text.c_str();
}
}

namespace platform::browser {

namespace {

// How long a program busy without waiting may keep the tab before the
// browser gets it back for its input and painting.
constexpr std::uint32_t kBusyYieldMs = 50;

}  // namespace

bool BrowserBackend::open(Machine& machine) {
  if (!taloOpenCanvas()) {
    error_ = "no canvas in the page";
    return false;
  }
  machine.mouse.setHostPointerKept(false);
  opened_ = true;
  needsPresent_ = true;
  return true;
}

void BrowserBackend::present(Machine& machine) {
  if (!opened_) return;
  if (!needsPresent_ && machine.screen.version() == presentedScreen_ && machine.mouse.version() == presentedMouse_) {
    return;
  }
  const std::vector<std::uint8_t> rgb = renderRgb(machine.screen, &machine.mouse);
  taloShow(rgb.data(), kScreenWidth, kScreenHeight);
  needsPresent_ = false;
  presentedScreen_ = machine.screen.version();
  presentedMouse_ = machine.mouse.version();
}

void BrowserBackend::wait(int waitMs) {
  const std::uint32_t now = clock_.millis();
  // A look without waiting keeps the tab only for a while.
  if (waitMs == 0 && now - lastYield_ < kBusyYieldMs) return;
  taloWait(waitMs);
  lastYield_ = clock_.millis();
}

void BrowserBackend::poll(Machine& machine, int waitMs) {
  if (!input_.pending()) wait(waitMs);
  input_.takeAll(machine.keyboard, machine.mouse);
}

}  // namespace platform::browser
