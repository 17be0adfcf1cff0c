// Where a program finds its files on the host. A program folder of its own
// (the distribution folder, or the folder INSTALL copied to) holds
// everything, as on DOS: the product files, TALOBUCH.CFG, TALOBUCH.FLR, the
// printer spool LPT1.TXT and, by default, the data. An installed tree (the
// program in .../bin with its files in .../share/talobuch/), or a program
// folder the user cannot write, keeps only the read-only product files
// there; the user's own files go to the XDG base directories:
//   $XDG_CONFIG_HOME/talobuch/  (~/.config/talobuch/)       TALOBUCH.CFG, TALOBUCH.FLR, LPT1.CFG
//   $XDG_DATA_HOME/talobuch/    (~/.local/share/talobuch/)  LPT1.TXT and the default data directory
// Caches that only speed up a start go to $XDG_CACHE_HOME/talobuch/
// (~/.cache/talobuch/) in every layout.
// All paths are host paths (UTF-8) ending in "/".
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/places.h"

namespace files {

using platform::ProgramPlaces;

// The name of the folder of the product files in share/ and of the user's
// folders.
inline constexpr const char* kPlacesFolderName = "talobuch";

using EnvironmentLookup = std::function<const char*(const char*)>;
using WritableTest = std::function<bool(const std::string& directory)>;

// The places of a program in executableDirectory. environment looks up a
// variable (HOME, XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME; nullptr when unset);
// writable tells whether the user can write a directory. Without HOME and
// the XDG variables the program folder holds everything.
ProgramPlaces findProgramPlaces(const std::string& executableDirectory, const EnvironmentLookup& environment,
                                const WritableTest& writable);

// The same for the running program, from its environment and the access
// rights of its folder.
ProgramPlaces findProgramPlaces(const std::string& executableDirectory);

// Creates the user's directories of the places and the cache directory
// where they are missing (only the user may enter them). False when one of
// the user's directories cannot be made; the cache is only tried.
bool makeUserDirectories(const ProgramPlaces& places);

// The user's directories of the places that are not there, as when the home
// directory does not exist; none for a program folder.
std::vector<std::string> missingUserDirectories(const ProgramPlaces& places);

// The first directory of the places that a program path cannot name as it
// is: one holding a "\" (read as a separator, it would name another
// folder) or longer than a path may be. Nothing when every one can.
std::optional<std::string> unusableDirectory(const ProgramPlaces& places);

}  // namespace files
