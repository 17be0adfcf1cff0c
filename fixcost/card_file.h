// The card file TALOZYK.DAT in the data directory: the 293-byte card
// records one after another in list order, nothing else. Bytes at the end
// that make no whole record are ignored.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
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

// The card file as the program last read or wrote it.
struct CardFileOrigin {
  files::FileState state;
  // Why the card file must not be written over (a load that could not read
  // every card); empty when it may.
  std::string problem;
};

// The path of the card file in the data directory (which ends in a separator).
std::string cardFilePath(std::string_view dataPath);

// Empties the list and reads the file into it; the last card becomes
// current and the list counts as saved, each card knowing its place in the
// file. loaded, when given, gets the state of the file that was read (not
// existing when it could not be opened).
CardFileLoad readCardFile(CardList& list, std::string_view path, files::FileState* loaded = nullptr);

// Makes the cards the content of the file, all or nothing: the new file is
// complete under a temporary name before it replaces the old one. With
// expected, a file no longer in that state is left alone (Changed). On
// Failed (DOS code kept) the file is as it was.
files::ReplaceResult replaceCardFile(const CardList& list, std::string_view path, const files::FileState* expected);

enum class CardOnDisk {
  Due,         // the file's record of the card is due (or the card is not in the file)
  Booked,      // another program booked the card since: the file's date is in lastBooking
  Changed,     // the file no longer holds the card at its place
  Unreadable,  // the file could not be read (DOS code kept)
};

// With the lock of the data directory held, before a card is booked: what
// the card file at path says about card, which is due in memory. A file
// still as origin says is taken as it is.
CardOnDisk checkCardOnDisk(const files::FileLock& held, std::string_view path, const CardFileOrigin& origin,
                           const FixedCostCard& card, std::string_view today, std::string& lastBooking);

// With the lock held: writes the card's date of last booking into its
// record in the card file at path (the other records as the file has them),
// so that the date is on disk with the booking. When the file was as origin
// said, origin takes the new state. False (DOS code kept) when it could not
// be written or the card is not in the file.
bool recordCardDate(const files::FileLock& held, std::string_view path, CardFileOrigin& origin,
                    const FixedCostCard& card);

using CardRecord = std::array<std::uint8_t, FixedCostCard::kSize>;

// With the lock held: the record at position of the card file at path, or
// nothing when the file does not reach it (or cannot be read).
std::optional<CardRecord> cardRecordAt(const files::FileLock& held, std::string_view path, int position);

enum class CardDateCompletion {
  Written,    // the record was before and now carries the date
  Unchanged,  // the record carries the date already
  NotThere,   // the record at position is neither: nothing written
  Failed,     // the file could not be read or written (DOS code kept)
};

// With the lock held, for a booking whose card date may not have been
// written: when the record at position is exactly before, it takes date as
// its date of last booking; any other record is left as it is.
CardDateCompletion completeCardDate(const files::FileLock& held, std::string_view path, int position,
                                    const CardRecord& before, std::string_view date);

}  // namespace fixcost
