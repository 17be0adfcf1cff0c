// The printer port LPT1: raw bytes appended to the spool file LPT1.TXT in the
// spool directory. The port is ready when the spool can be written. When
// the spooler settings beside it switch the system's print spooler on (see
// print_spooler.h), every print job goes to the spooler as well, or only to
// it; the settings are read afresh for every job.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>

#include "platform/print_spooler.h"

namespace platform {

class Printer {
 public:
  explicit Printer(std::string spoolPath, std::string spoolerSettingsPath = {})
      : path_(std::move(spoolPath)), spoolerSettingsPath_(std::move(spoolerSettingsPath)) {}
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // Opens the spool afresh for appending, so that a spool that has become
  // unwritable since the last job is noticed; with the spooler on, its
  // command must be there too.
  bool ready();
  // Appends the bytes unchanged; false when they could not all be written,
  // and then the port is not ready until the spool can be opened again.
  bool write(std::string_view bytes);
  // One whole print job: all of its bytes reach the spool, or none do (a job
  // that fails half-way is cut off the spool again) and the result is false.
  // With the spooler on, the job goes to it converted to UTF-8; a spooler
  // that refuses it fails the job, which is then cut off the spool too.
  bool printJob(std::string_view bytes);
  // The name of the jobs in the spooler's queue: the program's name.
  void setJobName(std::string name) { jobName_ = std::move(name); }
  // How long the spool and the spooler may take to take a job (30 s); one
  // not taken by then fails as on a printer that is not ready.
  void setJobTimeout(std::chrono::milliseconds timeout) { jobTimeout_ = timeout; }

 private:
  void close();
  SpoolerSettings spoolerSettings() const;
  bool appendJob(std::string_view bytes, off_t& start);
  // Writes to the open spool within the job timeout.
  bool writeInTime(std::string_view bytes);

  std::string path_;
  std::string spoolerSettingsPath_;
  std::string jobName_ = "TALOBUCH";
  std::chrono::milliseconds jobTimeout_ = SpoolerSettings{}.timeout;
  int fd_ = -1;
};

}  // namespace platform
