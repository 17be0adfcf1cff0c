/*
 * Holds the version text that the program information window prints.
 */
#pragma once

#include <string_view>

namespace shell {

inline constexpr std::string_view kVersion = "5.30";
inline constexpr std::string_view kRevision = "05-95";

}  // namespace shell
