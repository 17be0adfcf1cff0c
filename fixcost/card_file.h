// The card file TALOZYK.DAT in the data directory: the 293-byte card
// records one after another in list order, nothing else. Bytes at the end
// that make no whole record are ignored.
#pragma once

#include <string>
#include <string_view>

#include "files/file_state.h"
#include "files/safe_write.h"
#include "fixcost/card_list.h"

namespace fixcost {

enum class CardFileLoad {
  Loaded,      // every whole record is in the list
  OpenFailed,  // the list is empty; the DOS code is kept for dosErrorText
  ReadFailed,  // a read went wrong: the cards before it, DOS code kept
  TooMany,     // the list is full: the cards that fit
};

// The path of the card file in the data directory (which ends in a separator).
std::string cardFilePath(std::string_view dataPath);

// Empties the list and reads the file into it; the last card becomes
// current and the list counts as saved. loaded, when given, gets the state
// of the file that was read (not existing when it could not be opened).
CardFileLoad readCardFile(CardList& list, std::string_view path, files::FileState* loaded = nullptr);

// Makes the cards the content of the file, all or nothing: the new file is
// complete under a temporary name before it replaces the old one. With
// expected, a file no longer in that state is left alone (Changed). On
// Failed (DOS code kept) the file is as it was.
files::ReplaceResult replaceCardFile(const CardList& list, std::string_view path, const files::FileState* expected);

}  // namespace fixcost
