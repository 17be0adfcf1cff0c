// The manual's source, UTF-8 text lines, turned into TALOBUCH.DOC: code page
// 437, every line ended by CR LF, no end-of-file mark (Ctrl-Z).
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace doc437 {

// INSTALL prints each line after a margin of four blanks, so 76 characters
// fill an 80-column printer line; on the text screen they leave room too.
inline constexpr std::size_t kMaxLineLength = 76;

// Converts the source text. A line end is "\n" or "\r\n"; a last line
// without one gets CR LF like the others. Returns false and sets error to
// "file:line: what is wrong" for a character without a code page 437 form
// (malformed UTF-8 included), a control character, or a line longer than
// kMaxLineLength characters.
bool convertManual(std::string_view source, const std::string& fileName, std::string& manual, std::string& error);

// Reads source and writes the converted manual to target. The target is
// written under a temporary name and renamed only when it is complete, so
// a failure leaves any previous target as it was and no partial file.
bool buildManual(const std::filesystem::path& source, const std::filesystem::path& target, std::string& error);

}  // namespace doc437
