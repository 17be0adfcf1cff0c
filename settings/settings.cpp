#include "settings/settings.h"

#include <algorithm>
#include <vector>

#include "files/file_services.h"
#include "files/host_path.h"
#include "files/record_file.h"
#include "files/safe_write.h"
#include "platform/cp437.h"

namespace settings {

namespace {

constexpr std::size_t kFixedPart = Settings::kOptionCount + Settings::kPaletteSize;

}  // namespace

bool loadSettings(Settings& settings, std::string_view settingsDirectory) {
  const std::string path = std::string(settingsDirectory) + std::string(kSettingsFileName);
  if (!files::fileExists(path, files::kAllAttributes)) return false;
  files::RecordFile file(1);
  if (!file.openRead(path)) return false;

  // The fields are read as blocks of bytes into the variables: what the
  // file does not hold keeps the bytes the variables had.
  std::array<std::uint8_t, kFixedPart> fixed;
  std::copy(settings.options.begin(), settings.options.end(), fixed.begin());
  std::copy(settings.palette.begin(), settings.palette.end(), fixed.begin() + Settings::kOptionCount);
  const bool complete = file.readSome(fixed) == fixed.size();
  std::copy_n(fixed.begin(), Settings::kOptionCount, settings.options.begin());
  std::copy_n(fixed.begin() + Settings::kOptionCount, Settings::kPaletteSize, settings.palette.begin());

  std::array<std::uint8_t, 1> length{};
  if (complete && file.readSome(length) == 1) {
    // A data path cut short by the end of the file, an empty one, one
    // longer than its field or one holding a NUL names no directory: the
    // path the settings had stays.
    std::array<std::uint8_t, Settings::kDataPathCapacity + 1> dataPath{};
    const std::span<std::uint8_t> field = std::span(dataPath).first(length[0] + 1u);
    const bool whole = file.readSome(field) == field.size();
    const std::string_view text(reinterpret_cast<const char*>(dataPath.data() + 1), dataPath[0]);
    if (whole && !text.empty() && text.size() <= length[0] && text.find('\0') == std::string_view::npos) {
      settings.dataPath = files::withDirectorySeparator(cp437::toUtf8(text));
    }
  }
  file.close();
  return true;
}

std::string dataDirectoryOf(std::string_view settingsDirectory, std::string_view defaultDataDirectory) {
  Settings settings;
  settings.dataPath = defaultDataDirectory;
  loadSettings(settings, settingsDirectory);
  return settings.dataPath;
}

bool writeSettingsFile(const Settings& settings, std::string_view settingsDirectory) {
  const std::string text = cp437::fromUtf8Exactly(settings.dataPath).value_or(std::string());
  const std::string_view dataPath = std::string_view(text).substr(0, Settings::kDataPathCapacity);
  std::vector<std::uint8_t> bytes(settings.options.begin(), settings.options.end());
  bytes.insert(bytes.end(), settings.palette.begin(), settings.palette.end());
  bytes.push_back(static_cast<std::uint8_t>(dataPath.size()));
  bytes.push_back(static_cast<std::uint8_t>(dataPath.size()));
  bytes.insert(bytes.end(), dataPath.begin(), dataPath.end());
  return files::writeFileSafely(std::string(settingsDirectory) + std::string(kSettingsFileName), bytes);
}

}  // namespace settings
