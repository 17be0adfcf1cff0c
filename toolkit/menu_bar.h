// The menu bar of five titles under the title bar.
#pragma once

#include <array>
#include <string_view>

#include "toolkit/ui.h"

namespace toolkit {

inline constexpr std::array<std::string_view, 5> kMenuTitles = {"DATEI", "BUCHUNG", "ANZEIGE", "FILTER", "OPTIONEN"};
inline constexpr int kMenuColumnWidth = 127;

// The five titles raised.
void drawMenuBar(Ui& ui);

}  // namespace toolkit
