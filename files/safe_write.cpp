#include "files/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "files/file_services.h"
#include "files/host_path.h"
#include "files/record_file.h"

namespace files {

namespace {

// The temporary name beside path: the directory part (or the drive) of path
// followed by "~<process id>.TMP".
std::string temporaryPathBeside(std::string_view path) {
  std::size_t end = path.find_last_of("\\/");
  if (end != std::string_view::npos) {
    ++end;
  } else {
    end = path.size() >= 2 && path[1] == ':' ? 2 : 0;
  }
  return std::string(path.substr(0, end)) + "~" + std::to_string(getpid()) + ".TMP";
}

// Makes the rename itself durable; a failure here changes nothing that a
// caller could act on, so it is not reported.
void syncDirectoryOf(const std::string& hostPath) {
  const std::size_t slash = hostPath.find_last_of('/');
  const std::string dir = slash == std::string::npos ? "." : hostPath.substr(0, slash + 1);
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  ::close(fd);
}

}  // namespace

bool replaceFileWith(std::string_view temporaryPath, std::string_view targetPath) {
  const auto from = resolveHostPath(temporaryPath);
  if (!from) return false;
  const auto to = resolveHostPath(targetPath);
  if (!to) return false;
  struct stat st;
  if (stat(to->c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode) || isReadOnly(st)) return failWith(dos::kAccessDenied);
    chmod(from->c_str(), st.st_mode & 07777);
  }
  if (std::rename(from->c_str(), to->c_str()) != 0) return failWithErrno(errno, FileOp::Rename, *to);
  syncDirectoryOf(*to);
  return true;
}

std::optional<std::string> writeTemporaryBeside(std::string_view path, std::span<const std::uint8_t> bytes) {
  const std::string temporary = temporaryPathBeside(path);
  RecordFile file(1);
  if (!file.create(temporary)) return std::nullopt;
  if (file.write(bytes) && file.sync() && file.close()) return temporary;
  const std::string temporaryHost = file.hostPath();
  file.close();
  unlink(temporaryHost.c_str());
  return std::nullopt;
}

bool writeFileSafely(std::string_view path, std::span<const std::uint8_t> bytes) {
  const auto temporary = writeTemporaryBeside(path, bytes);
  if (!temporary) return false;
  if (replaceFileWith(*temporary, path)) return true;
  const int code = lastDosError();
  deleteFile(*temporary);
  setLastDosError(code);
  return false;
}

}  // namespace files
