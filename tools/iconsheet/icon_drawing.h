// What the developer tools that turn the icon file into pictures share: the
// icon file read from disk, the default program palette and a block of the
// screen's picture copied enlarged (the buttons are toolkit/icon_button.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/screen.h"
#include "toolkit/icon_record.h"

namespace icon_drawing {

// Every icon of the file; false with a message on standard error when it
// cannot be read or is not whole icon records.
bool readIconFile(const std::string& path, std::vector<toolkit::IconRecord>& icons, const char* tool);

const toolkit::IconRecord* findIcon(const std::vector<toolkit::IconRecord>& icons, const std::string& name);

// The program palette as the colour settings reset it, set into the DAC.
void setDefaultPalette(platform::Screen& screen);

// Copies a w x h block of the 640-pixel-wide RGB screen picture, enlarged
// by scale, into the RGB picture sheet of sheetWidth pixels at (dx, dy).
void copyBlock(const std::vector<std::uint8_t>& screen, int sx, int sy, int w, int h, int scale,
               std::vector<std::uint8_t>& sheet, int sheetWidth, int dx, int dy);

}  // namespace icon_drawing
