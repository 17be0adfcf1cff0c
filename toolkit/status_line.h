// The status line, the key legend and the busy pause.
#pragma once

#include <cstdint>
#include <string_view>

#include "toolkit/ui.h"

namespace toolkit {

// Replaces the message on the status line; the empty text clears it.
void showStatus(Ui& ui, std::string_view text);

// Redraws the four labels of the key legend for a four-letter code, each
// letter by the program's legend labels.
void showKeyLegend(Ui& ui, std::string_view code);

// A fixed time per unit keeps the proportions of the pauses after clicks
// (10), printing (50) and menu commands (100).
inline constexpr std::uint32_t kPauseUnitMs = 2;
void pause(Ui& ui, int n);

}  // namespace toolkit
