// Print jobs handed to the spooler command as a process of its own.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <vector>

#include "platform/fd_write.h"
#include "platform/print_spooler.h"

extern char** environ;

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// The wait status of the child once it has ended, or nothing when it has
// not ended by the deadline.
std::optional<int> exitStatusUntil(pid_t child, Clock::time_point deadline) {
  while (true) {
    int status = 0;
    const pid_t ended = ::waitpid(child, &status, WNOHANG);
    if (ended == child) return status;
    if (ended < 0 && errno != EINTR) return std::nullopt;
    if (Clock::now() >= deadline) return std::nullopt;
    ::usleep(5000);
  }
}

}  // namespace

bool sendToSpooler(const SpoolerSettings& settings, std::string_view title, std::string_view text) {
  std::vector<std::string> arguments = {settings.command, "-s"};
  if (!settings.printer.empty()) arguments.insert(arguments.end(), {"-d", settings.printer});
  arguments.insert(arguments.end(), {"-t", std::string(title)});
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);

  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  // A process group of its own, so that a spooler that hangs can be ended
  // with whatever it started.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  pid_t child = -1;
  const int spawned = ::posix_spawnp(&child, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[0]);
  if (spawned != 0) {
    ::close(pipeFds[1]);
    return false;
  }
  const Clock::time_point deadline = Clock::now() + settings.timeout;
  bool written;
  {
    BrokenPipeIgnored ignored;
    written = writeAllBefore(pipeFds[1], text, deadline);
    ::close(pipeFds[1]);
  }
  const std::optional<int> status = exitStatusUntil(child, deadline);
  if (!status) {
    ::kill(-child, SIGKILL);
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    return false;
  }
  return written && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
}

}  // namespace platform
