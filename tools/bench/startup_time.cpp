// Start-up benchmark (run by hand under a display, not a test): TALOBUCH on
// the SDL window from the start of main to the first complete screen shown.
// The first poll for input comes right after the first screen has been
// presented; the timer then types Alt-X so that the program ends. The time
// counts from the start of the process: the timer starts itself anew and
// reads the clock just before, so that loading the program and its
// libraries counts and the caller's own way of starting a process (a
// script's takes a millisecond or two) does not. With --since, the time
// counts from NS on the monotonic clock instead.
//
//   startup_time PROGRAM_DIR [--since NS]     (the directory holding TALOBUCH.ICN)
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "files/program_places.h"
#include "launcher/launcher.h"
#include "platform/machine.h"
#include "shell/entry.h"

namespace {

using Clock = std::chrono::steady_clock;

// The window's input, noting the first poll.
class FirstScreenTimer : public platform::Input {
 public:
  FirstScreenTimer(Clock::time_point start, platform::Input& window) : start_(start), window_(window) {}

  void poll(platform::Machine& m, int waitMs) override {
    if (!done_) {
      done_ = true;
      firstScreen_ = Clock::now() - start_;
      m.keyboard.push({0, 0x2D});
    } else {
      window_.poll(m, waitMs);
    }
  }
  bool hasMouse() const override { return window_.hasMouse(); }
  void disableBreak() override { window_.disableBreak(); }

  double firstScreenMs() const { return std::chrono::duration<double, std::milli>(firstScreen_).count(); }

 private:
  Clock::time_point start_;
  platform::Input& window_;
  bool done_ = false;
  Clock::duration firstScreen_{};
};

// This program again with --since now; its exit status.
int runTimed(char* dir) {
  std::string since =
      std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count());
  std::string self = "/proc/self/exe", option = "--since";
  char* args[] = {self.data(), dir, option.data(), since.data(), nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, self.c_str(), nullptr, nullptr, args, environ) != 0) {
    std::perror("startup_time");
    return 1;
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return 1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2) return runTimed(argv[1]);
  if (argc != 4 || std::strcmp(argv[2], "--since") != 0) {
    std::fprintf(stderr, "usage: startup_time PROGRAM_DIR [--since NS]\n");
    return 2;
  }
  const Clock::time_point start(std::chrono::nanoseconds(std::strtoll(argv[3], nullptr, 10)));
  std::string dir = argv[1];
  if (dir.back() != '/') dir.push_back('/');
  const auto window = launcher::makeBackend(launcher::Host::Window, shell::kTalobuchEntry);
  FirstScreenTimer timer(start, window->input());
  const platform::ProgramPlaces places = files::findProgramPlaces(dir);
  files::makeUserDirectories(places);
  platform::Machine machine(window->display(), timer, window->clock(), places);
  launcher::run(shell::kTalobuchEntry, machine);
  if (const std::string& error = window->display().error(); !error.empty()) {
    std::fprintf(stderr, "startup_time: %s\n", error.c_str());
    return 1;
  }
  std::printf("first complete screen after %.1f ms\n", timer.firstScreenMs());
  return 0;
}
