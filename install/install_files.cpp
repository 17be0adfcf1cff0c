#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "files/dos_error.h"
#include "files/file_services.h"
#include "files/host_path.h"
#include "install/installer.h"
#include "install/text_fields.h"
#include "platform/cp437.h"
#include "platform/fd_write.h"

namespace install {

namespace {

constexpr std::size_t kChunk = 8192;
constexpr int kFieldWidth = 35;
constexpr std::string_view kAskPath = "PFAD EINGEBEN oder [ESC]";

// Whole: the source directory of this machine may well be longer than a DOS
// path, and a cut path would name another file; the file services refuse a
// path too long for them with their own code.
std::string filePath(std::string_view directory, std::string_view name) {
  return std::string(directory) + std::string(name);
}

bool hasDriveLetter(std::string_view path) {
  return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

// A drive path needs its drive, a host path its root ("/" or "\\"); a path
// of neither form names no place.
bool rootExists(std::string_view path) {
  if (hasDriveLetter(path)) return files::directoryExists(std::string(path.substr(0, 2)) + "\\");
  return (path.starts_with('/') || path.starts_with('\\')) && files::directoryExists("/");
}

// The two directories are one, however they are written.
bool sameDirectory(std::string_view a, std::string_view b) {
  if (a == b) return true;
  const auto hostA = files::resolveHostPath(a), hostB = files::resolveHostPath(b);
  struct stat sa, sb;
  return hostA && hostB && stat(hostA->c_str(), &sa) == 0 && stat(hostB->c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// The name a copy is written under before it takes the target's name.
std::string temporaryName(pid_t pid) { return "~" + std::to_string(pid) + ".TMP"; }

// The process that wrote a copy under this temporary name; nothing for any
// other name.
std::optional<pid_t> writerOfTemporary(std::string_view name) {
  if (name.size() < 6 || !name.starts_with('~') || !name.ends_with(".TMP")) return std::nullopt;
  const std::string_view digits = name.substr(1, name.size() - 5);
  if (digits.size() > 9 || digits.front() == '0' ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  return static_cast<pid_t>(std::stol(std::string(digits)));
}

// Removes the copies that earlier runs left in the target when they ended
// in the middle: temporary names of processes that no longer run. Every
// other file, and the copy of an INSTALL still running, stays.
void removeLeftCopies(const std::string& targetDirectory) {
  const auto host = files::resolveHostPath(targetDirectory);
  if (!host) return;
  DIR* dir = opendir(host->c_str());
  if (dir == nullptr) return;
  std::vector<std::string> left;
  while (const dirent* entry = readdir(dir)) {
    const auto writer = writerOfTemporary(entry->d_name);
    if (writer && ::kill(*writer, 0) != 0 && errno == ESRCH) left.push_back(*host + entry->d_name);
  }
  closedir(dir);
  for (const std::string& path : left) {
    struct stat st;
    if (lstat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) unlink(path.c_str());
  }
}

// The bytes of source into a new file beside target, with the source's
// permissions and time stamps, then renamed over target. On failure the
// DOS code is set and nothing new stays behind.
bool copyFile(Installer& in, const std::string& source, const std::string& target) {
  const auto sourceHost = files::resolveHostPath(source);
  if (!sourceHost) return false;
  // Without waiting: a FIFO or a device in a product file's place is refused.
  Descriptor from(::open(sourceHost->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat st;
  if (from.get() < 0) return files::failWithErrno(errno, files::FileOp::Open, *sourceHost);
  if (fstat(from.get(), &st) != 0) return files::failWithErrno(errno, files::FileOp::Open, *sourceHost);
  if (!S_ISREG(st.st_mode)) return files::failWith(files::dos::kAccessDenied);

  const auto targetHost = files::resolveHostPath(target);
  if (!targetHost) return false;
  struct stat old;
  if (stat(targetHost->c_str(), &old) == 0 && (!S_ISREG(old.st_mode) || files::isReadOnly(old))) {
    return files::failWith(files::dos::kAccessDenied);
  }
  const std::string temporary = targetHost->substr(0, targetHost->find_last_of('/') + 1) + temporaryName(getpid());
  // The copy may be written by its owner, as a DOS copy of a write-protected
  // medium's file is: the next installation replaces it.
  Descriptor to(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, (st.st_mode & 0777) | S_IWUSR));
  if (to.get() < 0) return files::failWithErrno(errno, files::FileOp::Create, *targetHost);

  bool ok = true;
  files::FileOp failedOp = files::FileOp::Write;
  char buffer[kChunk];
  errno = 0;
  for (;;) {
    const ssize_t n = ::read(from.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ok = false, failedOp = files::FileOp::Read;
      break;
    }
    if (n == 0) break;
    const std::size_t written = platform::writeUntilFailure(to.get(), {buffer, static_cast<std::size_t>(n)});
    in.bytesWritten += static_cast<std::uint32_t>(written);
    ok = written == static_cast<std::size_t>(n);
    drawProgress(in);
    if (!ok) break;
  }
  const struct timespec times[2] = {st.st_atim, st.st_mtim};
  if (ok) ok = futimens(to.get(), times) == 0 && fsync(to.get()) == 0;
  const int savedErrno = errno;
  if (::close(to.release()) != 0 && ok) ok = false;
  if (!ok) {
    // A write that stopped short without a reason is a full disk.
    files::failWithErrno(savedErrno != 0 ? savedErrno : ENOSPC, failedOp, *targetHost);
    unlink(temporary.c_str());
    return false;
  }
  if (std::rename(temporary.c_str(), targetHost->c_str()) != 0) {
    files::failWithErrno(errno, files::FileOp::Rename, *targetHost);
    const int code = files::lastDosError();
    unlink(temporary.c_str());
    return files::failWith(code);
  }
  return true;
}

}  // namespace

std::uint32_t sizeOfProductFiles(const Installer& in) {
  std::uint64_t total = 0;
  for (const std::string_view name : kSourceNames) {
    if (name.empty()) continue;
    const auto host = files::resolveHostPath(filePath(in.sourceDirectory, name));
    struct stat st;
    if (host && stat(host->c_str(), &st) == 0 && S_ISREG(st.st_mode)) total += static_cast<std::uint64_t>(st.st_size);
  }
  return static_cast<std::uint32_t>(std::clamp<std::uint64_t>(total, 1, UINT32_MAX));
}

namespace {

// The source directory in its field; a path too long for it shows its end.
std::string shownSource(const std::string& directory) {
  constexpr std::size_t kRoom = kFieldWidth - 1;
  std::string text = cp437::fromUtf8Shown(directory);
  if (text.size() <= kRoom) return text;
  return "..." + text.substr(text.size() - (kRoom - 3));
}

void drawInstallForm(Installer& in) {
  platform::TextScreen& t = in.pc.text;
  clearWorkArea(in.pc, kBlack);
  t.gotoXY(3, 3);
  t.write("QUELL PFAD");
  t.gotoXY(3, 5);
  t.write("ZIEL  PFAD");
  t.textBackground(textIndex(kDarkBlue));
  t.textColor(textIndex(kCyan));
  t.gotoXY(16, 3);
  t.write(std::string(kFieldWidth, ' '));
  t.gotoXY(16, 5);
  t.write(std::string(kFieldWidth, ' '));
  t.gotoXY(3, 7);
  for (int i = 0; i < kBarLength; ++i) t.write("▒"_cp);
  t.gotoXY(17, 3);
  t.write(shownSource(in.sourceDirectory));
  showMessage(in.pc, kAskPath);
}

// The target the user names, ending in its separator; nothing on Esc.
std::optional<std::string> askTarget(Installer& in) {
  for (;;) {
    platform::TextScreen& t = in.pc.text;
    t.gotoXY(17, 5);
    t.textBackground(textIndex(kDarkBlue));
    t.textColor(textIndex(kCyan));
    std::string typed = editTextLine(in.pc, 30, fields::FieldKind::Path, kDefaultTarget);
    if (typed.empty()) typed = kDefaultTarget;
    if (typed == fields::kAbortMarker) return std::nullopt;
    std::string path = cp437::toUtf8(typed);
    if (!rootExists(path)) continue;
    path = files::withDirectorySeparator(path);
    if (files::directoryExists(path)) return path;
    if (askYesNoText(in.pc, "VERZEICHNIS NEU ANLEGEN") && files::makePath(path)) return path;
    showMessage(in.pc, kAskPath);
  }
}

void fillBar(Installer& in, int length, std::string_view piece) {
  platform::TextScreen& t = in.pc.text;
  const std::uint8_t attribute = t.textAttribute();
  t.textBackground(textIndex(kDarkBlue));
  t.textColor(textIndex(kCyan));
  t.gotoXY(3, 7);
  for (int i = 0; i < length; ++i) t.write(piece);
  t.setTextAttribute(attribute);
}

}  // namespace

void drawProgress(Installer& in) {
  const double share = static_cast<double>(in.bytesWritten) / in.bytesExpected;
  fillBar(in, std::min(kBarLength, static_cast<int>(std::lround(share * kBarLength))), "▓"_cp);
  in.pc.present();  // the bar grows while a large file is copied
}

bool copyProductFile(Installer& in, std::string_view sourceName, std::string_view targetName) {
  showMessage(in.pc, "SCHREIBE " + std::string(targetName) + " ..");
  in.pc.present();  // the message shows while the file is copied
  const bool ok = !sameDirectory(in.sourceDirectory, in.targetDirectory)
                      ? copyFile(in, filePath(in.sourceDirectory, sourceName), filePath(in.targetDirectory, targetName))
                      : files::failWith(files::dos::kAccessDenied);
  if (!ok) in.pc.delay(1000);
  return ok;
}

void installFiles(Installer& in) {
  in.bytesWritten = 0;
  in.bytesExpected = sizeOfProductFiles(in);
  drawInstallForm(in);
  const std::optional<std::string> target = askTarget(in);
  if (target) {
    in.targetDirectory = *target;
    removeLeftCopies(in.targetDirectory);
    for (std::size_t i = 0; i < kFileCount; ++i) {
      if (kSourceNames[i].empty()) continue;
      if (!copyProductFile(in, kSourceNames[i], kTargetNames[i])) {
        showMessage(in.pc, files::dosErrorText());
        in.pc.delay(500);
      }
    }
  }
  fillBar(in, kBarLength, "▓"_cp);
  if (target && files::directoryExists(*target)) {
    if (const auto host = files::resolveHostPath(*target)) {
      [[maybe_unused]] const int changed = chdir(host->c_str());
    }
  }
  drawInstallMenu(in);
}

}  // namespace install
