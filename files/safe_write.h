// Replacing a whole file so that a crash, a full disk or a second program
// in the middle never loses the previous file. Every program of the system
// takes the same advisory lock (flock on the directory that holds the file)
// for a read-modify-write or a replacement, so no update is lost between
// them. The new content is written completely under a new, exclusively
// created temporary name beside the file ("KONTO.LST~K3J9QZ.TMP": never
// through an existing name or link), flushed to the disk, and then renamed
// over the file, and the directory is flushed too. A temporary file left
// behind by a crash is removed by the next replacement of the same file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_state.h"

namespace files {

// The state of the file at path; nothing when the path is unusable (code kept).
std::optional<FileState> fileState(std::string_view path);

// The advisory lock of the directory that holds a file, held while the
// object lives. Readers need none: they always see a whole old or a whole
// new file.
class FileLock {
 public:
  // Waits for the lock; nothing (code kept) when the directory cannot be
  // opened (code 3 when it does not exist).
  static std::optional<FileLock> acquire(std::string_view path);
  FileLock(FileLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FileLock& operator=(FileLock&&) = delete;
  ~FileLock();

 private:
  explicit FileLock(int fd) : fd_(fd) {}
  int fd_;
};

struct ReplaceOptions {
  // When set, the file must still be in this state; otherwise nothing is
  // written and the result is Changed.
  const FileState* expected = nullptr;
  // When not empty, the file there now becomes this backup (replacing an
  // older one) before the new content takes its place. backupMade hears
  // whether that worked (false: code kept); the replacement goes on anyway.
  std::string_view backupPath;
  std::function<void(bool made)> backupMade;
  // Receives the state of the new file.
  FileState* written = nullptr;
};

enum class ReplaceResult { Replaced, Changed, Failed };

// Makes bytes the content of path, under the lock. On failure (DOS code
// kept for dosErrorText) the old file is as it was and no temporary file
// stays behind. A read-only file or a directory is refused (code 5).
ReplaceResult replaceFile(std::string_view path, std::span<const std::uint8_t> bytes,
                          const ReplaceOptions& options = {});
// The same for a caller that holds the lock of the file's directory, so
// that it can change several files of it with nobody in between.
ReplaceResult replaceFile(const FileLock& held, std::string_view path, std::span<const std::uint8_t> bytes,
                          const ReplaceOptions& options = {});
bool writeFileSafely(std::string_view path, std::span<const std::uint8_t> bytes);

// Deletes the file under the lock, so that no other program's replacement
// or exchange of it is half done at that moment; false with the DOS code.
bool deleteFileLocked(std::string_view path);

enum class RewriteResult {
  Written,              // change gave new content and it is in place
  Unchanged,            // change gave nothing: the file is as it was
  NotRead,              // the file exists but could not be read (code kept)
  TemporaryNotCreated,  // the lock or the temporary file could not be had (code kept)
  NotWritten,           // the new content could not be put in place (code kept)
};

// A read-modify-write of path under the lock: change gets the content (or
// nothing when there is no file) and returns the new content, or nothing
// to leave the file alone. A file longer than maxBytes is not read: NotRead
// with code 8.
using FileChange =
    std::function<std::optional<std::vector<std::uint8_t>>(const std::optional<std::vector<std::uint8_t>>&)>;
RewriteResult rewriteFile(std::string_view path, std::size_t maxBytes, const FileChange& change);
// The same with the lock of the file's directory held by the caller.
RewriteResult rewriteFile(const FileLock& held, std::string_view path, std::size_t maxBytes, const FileChange& change);

// The content of path read with the lock held: nothing when there is no
// file; failed (code kept) when it exists but cannot be read, or is longer
// than maxBytes (code 8).
std::optional<std::vector<std::uint8_t>> readFile(const FileLock& held, std::string_view path, std::size_t maxBytes,
                                                  bool& failed);

}  // namespace files
