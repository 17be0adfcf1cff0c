// Start-up benchmark (run by hand under a display, not a test): TALOBUCH on
// the SDL window from the start of main to the first complete screen shown.
// The first poll for input comes right after the first screen has been
// presented; the timer then types Alt-X so that the program ends.
//
//   startup_time PROGRAM_DIR     (the directory holding TALOBUCH.ICN)
#include <chrono>
#include <cstdio>
#include <string>

#include "platform/machine.h"
#include "platform/sdl/sdl_backend.h"
#include "shell/talobuch.h"

namespace {

using Clock = std::chrono::steady_clock;

class FirstScreenTimer : public platform::Backend {
 public:
  explicit FirstScreenTimer(Clock::time_point start) : start_(start), sdl_("TALOBUCH") {}

  bool openGraphics(platform::Machine& m) override { return sdl_.openGraphics(m); }
  void closeGraphics() override { sdl_.closeGraphics(); }
  const std::string& error() const override { return sdl_.error(); }
  void pump(platform::Machine& m, int waitMs) override {
    sdl_.pump(m, 0);  // shows the screen
    if (!done_) {
      done_ = true;
      firstScreen_ = Clock::now() - start_;
      m.keyboard.push({0, 0x2D});
    } else {
      sdl_.pump(m, waitMs);
    }
  }
  void delay(platform::Machine& m, std::uint32_t ms) override { sdl_.delay(m, ms); }
  std::uint32_t millis() override { return sdl_.millis(); }
  platform::Date today() override { return sdl_.today(); }
  bool hasMouse() const override { return sdl_.hasMouse(); }
  void disableBreak() override { sdl_.disableBreak(); }

  double firstScreenMs() const { return std::chrono::duration<double, std::milli>(firstScreen_).count(); }

 private:
  Clock::time_point start_;
  platform::sdl::SdlBackend sdl_;
  bool done_ = false;
  Clock::duration firstScreen_{};
};

}  // namespace

int main(int argc, char** argv) {
  const auto start = Clock::now();
  if (argc != 2) {
    std::fprintf(stderr, "usage: startup_time PROGRAM_DIR\n");
    return 2;
  }
  std::string dir = argv[1];
  if (dir.back() != '/') dir.push_back('/');
  FirstScreenTimer timer(start);
  platform::Machine machine(timer, dir);
  shell::runProgram(machine);
  if (!timer.error().empty()) {
    std::fprintf(stderr, "startup_time: %s\n", timer.error().c_str());
    return 1;
  }
  std::printf("first complete screen after %.1f ms\n", timer.firstScreenMs());
  return 0;
}
