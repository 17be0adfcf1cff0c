// A card file written straight from a list, for tests that need one on disk.
#pragma once

#include <string_view>

#include "fixcost/card_file.h"

namespace testing_support {

inline bool writeCardFile(const fixcost::CardList& list, std::string_view path) {
  return fixcost::replaceCardFile(list, path, nullptr) == files::ReplaceResult::Replaced;
}

}  // namespace testing_support
