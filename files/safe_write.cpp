#include "files/safe_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <limits>
#include <random>

#include "files/dos_error.h"
#include "files/fault_injection.h"
#include "files/file_services.h"
#include "files/host_path.h"
#include "files/record_file.h"

namespace files {

namespace {

constexpr std::string_view kTemporaryEnd = ".TMP";

std::string directoryOf(const std::string& hostPath) {
  const std::size_t slash = hostPath.find_last_of('/');
  return slash == std::string::npos ? "./" : hostPath.substr(0, slash + 1);
}

std::string nameOf(const std::string& hostPath) {
  const std::size_t slash = hostPath.find_last_of('/');
  return slash == std::string::npos ? hostPath : hostPath.substr(slash + 1);
}

FileState hostState(const std::string& hostPath) {
  struct stat st;
  return stat(hostPath.c_str(), &st) == 0 ? fileStateOf(st) : FileState{};
}

// "<name>~" and six random letters or digits and ".TMP".
std::string temporaryName(const std::string& hostTarget) {
  static std::mt19937 generator{std::random_device{}() ^ static_cast<unsigned>(getpid())};
  static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string name = hostTarget + "~";
  for (int i = 0; i < 6; ++i) name += kChars[generator() % (sizeof kChars - 1)];
  return name + std::string(kTemporaryEnd);
}

bool isTemporaryOf(std::string_view entry, std::string_view targetName) {
  return entry.size() == targetName.size() + 1 + 6 + kTemporaryEnd.size() && entry.starts_with(targetName) &&
         entry[targetName.size()] == '~' && entry.ends_with(kTemporaryEnd);
}

bool unlinkStep(const std::string& hostPath) {
  return fault::allowStep(fault::Step::Delete) && unlink(hostPath.c_str()) == 0;
}

// Removes what an earlier run left behind while it replaced the file: only
// the holder of the lock writes temporary files of it, so every one found
// now is a leftover.
void removeLeftTemporaries(const std::string& hostTarget) {
  const std::string dir = directoryOf(hostTarget);
  const std::string name = nameOf(hostTarget);
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return;
  std::vector<std::string> left;
  while (const dirent* entry = readdir(d)) {
    if (isTemporaryOf(entry->d_name, name)) left.push_back(dir + entry->d_name);
  }
  closedir(d);
  for (const std::string& path : left) {
    struct stat st;
    if (lstat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) unlinkStep(path);
  }
}

// Makes the renames in the directory durable. A failure here changes
// nothing a caller could act on: the new file is in place.
void syncDirectory(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  if (fault::allowStep(fault::Step::Sync)) fsync(fd);
  ::close(fd);
}

bool renameStep(const std::string& from, const std::string& to) {
  if (!fault::allowStep(fault::Step::Rename) || std::rename(from.c_str(), to.c_str()) != 0) {
    return failWithErrno(errno, FileOp::Rename, to);
  }
  return true;
}

// Writes bytes under a new temporary name beside hostTarget and flushes
// them; its host path, or nothing with no file left behind.
std::optional<std::string> writeTemporary(const std::string& hostTarget, std::span<const std::uint8_t> bytes,
                                          bool& created) {
  created = false;
  RecordFile file(1);
  std::string temporary;
  for (int attempt = 0; attempt < 100 && !created; ++attempt) {
    temporary = temporaryName(hostTarget);
    created = file.createNewHost(temporary);
    if (!created && lastDosError() != 80) return std::nullopt;  // 80: the name exists, take another
  }
  if (!created) return std::nullopt;
  if (file.write(bytes) && file.sync() && file.close()) return temporary;
  const int code = lastDosError();
  file.close();
  unlink(temporary.c_str());
  setLastDosError(code);
  return std::nullopt;
}

// The whole file, when it is no longer than maxBytes (code 8 otherwise).
std::optional<std::vector<std::uint8_t>> readAll(const std::string& path, std::size_t maxBytes, bool& failed) {
  failed = false;
  RecordFile file(1);
  if (!file.openHostRead(path)) {
    failed = true;
    return std::nullopt;
  }
  const long size = file.sizeInBytes();
  if (size >= 0 && !fitsIn(size, maxBytes)) {
    failed = true;
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes(size < 0 ? 0 : static_cast<std::size_t>(size));
  std::size_t n = 0;
  const bool read = file.readSome(bytes, n);
  bytes.resize(n);
  failed = size < 0 || !read;
  return bytes;
}

// The backup as a copy of the current file under a temporary name, renamed
// over the old backup.
bool copyAsBackup(const std::string& hostCurrent, const std::string& hostBackup) {
  bool failed = false;
  const auto bytes = readAll(hostCurrent, std::numeric_limits<std::size_t>::max(), failed);
  if (failed || !bytes) return false;
  bool created = false;
  const auto temporary = writeTemporary(hostBackup, *bytes, created);
  if (!temporary) return false;
  if (renameStep(*temporary, hostBackup)) return true;
  const int code = lastDosError();
  unlink(temporary->c_str());
  return failWith(code);
}

// The backup step: the current file stays where it is and gets the backup
// name as a second link, which then replaces the old backup in one rename.
bool makeBackup(const std::string& hostCurrent, const std::string& hostBackup) {
  removeLeftTemporaries(hostBackup);
  struct stat st, current;
  if (stat(hostBackup.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode) || isReadOnly(st)) return failWith(dos::kAccessDenied);
    // Already the same file (an earlier save ended before its last rename):
    // a rename between two links of one file would change nothing.
    if (stat(hostCurrent.c_str(), &current) == 0 && current.st_dev == st.st_dev && current.st_ino == st.st_ino) {
      return true;
    }
  }
  const std::string link = temporaryName(hostBackup);
  if (!fault::allowStep(fault::Step::Link) || ::link(hostCurrent.c_str(), link.c_str()) != 0) {
    const int error = errno;
    if (noHardLinksHere(error)) return copyAsBackup(hostCurrent, hostBackup);  // then a copy
    return failWithErrno(error, FileOp::Create, link);
  }
  if (renameStep(link, hostBackup)) return true;
  const int code = lastDosError();
  unlink(link.c_str());
  return failWith(code);
}

enum class Put { Done, NotCreated, Failed };

// With the lock held: the new content under a temporary name, the backup
// when asked for, the temporary name renamed over the file, the directory
// flushed.
Put putInPlace(const std::string& hostTarget, std::span<const std::uint8_t> bytes, const std::string& hostBackup,
               const ReplaceOptions& options) {
  struct stat st;
  const bool exists = stat(hostTarget.c_str(), &st) == 0;
  if (exists && (!S_ISREG(st.st_mode) || isReadOnly(st))) {
    failWith(dos::kAccessDenied);
    return Put::Failed;
  }
  bool created = false;
  const auto temporary = writeTemporary(hostTarget, bytes, created);
  if (!temporary) return created ? Put::Failed : Put::NotCreated;
  if (exists) chmod(temporary->c_str(), st.st_mode & 07777);
  if (!hostBackup.empty() && exists) {
    const bool made = makeBackup(hostTarget, hostBackup);
    if (options.backupMade) options.backupMade(made);
  }
  if (!renameStep(*temporary, hostTarget)) {
    const int code = lastDosError();
    unlink(temporary->c_str());
    setLastDosError(code);
    return Put::Failed;
  }
  syncDirectory(directoryOf(hostTarget));
  if (options.written) *options.written = hostState(hostTarget);
  return Put::Done;
}

}  // namespace

std::optional<FileState> fileState(std::string_view path) {
  const auto host = resolveHostPath(path);
  if (!host) return std::nullopt;
  return hostState(*host);
}

std::optional<FileLock> FileLock::acquire(std::string_view path) {
  const auto host = resolveHostPath(path);
  if (!host) return std::nullopt;
  const std::string dir = directoryOf(*host);
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    failWith(errno == ENOENT || errno == ENOTDIR ? dos::kPathNotFound : dosErrorOfErrno(errno, FileOp::Open));
    return std::nullopt;
  }
  int result;
  while ((result = flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
  }
  // A file system without locks still gets its files written, unlocked.
  if (result != 0 && errno != ENOLCK && errno != EOPNOTSUPP) {
    const int error = errno;
    ::close(fd);
    failWith(dosErrorOfErrno(error, FileOp::Open));
    return std::nullopt;
  }
  return FileLock(fd);
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the last descriptor releases the lock
}

ReplaceResult replaceFile(std::string_view path, std::span<const std::uint8_t> bytes, const ReplaceOptions& options) {
  const auto lock = FileLock::acquire(path);
  if (!lock) return ReplaceResult::Failed;
  return replaceFile(*lock, path, bytes, options);
}

ReplaceResult replaceFile(const FileLock&, std::string_view path, std::span<const std::uint8_t> bytes,
                          const ReplaceOptions& options) {
  const auto host = resolveHostPath(path);
  if (!host) return ReplaceResult::Failed;
  std::string hostBackup;
  if (!options.backupPath.empty()) {
    const auto backup = resolveHostPath(options.backupPath);
    if (!backup) return ReplaceResult::Failed;
    hostBackup = *backup;
  }
  removeLeftTemporaries(*host);
  if (options.expected && hostState(*host) != *options.expected) return ReplaceResult::Changed;
  return putInPlace(*host, bytes, hostBackup, options) == Put::Done ? ReplaceResult::Replaced : ReplaceResult::Failed;
}

bool writeFileSafely(std::string_view path, std::span<const std::uint8_t> bytes) {
  return replaceFile(path, bytes) == ReplaceResult::Replaced;
}

bool deleteFileLocked(std::string_view path) {
  const auto lock = FileLock::acquire(path);
  return lock && deleteFile(path);
}

RewriteResult rewriteFile(std::string_view path, std::size_t maxBytes, const FileChange& change) {
  const auto lock = FileLock::acquire(path);
  if (!lock) return RewriteResult::TemporaryNotCreated;
  return rewriteFile(*lock, path, maxBytes, change);
}

RewriteResult rewriteFile(const FileLock& held, std::string_view path, std::size_t maxBytes, const FileChange& change) {
  const auto host = resolveHostPath(path);
  if (!host) return RewriteResult::TemporaryNotCreated;
  removeLeftTemporaries(*host);
  bool failed = false;
  const auto old = readFile(held, path, maxBytes, failed);
  if (failed) return RewriteResult::NotRead;
  const auto content = change(old);
  if (!content) return RewriteResult::Unchanged;
  switch (putInPlace(*host, *content, {}, {})) {
    case Put::Done: return RewriteResult::Written;
    case Put::NotCreated: return RewriteResult::TemporaryNotCreated;
    case Put::Failed: break;
  }
  return RewriteResult::NotWritten;
}

std::optional<std::vector<std::uint8_t>> readFile(const FileLock&, std::string_view path, std::size_t maxBytes,
                                                  bool& failed) {
  failed = false;
  const auto host = resolveHostPath(path);
  if (!host) {
    failed = true;
    return std::nullopt;
  }
  struct stat st;
  if (lstat(host->c_str(), &st) != 0) return std::nullopt;
  return readAll(*host, maxBytes, failed);
}

}  // namespace files
