/*
 * Gives a test its own directory and moves whole files in and out of it as byte vectors. Failed
 * opens, reads and writes in the byte helpers throw, so a test stops there instead of comparing
 * incomplete data. Files too large to hold in memory are made and compared by their size and edges
 * alone.
 */
#include "tests/support/temp_dir.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testing_support {

TempDir::TempDir() {
  // mkdtemp replaces the six X in place, so it needs a writable string, which afterwards holds the
  // real name.
  std::string pattern = (std::filesystem::temp_directory_path() / "talo-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern + "/";
}

TempDir::~TempDir() {
  std::error_code ignored;
  // Read-only files and directories a test left behind go too.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored)) {
    // A directory is visited before it is entered, so adding the owner's rights here lets the walk
    // and the removal get inside.
    std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
  }
  std::filesystem::remove_all(path_, ignored);
}

void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::vector<std::uint8_t> readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeSparseFile(const std::string& path, std::uintmax_t size, const std::vector<std::uint8_t>& head) {
  writeBytes(path, head);
  // Growing the file adds zero bytes without writing them; a size below that of head would cut
  // head off.
  std::filesystem::resize_file(path, size);
}

std::vector<std::uint8_t> sparseFileBytes(const std::string& path) {
  const std::uintmax_t size = std::filesystem::file_size(path);
  std::vector<std::uint8_t> out;
  // Highest byte first: a size of 5000 gives six zero bytes, then 0x13 and 0x88.
  for (int shift = 56; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(size >> shift));
  std::ifstream in(path, std::ios::binary);
  constexpr std::uintmax_t kEdge = 4096;
  // For 5000 bytes the edges start at 0 and 904 and overlap; up to 4096 bytes both passes read the
  // whole file from 0.
  for (const std::uintmax_t at : {std::uintmax_t{0}, size > kEdge ? size - kEdge : 0}) {
    std::vector<char> edge(static_cast<std::size_t>(std::min(kEdge, size)));
    in.seekg(static_cast<std::streamoff>(at));
    in.read(edge.data(), static_cast<std::streamsize>(edge.size()));
    out.insert(out.end(), edge.begin(), edge.end());
  }
  if (!in) throw std::runtime_error("cannot read " + path);
  return out;
}

std::vector<std::string> listDirectory(const std::string& path) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path)) names.push_back(entry.path().filename().string());
  // Directory iteration has no fixed order, so sorting makes the result comparable.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace testing_support
