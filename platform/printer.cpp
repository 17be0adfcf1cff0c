#include "platform/printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/fd_write.h"

namespace platform {

namespace {

// Opened without waiting and never through a link: a pipe in the spool's
// place that nobody reads is a printer that is not ready, not a program that
// hangs, and a planted link makes no job land in another file.
int openSpool(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0644);
}

}  // namespace

Printer::~Printer() { close(); }

void Printer::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

SpoolerSettings Printer::spoolerSettings() const {
  SpoolerSettings settings =
      spoolerSettingsPath_.empty() ? SpoolerSettings{} : readSpoolerSettings(spoolerSettingsPath_);
  settings.timeout = jobTimeout_;
  return settings;
}

bool Printer::writeInTime(std::string_view bytes) {
  BrokenPipeIgnored ignored;  // the spool may be a pipe
  return writeAllBefore(fd_, bytes, std::chrono::steady_clock::now() + jobTimeout_);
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
  if (writeInTime(bytes)) return true;
  close();
  return false;
}

bool Printer::appendJob(std::string_view bytes, off_t& start) {
  if (fd_ < 0) {
    fd_ = openSpool(path_);
    if (fd_ < 0) return false;
  }
  start = ::lseek(fd_, 0, SEEK_END);
  return writeInTime(bytes);
}

bool Printer::printJob(std::string_view bytes) {
  const SpoolerSettings spooler = spoolerSettings();
  const bool toFile = !spooler.enabled || spooler.keepSpoolFile;
  close();
  off_t start = -1;
  if ((!toFile || appendJob(bytes, start)) &&
      (!spooler.enabled || sendToSpooler(spooler, jobName_, spoolerText(bytes)))) {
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
