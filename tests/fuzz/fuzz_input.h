// The input of a fuzz target as a file in a directory of its own, so that
// the file readers read it exactly as they read a file on the disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace fuzzing {

// The directory (ending in "/") that the input files go to; made at the
// first call, removed with its files when the process ends.
const std::string& inputDirectory();

// Makes bytes the whole content of name in that directory; its path.
std::string writeInput(std::string_view name, std::span<const std::uint8_t> bytes);

}  // namespace fuzzing
