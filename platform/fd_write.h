// Writing a whole buffer to a file descriptor, and writing to a reader that
// may go away.
#pragma once

#include <unistd.h>

#include <cerrno>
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
