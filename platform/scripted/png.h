// Screenshots of the emulated screen as PNG files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class Machine;
}

namespace platform::scripted {

// Writes width x height RGB pixels; false when the file cannot be written.
bool writePng(const std::string& path, const std::vector<std::uint8_t>& rgb, int width, int height);
// The screen as the display shows it, without the pointer unless asked for.
bool writeScreenPng(const std::string& path, const Machine& machine, bool withPointer = false);
// The text screen in 8 x 16 cells.
bool writeTextScreenPng(const std::string& path, const Machine& machine);

}  // namespace platform::scripted
