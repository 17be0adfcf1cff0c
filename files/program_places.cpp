/*
 * Decides whether a program keeps its files in its own folder or in the user's XDG directories,
 * and creates the latter. findProgramPlaces gets the layout from filePlaces and adds the cache
 * folder; the environment and the write test come in as functions. makeUserDirectories and
 * missingUserDirectories then work on the folders that userDirectories picks from the result.
 * Finding the places creates nothing, so makeUserDirectories has to run before files go into
 * folders that are not there yet.
 */
#include "files/program_places.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "files/host_path.h"

namespace files {

namespace {

constexpr const char* kIconFileName = "TALOBUCH.ICN";

bool isFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Works on the text alone: "/usr/bin/../share/talobuch" becomes "/usr/share/talobuch/" without
// following symbolic links. The slash at the end lets callers append a name directly.
std::string asDirectory(const std::filesystem::path& path) {
  std::string text = path.lexically_normal().string();
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

// An XDG base directory: the variable when it holds an absolute path, else
// home + fallback; empty when neither is there.
std::string baseDirectory(const EnvironmentLookup& environment, const char* variable, const char* fallback) {
  const char* value = environment(variable);
  if (value != nullptr && value[0] == '/') return asDirectory(value);
  const char* home = environment("HOME");
  if (home == nullptr || home[0] != '/') return {};
  return asDirectory(std::filesystem::path(home) / fallback);
}

// The user's directories of the places, each once; none for a program folder.
std::vector<std::string> userDirectories(const ProgramPlaces& places) {
  if (!places.inUserDirectories) return {};
  std::vector<std::string> dirs;
  // In the user layout spool and data are one folder, so three fields give two entries.
  for (const std::string* dir : {&places.settingsDirectory, &places.spoolDirectory, &places.dataDirectory}) {
    if (std::find(dirs.begin(), dirs.end(), *dir) == dirs.end()) dirs.push_back(*dir);
  }
  return dirs;
}

ProgramPlaces filePlaces(const std::string& executableDirectory, const EnvironmentLookup& environment,
                         const WritableTest& writable) {
  const std::string own = asDirectory(executableDirectory);
  const std::string shared = asDirectory(std::filesystem::path(own) / ".." / "share" / kPlacesFolderName);
  const bool productFilesBeside = isFile(own + kIconFileName);
  // Product files beside the program win over a share folder.
  const bool installedTree = !productFilesBeside && isFile(shared + kIconFileName);
  ProgramPlaces portable = ProgramPlaces::inOneFolder(own);
  if (!installedTree && writable(own)) return portable;

  const std::string config = baseDirectory(environment, "XDG_CONFIG_HOME", ".config");
  const std::string data = baseDirectory(environment, "XDG_DATA_HOME", ".local/share");
  // Both bases are needed: with XDG_CONFIG_HOME set but neither HOME nor XDG_DATA_HOME, data is
  // empty and the settings stay out of the user's folder too.
  if (config.empty() || data.empty()) {
    if (!installedTree) return portable;
    ProgramPlaces places = portable;
    places.productDirectory = shared;
    return places;
  }
  const std::string userData = data + kPlacesFolderName + "/";
  return {installedTree ? shared : own, config + kPlacesFolderName + "/", userData, userData, true};
}

}  // namespace

ProgramPlaces findProgramPlaces(const std::string& executableDirectory, const EnvironmentLookup& environment,
                                const WritableTest& writable) {
  ProgramPlaces places = filePlaces(executableDirectory, environment, writable);
  const std::string cache = baseDirectory(environment, "XDG_CACHE_HOME", ".cache");
  if (!cache.empty()) places.cacheDirectory = cache + kPlacesFolderName + "/";
  return places;
}

ProgramPlaces findProgramPlaces(const std::string& executableDirectory) {
  return findProgramPlaces(
      executableDirectory, [](const char* name) { return static_cast<const char*>(std::getenv(name)); },
      [](const std::string& directory) { return ::access(directory.c_str(), W_OK) == 0; });
}

bool makeUserDirectories(const ProgramPlaces& places) {
  std::vector<std::string> dirs = userDirectories(places);
  if (!places.cacheDirectory.empty()) dirs.push_back(places.cacheDirectory);  // a start goes on without it
  for (const std::string& dir : dirs) {
    std::error_code error;
    // True only when something was made, so a folder that was already there keeps its mode.
    // Parents made on the way do not get 0700.
    if (std::filesystem::create_directories(dir, error)) ::chmod(dir.c_str(), 0700);
  }
  // The errors above are dropped; a fresh look at the disk decides, and it leaves out the cache.
  return missingUserDirectories(places).empty();
}

std::vector<std::string> missingUserDirectories(const ProgramPlaces& places) {
  std::vector<std::string> missing;
  for (const std::string& dir : userDirectories(places)) {
    struct stat st;
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) missing.push_back(dir);
  }
  return missing;
}

std::optional<std::string> unusableDirectory(const ProgramPlaces& places) {
  for (const std::string* dir :
       {&places.productDirectory, &places.settingsDirectory, &places.spoolDirectory, &places.dataDirectory}) {
    // An empty result compares unequal too, so a path resolveHostPath refuses is reported like one
    // it changes.
    if (resolveHostPath(*dir) != *dir) return *dir;
  }
  return std::nullopt;
}

}  // namespace files
