// Paths as the programs hold them turned into paths of the host. A program
// path holds the host's bytes (UTF-8 here) as they are, so a folder whose
// name has characters outside code page 437 stays that folder; it may be in
// the DOS form, with a drive and "\" between directories. Texts of code
// page 437 (a data directory of TALOBUCH.CFG, a typed path, the name of an
// account file) become part of a program path through cp437::toUtf8, and a
// program path is shown or stored in a DOS record through the conversions
// of platform/cp437.h.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "files/dos_error.h"

namespace files {

// The longest path DOS takes.
inline constexpr std::size_t kMaxPathLength = 255;

// The host path of a program path:
// - "C:" is the user's home directory ($HOME), other drives are unknown
//   (code 15), "\" is "/";
// - when a name does not exist as written, every component is looked up
//   case-insensitively, as DOS did; what does not exist keeps its spelling.
// Paths longer than 255 characters or holding a 0 byte fail with code 3.
// On failure the code is set and nothing is returned.
std::optional<std::string> resolveHostPath(std::string_view path);

// The names in one directory, read once, to look up many names in it as
// resolveHostPath finds them: as written, or else ignoring case.
class DirectoryNames {
 public:
  // dirPath: a program path ending in a separator. A directory that cannot
  // be read holds no names.
  explicit DirectoryNames(std::string_view dirPath);
  // The host path of the entry called name (in a program path's form), if
  // there is one.
  std::optional<std::string> find(std::string_view name) const;

 private:
  std::string hostDirectory_;  // ending in "/"
  std::unordered_set<std::string> names_;
  std::unordered_map<std::string, std::string> byFoldedName_;  // the first name in byte order
};

// The directory path with a separator at its end: "\" for a path in the
// DOS form and "/" for a host path. The DOS form begins with a drive letter
// and a colon ("C:", "C:\KONTO") or holds a backslash; every other path is a
// host path. A path that already ends in "\" or "/" is returned as it is.
std::string withDirectorySeparator(std::string path);

// Sets the DOS code of a failed host call on hostPath and returns false. A
// missing file whose directory is missing too is code 3, not 2.
bool failWithErrno(int errnoValue, FileOp op, const std::string& hostPath);

// The DOS read-only attribute: a file nobody may write.
bool isReadOnly(const struct stat& st);

// The host error of a link on a file system without hard links (a FAT stick).
bool noHardLinksHere(int errnoValue);

// Sets a DOS code and returns false.
bool failWith(int code);

}  // namespace files
