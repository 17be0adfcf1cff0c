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

// The SDL window and clock with an input that notes the first poll.
class FirstScreenTimer : public platform::Input {
 public:
  FirstScreenTimer(Clock::time_point start, platform::sdl::SdlBackend& sdl) : start_(start), sdl_(sdl) {}

  void poll(platform::Machine& m, int waitMs) override {
    if (!done_) {
      done_ = true;
      firstScreen_ = Clock::now() - start_;
      m.keyboard.push({0, 0x2D});
    } else {
      sdl_.poll(m, waitMs);
    }
  }
  bool hasMouse() const override { return sdl_.hasMouse(); }
  void disableBreak() override { sdl_.disableBreak(); }

  double firstScreenMs() const { return std::chrono::duration<double, std::milli>(firstScreen_).count(); }

 private:
  Clock::time_point start_;
  platform::sdl::SdlBackend& sdl_;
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
  platform::sdl::SdlBackend sdl("TALOBUCH");
  FirstScreenTimer timer(start, sdl);
  platform::Machine machine(sdl.display(), timer, sdl.clock(), dir);
  shell::runProgram(machine);
  if (!sdl.error().empty()) {
    std::fprintf(stderr, "startup_time: %s\n", sdl.error().c_str());
    return 1;
  }
  std::printf("first complete screen after %.1f ms\n", timer.firstScreenMs());
  return 0;
}
