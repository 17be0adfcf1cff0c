// The directories of a command-line program's test: a program folder
// PROGRAMM/ whose TALOBUCH.CFG points to a data directory DATEN/ elsewhere.
#pragma once

#include <filesystem>
#include <string>

#include "settings/settings.h"
#include "tests/support/temp_dir.h"

namespace testing_support {

// Makes both in root and gives their paths (ending in "/"); false when
// TALOBUCH.CFG cannot be written.
inline bool makeProgramWithData(const TempDir& root, std::string& program, std::string& data) {
  program = root / "PROGRAMM/";
  data = root / "DATEN/";
  std::filesystem::create_directories(program);
  std::filesystem::create_directories(data);
  settings::Settings s;
  s.dataPath = data;
  return settings::writeSettingsFile(s, program);
}

}  // namespace testing_support
