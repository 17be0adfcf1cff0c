/*
 * Reads the print spooler's settings, finds out whether its command can be run, and turns a print
 * job into UTF-8 text. Settings are lines of the form key = value; a file that cannot be read, is
 * too long or is not a regular file counts as empty, so the defaults of SpoolerSettings stand. No
 * command is started here; the functions return their results and keep no state.
 */
#include "platform/print_spooler.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/cp437.h"

namespace platform {

namespace {

std::string trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  // Covers empty and blank input, for which substr would throw on the position npos.
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return std::string(s.substr(first, last - first + 1));
}

std::string lowered(std::string s) {
  // The lambda takes unsigned char because tolower is undefined for negative values other than
  // EOF.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// ein / aus; other words leave the value as it was.
void setSwitch(bool& value, const std::string& word) {
  const std::string w = lowered(word);
  if (w == "ein" || w == "ja" || w == "on" || w == "1") value = true;
  if (w == "aus" || w == "nein" || w == "off" || w == "0") value = false;
}

bool isExecutableFile(const std::string& path) {
  struct stat st;
  // Directories usually carry the execute bit too, so the access check alone would accept them.
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// A settings file is a few lines: a longer file is not read.
constexpr std::size_t kMaxSettingsBytes = 64 * 1024;

// The content of the regular file at path when it has at most maxBytes;
// nothing for anything else. A FIFO or a device is never waited on or read.
std::optional<std::string> smallRegularFile(const std::string& path, std::size_t maxBytes) {
  // O_NONBLOCK keeps the open from hanging on a FIFO without a writer. The type is then checked on
  // the open descriptor, so it belongs to the very file that is read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st;
  std::optional<std::string> text;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::uintmax_t>(st.st_size) <= maxBytes) {
    // One byte more than allowed, so that too long a file shows itself: with a limit of 65536,
    // reading 65537 bytes leaves the result empty.
    std::string bytes(maxBytes + 1, '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    if (done <= maxBytes) text = bytes.substr(0, done);  // it may have grown since
  }
  ::close(fd);
  return text;
}

}  // namespace

SpoolerSettings readSpoolerSettings(const std::string& path) {
  SpoolerSettings settings;
  std::istringstream in(smallRegularFile(path, kMaxSettingsBytes).value_or(std::string()));
  for (std::string line; std::getline(in, line);) {
    // Without a '#' find gives npos and the whole line stays. A value can therefore not contain
    // '#'.
    line = line.substr(0, line.find('#'));
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = lowered(trimmed(std::string_view(line).substr(0, equals)));
    // The split is at the first '=', so "drucker = a=b" gives the value "a=b". When a key comes
    // twice, the later line wins.
    const std::string value = trimmed(std::string_view(line).substr(equals + 1));
    if (key == "druckdienst") setSwitch(settings.enabled, value);
    if (key == "spooldatei") setSwitch(settings.keepSpoolFile, value);
    if (key == "drucker") settings.printer = value;
    // An empty command leaves the default in place, whereas an empty printer name is taken over as
    // it is.
    if (key == "befehl" && !value.empty()) settings.command = value;
  }
  return settings;
}

bool spoolerAvailable(const SpoolerSettings& settings) {
  const std::string& command = settings.command;
  // A command with a slash is a path of its own and is not looked up in PATH, as in a shell.
  if (command.find('/') != std::string::npos) return isExecutableFile(command);
  const char* path = std::getenv("PATH");
  std::string_view dirs = path != nullptr ? path : "/usr/bin:/bin";
  while (true) {
    const auto colon = dirs.find(':');
    const std::string dir(dirs.substr(0, colon));
    // An empty entry means the current directory: "/usr/bin::/bin" tries /usr/bin, then ".", then
    // /bin. The test comes before the check for a last colon, so the final entry is tried too.
    if (isExecutableFile((dir.empty() ? "." : dir) + "/" + command)) return true;
    if (colon == std::string_view::npos) return false;
    dirs.remove_prefix(colon + 1);
  }
}

std::string spoolerText(std::string_view job) {
  std::string kept;
  kept.reserve(job.size());
  for (const char c : job) {
    const auto byte = static_cast<unsigned char>(c);
    // Of the control characters just CR, LF and form feed stay; ESC (1Bh), for example, is
    // dropped. Bytes from 80h up pass, since they are characters in code page 437, and the
    // unsigned cast keeps them from comparing as negative.
    if ((byte >= 0x20 && byte != 0x7F) || c == '\r' || c == '\n' || c == '\f') kept.push_back(c);
  }
  return cp437::toUtf8(kept);
}

}  // namespace platform
