// A fresh directory for one test, removed with everything in it at the end,
// and small helpers to put files there and read them back.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The directory, ending in "/".
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + name; }

 private:
  std::string path_;
};

void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> readBytes(const std::string& path);
// A file of size bytes that starts with head and takes no disk space for the
// rest (a sparse file): a file of absurd size for a test.
void writeSparseFile(const std::string& path, std::uintmax_t size, const std::vector<std::uint8_t>& head = {});
// The size of the file (8 bytes) and its first and last 4 KiB: what a
// test compares of a sparse file before and after.
std::vector<std::uint8_t> sparseFileBytes(const std::string& path);
// The names in a directory, sorted.
std::vector<std::string> listDirectory(const std::string& path);

}  // namespace testing_support
