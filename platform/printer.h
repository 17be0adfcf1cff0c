// The printer port LPT1: raw bytes appended to the spool file LPT1.TXT in the
// program directory. The port is ready when the spool can be written.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class Printer {
 public:
  explicit Printer(std::string spoolPath) : path_(std::move(spoolPath)) {}
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // Opens the spool afresh for appending, so that a spool that has become
  // unwritable since the last job is noticed.
  bool ready();
  // Appends the bytes unchanged; false when they could not all be written,
  // and then the port is not ready until the spool can be opened again.
  bool write(std::string_view bytes);
  // One whole print job: all of its bytes reach the spool, or none do (a job
  // that fails half-way is cut off the spool again) and the result is false.
  bool printJob(std::string_view bytes);
  const std::string& spoolPath() const { return path_; }

 private:
  void close();

  std::string path_;
  int fd_ = -1;
};

}  // namespace platform
