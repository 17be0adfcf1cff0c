// The printed sheet of one card: its lines without line ends.
#pragma once

#include <string>
#include <vector>

#include "fixcost/fixed_cost_card.h"

namespace fixcost {

// The sheet of the card at position number of the list.
std::vector<std::string> cardSheetLines(const FixedCostCard& card, int number);

}  // namespace fixcost
