// Replacing a whole file so that a crash or a full disk in the middle never
// loses the previous file: the new content is written completely under a
// temporary name in the same directory and flushed to the disk, and only
// then renamed over the old file.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace files {

// Makes bytes the content of path. On failure (code kept for dosErrorText)
// the old file is as it was and no temporary file stays behind. A read-only
// file is refused (code 5).
bool writeFileSafely(std::string_view path, std::span<const std::uint8_t> bytes);

// The first half of writeFileSafely, for a caller with steps of its own
// between writing and replacing (a backup rotation): writes the bytes
// completely under a temporary name beside path and flushes them. Returns
// that name, which replaceFileWith then puts in place; on failure nothing
// stays behind.
std::optional<std::string> writeTemporaryBeside(std::string_view path, std::span<const std::uint8_t> bytes);

// Renames the complete, flushed file temporaryPath over targetPath (same
// directory), replacing it. A read-only target is refused (code 5); the new
// file keeps the permissions of the old one.
bool replaceFileWith(std::string_view temporaryPath, std::string_view targetPath);

}  // namespace files
