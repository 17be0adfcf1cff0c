// The labels of the key legend, the same in every program but for the
// letters a program adds of its own.
#pragma once

#include <initializer_list>
#include <vector>

#include "toolkit/program_tables.h"

namespace program {

// The shared labels followed by the program's own.
std::vector<toolkit::LegendLabel> legendLabelsWith(std::initializer_list<toolkit::LegendLabel> own);

}  // namespace program
