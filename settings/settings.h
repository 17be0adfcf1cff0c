// The program settings and their file TALOBUCH.CFG in the settings directory:
// the six option bytes, the palette (45 bytes), the length L of the data
// directory and then the data directory as a length-prefixed string, 53 + L
// bytes in all.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace settings {

inline constexpr std::string_view kSettingsFileName = "TALOBUCH.CFG";

// Indices of the options; each option byte is 0 (off) or 1 (on).
enum Option : std::size_t {
  kBackupFiles = 0,
  kNumLockAutomatic = 1,
  kUnusedOption = 2,
  kBlinkingSignal = 3,
  kShowBalance = 4,
  kFormFeed = 5,
};

struct Settings {
  static constexpr std::size_t kOptionCount = 6;
  static constexpr std::size_t kPaletteSize = 45;  // colours 1-15, red, green, blue each 0-60
  static constexpr std::size_t kDataPathCapacity = 255;

  std::array<std::uint8_t, kOptionCount> options{};
  std::array<std::uint8_t, kPaletteSize> palette{};
  // A program path (files/host_path.h) ending in the directory separator;
  // the file holds it in code page 437.
  std::string dataPath;
};

// Reads TALOBUCH.CFG of the settings directory into settings. False when the
// file is missing or cannot be opened. A short file fills what it covers and
// leaves the rest of the fields as they were (the caller puts the defaults
// there first), and still gives true; a data path counts only when the file
// holds all of it, and gets a separator at its end when it has none.
bool loadSettings(Settings& settings, std::string_view settingsDirectory);

// The data directory of the programs that read TALOBUCH.CFG without showing
// it: the one of TALOBUCH.CFG in settingsDirectory, or defaultDataDirectory
// when the file cannot be read.
std::string dataDirectoryOf(std::string_view settingsDirectory, std::string_view defaultDataDirectory);

// Writes TALOBUCH.CFG (the data directory cut to 255 characters), replacing
// the old file only once the new one is complete. A data directory that
// cannot be written in code page 437 is the default one, of the program
// folder or the user's folders (every other comes from the file or was
// typed): it is stored as the empty path, which a reader takes as the
// default data directory. False with the DOS code
// kept when it cannot be written; the old file is then unchanged.
bool writeSettingsFile(const Settings& settings, std::string_view settingsDirectory);

}  // namespace settings
