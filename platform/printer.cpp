#include "platform/printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/cp437.h"
#include "platform/fd_write.h"

namespace platform {

namespace {

// Opened without waiting: a pipe in the spool's place that nobody reads is
// a printer that is not ready, not a program that hangs. The writes wait as
// usual.
int openSpool(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd >= 0) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

}  // namespace

Printer::~Printer() { close(); }

void Printer::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

SpoolerSettings Printer::spoolerSettings() const {
  return spoolerSettingsPath_.empty() ? SpoolerSettings{} : readSpoolerSettings(spoolerSettingsPath_);
}

bool Printer::ready() {
  const SpoolerSettings spooler = spoolerSettings();
  if (spooler.enabled && !spoolerAvailable(spooler)) return false;
  if (spooler.enabled && !spooler.keepSpoolFile) return true;
  close();
  fd_ = openSpool(path_);
  return fd_ >= 0;
}

bool Printer::write(std::string_view bytes) {
  if (fd_ < 0 && !ready()) return false;
  if (writeAll(fd_, bytes)) return true;
  close();
  return false;
}

bool Printer::appendJob(std::string_view bytes, off_t& start) {
  if (fd_ < 0) {
    fd_ = openSpool(path_);
    if (fd_ < 0) return false;
  }
  start = ::lseek(fd_, 0, SEEK_END);
  BrokenPipeIgnored ignored;  // the spool may be a pipe
  return writeAll(fd_, bytes);
}

bool Printer::printJob(std::string_view bytes) {
  const SpoolerSettings spooler = spoolerSettings();
  const bool toFile = !spooler.enabled || spooler.keepSpoolFile;
  close();
  off_t start = -1;
  if ((!toFile || appendJob(bytes, start)) &&
      (!spooler.enabled || sendToSpooler(spooler, jobName_, cp437::toUtf8(bytes)))) {
    return true;
  }
  // The partial or refused job is cut off again; a spool that is a device
  // cannot be cut, and the job is reported as failed either way.
  if (fd_ >= 0 && start >= 0 && ::ftruncate(fd_, start) != 0) {
  }
  close();
  return false;
}

}  // namespace platform
