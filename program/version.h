/*
 * Holds the version and revision texts that the program shows.
 */
#pragma once

#include <string_view>

namespace program {

inline constexpr std::string_view kVersion = "5.30";
inline constexpr std::string_view kRevision = "05-95";

}  // namespace program
