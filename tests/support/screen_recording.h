// Recordings of what the screen shows, to compare a later screen with: the
// 16 colours as red, green, blue, then the colour index of every pixel of
// the graphics screen or the character and attribute byte of every cell of
// the text screen, kept gzip-compressed.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace testing_support {

enum class ScreenKind { Graphics, Text };

// The colours' bytes at the start of a record.
inline constexpr std::size_t kRecordColourBytes = 3 * 16;

// The record of the screen of that kind as it is.
std::vector<std::uint8_t> screenRecord(const platform::Machine& m, ScreenKind kind);

// The recording at path; empty when there is none.
std::vector<std::uint8_t> readRecording(const std::string& path);
bool writeRecording(const std::string& path, const std::vector<std::uint8_t>& record);

// Success when shown is the recorded screen; otherwise the first colour,
// pixel or cell that differs.
::testing::AssertionResult sameScreen(ScreenKind kind, const std::vector<std::uint8_t>& shown,
                                      const std::vector<std::uint8_t>& recorded);

// The screen of that kind as PNG; false when the file cannot be written.
bool writeScreenPicture(const std::string& path, const platform::Machine& m, ScreenKind kind);

}  // namespace testing_support
