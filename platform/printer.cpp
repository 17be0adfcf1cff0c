#include "platform/printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

Printer::~Printer() { close(); }

void Printer::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool Printer::ready() {
  close();
  fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  return fd_ >= 0;
}

bool Printer::write(std::string_view bytes) {
  if (fd_ < 0 && !ready()) return false;
  if (writeAll(fd_, bytes)) return true;
  close();
  return false;
}

bool Printer::printJob(std::string_view bytes) {
  if (!ready()) return false;
  const off_t start = ::lseek(fd_, 0, SEEK_END);
  if (writeAll(fd_, bytes)) return true;
  // The partial job is cut off again; a spool that is a device cannot be
  // cut, and the job is reported as failed either way.
  if (start >= 0 && ::ftruncate(fd_, start) != 0) {
  }
  close();
  return false;
}

}  // namespace platform
