#include "platform/print_spooler.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/fd_write.h"

extern char** environ;

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

std::string trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return std::string(s.substr(first, last - first + 1));
}

std::string lowered(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// ein / aus; other words leave the value as it was.
void setSwitch(bool& value, const std::string& word) {
  const std::string w = lowered(word);
  if (w == "ein" || w == "ja" || w == "on" || w == "1") value = true;
  if (w == "aus" || w == "nein" || w == "off" || w == "0") value = false;
}

bool isExecutableFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

int millisecondsUntil(Clock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return static_cast<int>(std::clamp<long long>(left, 0, 1000));
}

// Writes every byte to the pipe unless the reader stops reading, goes away
// or the deadline passes first.
bool writeUntil(int fd, std::string_view bytes, Clock::time_point deadline) {
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n == 0 || errno != EAGAIN) return false;
    if (Clock::now() >= deadline) return false;
    pollfd waiting{fd, POLLOUT, 0};
    ::poll(&waiting, 1, millisecondsUntil(deadline));
  }
  return true;
}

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

SpoolerSettings readSpoolerSettings(const std::string& path) {
  SpoolerSettings settings;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    line = line.substr(0, line.find('#'));
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = lowered(trimmed(std::string_view(line).substr(0, equals)));
    const std::string value = trimmed(std::string_view(line).substr(equals + 1));
    if (key == "druckdienst") setSwitch(settings.enabled, value);
    if (key == "spooldatei") setSwitch(settings.keepSpoolFile, value);
    if (key == "drucker") settings.printer = value;
    if (key == "befehl" && !value.empty()) settings.command = value;
  }
  return settings;
}

bool spoolerAvailable(const SpoolerSettings& settings) {
  const std::string& command = settings.command;
  if (command.find('/') != std::string::npos) return isExecutableFile(command);
  const char* path = std::getenv("PATH");
  std::string_view dirs = path != nullptr ? path : "/usr/bin:/bin";
  while (true) {
    const auto colon = dirs.find(':');
    const std::string dir(dirs.substr(0, colon));
    if (isExecutableFile((dir.empty() ? "." : dir) + "/" + command)) return true;
    if (colon == std::string_view::npos) return false;
    dirs.remove_prefix(colon + 1);
  }
}

bool sendToSpooler(const SpoolerSettings& settings, std::string_view title, std::string_view text) {
  std::vector<std::string> arguments = {settings.command, "-s"};
  if (!settings.printer.empty()) arguments.insert(arguments.end(), {"-d", settings.printer});
  arguments.insert(arguments.end(), {"-t", std::string(title)});
  std::vector<char*> argv;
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
    written = writeUntil(pipeFds[1], text, deadline);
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
