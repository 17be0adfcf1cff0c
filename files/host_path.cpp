#include "files/host_path.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/cp437.h"
#include "platform/cp437_case.h"

namespace files {

namespace {

// Upper case of a code page 437 byte for comparing names: the letters a-z
// and the accented letters that have a capital in the code page.
unsigned char foldName(unsigned char c) {
  return static_cast<unsigned char>(cp437::upperCase(static_cast<char>(c), cp437::kAccentedPairs));
}

std::string foldedName(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) c = static_cast<char>(foldName(static_cast<unsigned char>(c)));
  return folded;
}

// Calls each with the host name and the folded code page 437 name of every
// entry of directory dir that a program can name; false when dir cannot be
// read.
template <class Each>
bool forEachEntry(const std::string& dir, Each each) {
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (d == nullptr) return false;
  while (const dirent* entry = readdir(d)) {
    const std::string name = entry->d_name;
    if (const auto text = cp437::fromUtf8Exactly(name)) each(name, foldedName(*text));
  }
  closedir(d);
  return true;
}

bool nameExists(const std::string& hostPath) {
  struct stat st;
  return lstat(hostPath.c_str(), &st) == 0;
}

// The entry of directory dir whose name equals name ignoring case; the
// first in byte order when there are several.
std::optional<std::string> findIgnoringCase(const std::string& dir, const std::string& name) {
  // Names with characters outside code page 437 match only as written.
  const std::optional<std::string> text = cp437::fromUtf8Exactly(name);
  if (!text) return std::nullopt;
  const std::string wanted = foldedName(*text);
  std::optional<std::string> found;
  forEachEntry(dir, [&](const std::string& entryName, const std::string& folded) {
    if (folded == wanted && (!found || entryName < *found)) found = entryName;
  });
  return found;
}

std::string matchCase(const std::string& hostPath) {
  if (nameExists(hostPath)) return hostPath;
  std::string built = hostPath.starts_with('/') ? "/" : "";
  bool matching = true;
  std::size_t start = built.size();
  while (start < hostPath.size()) {
    std::size_t end = hostPath.find('/', start);
    if (end == std::string::npos) end = hostPath.size();
    const std::string component = hostPath.substr(start, end - start);
    if (!component.empty()) {
      std::string next = built + component;
      if (matching && !nameExists(next)) {
        const auto match = findIgnoringCase(built, component);
        if (match) {
          next = built + *match;
        } else {
          matching = false;
        }
      }
      built = next;
    }
    if (end < hostPath.size()) built += '/';
    start = end + 1;
  }
  return built;
}

// The characters of a UTF-8 path: every byte but the continuation bytes.
std::size_t characterCount(std::string_view path) {
  return static_cast<std::size_t>(
      std::count_if(path.begin(), path.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The path begins with a drive letter and a colon.
bool hasDriveLetter(std::string_view path) {
  return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
}

}  // namespace

DirectoryNames::DirectoryNames(std::string_view dirPath) {
  const auto host = resolveHostPath(dirPath);
  if (!host) return;
  hostDirectory_ = *host;
  if (!hostDirectory_.ends_with('/')) hostDirectory_ += '/';
  forEachEntry(hostDirectory_, [&](const std::string& entryName, const std::string& folded) {
    names_.insert(entryName);
    const auto [it, added] = byFoldedName_.emplace(folded, entryName);
    if (!added && entryName < it->second) it->second = entryName;
  });
}

std::optional<std::string> DirectoryNames::find(std::string_view name) const {
  const std::string host(name);
  if (names_.contains(host)) return hostDirectory_ + host;
  const std::optional<std::string> text = cp437::fromUtf8Exactly(name);
  if (!text) return std::nullopt;
  const auto it = byFoldedName_.find(foldedName(*text));
  if (it == byFoldedName_.end()) return std::nullopt;
  return hostDirectory_ + it->second;
}

bool isReadOnly(const struct stat& st) { return (st.st_mode & 0222) == 0; }

bool noHardLinksHere(int errnoValue) {
  return errnoValue == EPERM || errnoValue == EXDEV || errnoValue == EMLINK || errnoValue == ENOSYS ||
         errnoValue == EOPNOTSUPP || errnoValue == ENOTSUP;
}

bool failWith(int code) {
  setLastDosError(code);
  return false;
}

std::optional<std::string> resolveHostPath(std::string_view path) {
  if (characterCount(path) > kMaxPathLength || path.find('\0') != std::string_view::npos) {
    failWith(dos::kPathNotFound);
    return std::nullopt;
  }
  std::string home;  // a host path already, in UTF-8
  if (hasDriveLetter(path)) {
    const char* value = std::getenv("HOME");
    if (std::toupper(static_cast<unsigned char>(path[0])) != 'C' || value == nullptr || *value == '\0') {
      failWith(dos::kUnknownDrive);
      return std::nullopt;
    }
    home = value;
    path.remove_prefix(2);
    if (!path.starts_with('\\') && !path.starts_with('/')) home += '/';
  }
  std::string rest;
  for (const char c : path) rest += c == '\\' ? '/' : c;
  return matchCase(home + rest);
}

std::string withDirectorySeparator(std::string path) {
  if (path.ends_with('\\') || path.ends_with('/')) return path;
  const bool dosForm = hasDriveLetter(path) || path.find('\\') != std::string::npos;
  path.push_back(dosForm ? '\\' : '/');
  return path;
}

bool failWithErrno(int errnoValue, FileOp op, const std::string& hostPath) {
  int code = dosErrorOfErrno(errnoValue, op);
  if (code == dos::kFileNotFound) {
    std::string dir = hostPath;
    while (dir.size() > 1 && dir.ends_with('/')) dir.pop_back();
    const std::size_t slash = dir.find_last_of('/');
    dir = slash == std::string::npos ? "." : dir.substr(0, slash + 1);
    struct stat st;
    if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) code = dos::kPathNotFound;
  }
  return failWith(code);
}

}  // namespace files
