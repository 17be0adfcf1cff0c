// The colour dialog "FARBEN": red, green and blue of each of the colours
// 1-15 of the program palette, changed on the display at once.
#pragma once

#include <string_view>

#include "settings/settings.h"
#include "settings/ui/palette.h"
#include "toolkit/ui.h"

namespace settings {

// The dialog. Changes go into the palette of the settings and the colour
// registers at once and stay when it is left; "RESET" brings back the
// default palette built from the start palette; SAVE writes TALOBUCH.CFG.
void colourDialog(toolkit::Ui& ui, Settings& settings, const Palette& startPalette, std::string_view settingsDirectory);

}  // namespace settings
