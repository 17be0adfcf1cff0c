// The icon pictures as text: a file ORDER with one icon name a line, and for
// each name a file NAME.txt of 30 lines of 30 hex digits (the colour index of
// each pixel), after optional description lines that start with '#'.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/icon_record.h"

namespace iconc {

// Each returns false and sets error to "file:line: what is wrong" when the
// input is malformed.
bool parseIconOrder(std::string_view text, const std::string& fileName, std::vector<std::string>& names,
                    std::string& error);
bool parseIconPicture(std::string_view text, const std::string& fileName, toolkit::IconRecord& icon,
                      std::string& error);

// Reads ORDER and the pictures of iconDir and writes the icon file, one
// record per name in that order. The file is replaced only when every
// picture is sound and the new file is complete.
bool compileIcons(const std::filesystem::path& iconDir, const std::filesystem::path& iconFile, std::string& error);

}  // namespace iconc
