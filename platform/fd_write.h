// Writing a whole buffer to a file descriptor, to a reader that may go
// away, and to one that may never read.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <string_view>

namespace platform {

// Writes every byte, going on after interruptions, until a write fails;
// the number of bytes written.
inline std::size_t writeUntilFailure(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

// Writes every byte, going on after interruptions; false on a failure.
inline bool writeAll(int fd, std::string_view bytes) { return writeUntilFailure(fd, bytes) == bytes.size(); }

// Writes every byte unless a write fails, the reader stops reading or goes
// away, or the deadline passes first: the descriptor is switched to writes
// that do not wait, and the writer waits for room at most until then.
inline bool writeAllBefore(int fd, std::string_view bytes, std::chrono::steady_clock::time_point deadline) {
  using SteadyClock = std::chrono::steady_clock;
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n == 0 || errno != EAGAIN) return false;
    const SteadyClock::time_point now = SteadyClock::now();
    if (now >= deadline) return false;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count();
    pollfd waiting{fd, POLLOUT, 0};
    ::poll(&waiting, 1, static_cast<int>(std::min<long long>(left, 1000)));
  }
  return true;
}

// SIGPIPE ignored while it lives: a pipe whose reader stops reading makes
// the write fail instead of ending the program.
class BrokenPipeIgnored {
 public:
  BrokenPipeIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, &previous_);
  }
  ~BrokenPipeIgnored() { ::sigaction(SIGPIPE, &previous_, nullptr); }
  BrokenPipeIgnored(const BrokenPipeIgnored&) = delete;
  BrokenPipeIgnored& operator=(const BrokenPipeIgnored&) = delete;

 private:
  struct sigaction previous_ {};
};

}  // namespace platform
