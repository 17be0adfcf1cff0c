/*
 * Carries out file operations on program paths: each path is resolved to a host path, checked with
 * stat or lstat where needed, and passed to the system call. When resolveHostPath gives no path it
 * has already set the DOS code, so callers simply return. Delete, rename and link steps ask
 * fault::allowStep right before the call; a refused step leaves errno set and so takes the same
 * way out as a failed call.
 */
#include "files/file_services.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "files/fault_injection.h"
#include "files/host_path.h"
#include "platform/printer.h"

namespace files {

namespace {

// A directory that cannot be opened counts as not empty. The entries "." and ".." are skipped
// because an empty directory lists them too.
bool isEmptyDirectory(const std::string& hostPath) {
  DIR* d = opendir(hostPath.c_str());
  if (d == nullptr) return false;
  bool empty = true;
  while (const dirent* entry = readdir(d)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") {
      empty = false;
      break;
    }
  }
  closedir(d);
  return empty;
}

bool isSeparator(char c) { return c == '\\' || c == '/'; }

// The part of a path that makePath never creates: "C:\", "/" or nothing.
std::size_t rootLength(std::string_view path) {
  // "C:\daten\" gives 3, "C:daten\" gives 2, "/tmp/" gives 1 and "daten\" gives 0. This test must
  // come first, since the next one matches "C:\" as well.
  if (path.size() >= 3 && path[1] == ':' && isSeparator(path[2])) return 3;
  if (path.size() >= 2 && path[1] == ':') return 2;
  return !path.empty() && isSeparator(path[0]) ? 1 : 0;
}

// Renames without replacing a file that has come under the new name since
// it was looked at; where the system cannot (the file system, or a browser
// tab, which no other program shares) a plain rename.
int renameKeepingTarget(const std::string& from, const std::string& to) {
#if defined(RENAME_NOREPLACE)
  const int result = renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
  // EINVAL means the file system does not know the flag, and only then does the plain rename
  // follow. Any other error is final: after EEXIST a plain rename would replace the very file to
  // be kept.
  if (result == 0 || errno != EINVAL) return result;
#endif
  return std::rename(from.c_str(), to.c_str());
}

}  // namespace

bool fileExists(std::string_view path, int attributeMask) {
  const auto host = resolveHostPath(path);
  if (!host) return false;
  struct stat st;
  if (stat(host->c_str(), &st) != 0) return failWithErrno(errno, FileOp::Open, *host);
  if (S_ISDIR(st.st_mode) && (attributeMask & kDirectoryAttribute) == 0) return failWith(dos::kFileNotFound);
  return true;
}

