/*
 * Holds one temporary directory in a function-local static and rewrites a file in it for each
 * input, aborting when the directory cannot be made or the file cannot be opened or written.
 */
#include "tests/fuzz/fuzz_input.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace fuzzing {

namespace {

struct Directory {
  Directory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "talo-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path = pattern + "/";
  }
  ~Directory() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::string path;
};

}  // namespace

const std::string& inputDirectory() {
  static const Directory directory;
  return directory.path;
}

std::string writeInput(std::string_view name, std::span<const std::uint8_t> bytes) {
  const std::string path = inputDirectory() + std::string(name);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) std::abort();
  std::size_t done = 0;
  while (done < bytes.size()) {
    // write may take fewer bytes than asked, so each round goes on from done; an empty input skips
    // the loop and leaves an empty file.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) std::abort();
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return path;
}

}  // namespace fuzzing
