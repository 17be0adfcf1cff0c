// The DOS file services all four programs share. Paths are program paths
// (see host_path.h). Every operation returns false on failure and leaves the
// DOS code for dosErrorText(); none shows anything itself.
#pragma once

#include <string_view>

namespace platform {
class Printer;
}

namespace files {

// The attribute mask "all attributes": read-only, hidden, system, volume
// label, directory, archive.
inline constexpr int kAllAttributes = 63;
inline constexpr int kDirectoryAttribute = 0x10;

// A file of that name exists. The host has no hidden, system or archive
// attributes and no volume labels, so every file that exists is found,
// read-only ones too, whatever the mask; a directory is found only when the
// mask holds the directory bit, as with DOS's find-first.
bool fileExists(std::string_view path, int attributeMask);

// path names an existing directory (it ends in "\" or "/"). An empty
// directory exists too; it leaves code 18 (no more files), as DOS's search
// for "*.*" in it did.
bool directoryExists(std::string_view path);

// Deletes a file; directories and read-only files are refused (code 5).
bool deleteFile(std::string_view path);

// Renames a file or directory. An existing file of the new name is never
// replaced: code 5.
bool renameFile(std::string_view oldPath, std::string_view newPath);

// Gives an existing file a second name (a hard link). An existing file of
// the new name is never replaced (code 5). Unsupported: the file system has
// no hard links, nothing done.
enum class LinkResult { Linked, Unsupported, Failed };
LinkResult linkFile(std::string_view path, std::string_view newPath);

// Renames a file over an existing file of the new name in one step, so that
// the new name never goes missing.
bool renameReplacing(std::string_view oldPath, std::string_view newPath);

// Removes the name when the file has another name too, read-only or not:
// the file stays under that name. True when it did.
bool removeSecondName(std::string_view path);

// Both names exist and are one file.
bool sameFile(std::string_view path, std::string_view otherPath);

// Creates one directory (path without a trailing separator); its parent must
// exist. An existing name is code 5.
bool makeDirectory(std::string_view path);

// Creates every missing directory of path, from the root down; path ends in
// a separator. False when a directory cannot be made or a file is in the
// way; true when path exists at the end.
bool makePath(std::string_view path);

// The printer port can take output.
bool printerReady(platform::Printer& printer);

}  // namespace files