bool directoryExists(std::string_view path) {
  const auto host = resolveHostPath(path);
  if (!host) return false;
  struct stat st;
  // A plain file under this name and a failed stat give the same code, path not found.
  if (stat(host->c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return failWith(dos::kPathNotFound);
  if (isEmptyDirectory(*host)) setLastDosError(dos::kNoMoreFiles);
  return true;
}

bool deleteFile(std::string_view path) {
  const auto host = resolveHostPath(path);
  if (!host) return false;
  struct stat st;
  // lstat looks at a symbolic link itself, matching unlink, which removes the link and not its
  // target.
  if (lstat(host->c_str(), &st) != 0) return failWithErrno(errno, FileOp::Delete, *host);
  // The host would delete a read-only file, because unlink depends on the directory's permissions,
  // so the refusal has to be made here.
  if (S_ISDIR(st.st_mode) || isReadOnly(st)) return failWith(dos::kAccessDenied);
  if (!fault::allowStep(fault::Step::Delete) || unlink(host->c_str()) != 0) {
    return failWithErrno(errno, FileOp::Delete, *host);
  }
  return true;
}

bool renameFile(std::string_view oldPath, std::string_view newPath) {
  const auto from = resolveHostPath(oldPath);
  if (!from) return false;
  const auto to = resolveHostPath(newPath);
  if (!to) return false;
  struct stat fromStat, toStat;
  if (lstat(from->c_str(), &fromStat) != 0) return failWithErrno(errno, FileOp::Rename, *from);
  // With lstat even a dangling symbolic link counts as an existing new name.
  if (lstat(to->c_str(), &toStat) == 0) {
    // The new name, ignoring case, is the old one: nothing to do.
    if (fromStat.st_dev == toStat.st_dev && fromStat.st_ino == toStat.st_ino) return true;
    return failWith(dos::kAccessDenied);
  }
  if (!fault::allowStep(fault::Step::Rename)) return failWithErrno(errno, FileOp::Rename, *to);
  // The lstat above refuses a target that is already there; this call covers one that appears in
  // between.
  if (renameKeepingTarget(*from, *to) != 0) return failWithErrno(errno, FileOp::Rename, *to);
  return true;
}

LinkResult linkFile(std::string_view path, std::string_view newPath) {
  const auto from = resolveHostPath(path);
  // The second path is resolved only if the first was, so the code of the first failure is kept.
  const auto to = from ? resolveHostPath(newPath) : std::nullopt;
  if (!to) return LinkResult::Failed;
  struct stat st;
  if (lstat(to->c_str(), &st) == 0) {
    failWith(dos::kAccessDenied);
    return LinkResult::Failed;
  }
  if (!fault::allowStep(fault::Step::Link) || ::link(from->c_str(), to->c_str()) != 0) {
    const int error = errno;
    // Sets no DOS code, so the caller can tell this from a failure and use another way.
    if (noHardLinksHere(error)) return LinkResult::Unsupported;
    failWithErrno(error, FileOp::Rename, *from);
    return LinkResult::Failed;
  }
  return LinkResult::Linked;
}

bool renameReplacing(std::string_view oldPath, std::string_view newPath) {
  const auto from = resolveHostPath(oldPath);
  const auto to = from ? resolveHostPath(newPath) : std::nullopt;
  if (!to) return false;
  if (!fault::allowStep(fault::Step::Rename) || std::rename(from->c_str(), to->c_str()) != 0) {
    return failWithErrno(errno, FileOp::Rename, *from);
  }
  return true;
}

bool removeSecondName(std::string_view path) {
  const auto host = resolveHostPath(path);
  struct stat st;
  // A link count below 2 means this is the file's last name, and removing it would delete the
  // contents.
  if (!host || lstat(host->c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink < 2) return false;
  return fault::allowStep(fault::Step::Delete) && unlink(host->c_str()) == 0;
}

bool sameFile(std::string_view path, std::string_view otherPath) {
  const auto one = resolveHostPath(path);
  const auto other = resolveHostPath(otherPath);
  struct stat a, b;
  // Inode numbers are unique only within one device, so both values must match.
  return one && other && lstat(one->c_str(), &a) == 0 && lstat(other->c_str(), &b) == 0 && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
}

bool makeDirectory(std::string_view path) {
  const auto host = resolveHostPath(path);
  if (!host) return false;
  if (mkdir(host->c_str(), 0777) != 0) return failWithErrno(errno, FileOp::MakeDirectory, *host);
  return true;
}

// For "C:\a\b\" the text starts as "C:\", then "C:\a" and "C:\a\b" are each looked up and made if
// missing. A doubled separator only looks up the same directory again.
bool makePath(std::string_view path) {
  std::string built(path.substr(0, rootLength(path)));
  std::size_t i = built.size();
  while (i < path.size()) {
    while (i < path.size() && !isSeparator(path[i])) built += path[i++];
    // Looked up first because mkdir fails on a name that exists. The added "/" gives
    // directoryExists the trailing separator it expects, while makeDirectory takes the name
    // without one.
    if (!directoryExists(built + '/') && !makeDirectory(built)) return false;
    if (i < path.size()) built += path[i++];
  }
  // Also answers for a path that is only a root, where the loop never runs.
  return directoryExists(path);
}

bool printerReady(platform::Printer& printer) { return printer.ready(); }

}  // namespace files
