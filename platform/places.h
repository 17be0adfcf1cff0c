// Where a program's files are on the host: host paths (UTF-8) ending in
// "/". In a program folder of its own all four are that folder.
#pragma once

#include <string>

namespace platform {

struct ProgramPlaces {
  std::string productDirectory;   // TALOBUCH.ICN, TALOBUCH.DOC
  std::string settingsDirectory;  // TALOBUCH.CFG, TALOBUCH.FLR, LPT1.CFG
  std::string spoolDirectory;     // LPT1.TXT
  std::string dataDirectory;      // the data directory when TALOBUCH.CFG gives none
  bool inUserDirectories = false;
  std::string cacheDirectory;  // the window's caches, made when first needed; empty: none

  // Everything in one folder.
  static ProgramPlaces inOneFolder(const std::string& directory) {
    return {directory, directory, directory, directory};
  }
};

}  // namespace platform
