/*
 * Loads the card file into a CardList, writes a whole list back, and reads or changes the record
 * of a single card. A card is found again by its filePosition, the record number it had when it
 * was loaded. Where the functions that take a FileLock need a record, they read it from the file
 * and not from the list, so changes other programs made to other records are kept. CardFileOrigin
 * links the calls: checkCardOnDisk compares the file with its state, and recordCardDate moves that
 * state on after its own write.
 */
#include "fixcost/card_file.h"

#include <algorithm>
#include <vector>

#include "files/dos_error.h"
#include "files/record_file.h"
#include "fixcost/due_date.h"

namespace fixcost {

std::string cardFilePath(std::string_view dataPath) { return std::string(dataPath) + std::string(kCardFileName); }

CardFileLoad readCardFile(CardList& list, std::string_view path, files::FileState* loaded) {
  list.clear();
  files::RecordFile file(FixedCostCard::kSize);
  if (!file.openRead(path)) {
    // fileState may leave a DOS code of its own, so the code of the failed open is put back after
    // it.
    const int code = files::lastDosError();
    if (loaded) *loaded = files::fileState(path).value_or(files::FileState{});
    files::setLastDosError(code);
    return CardFileLoad::OpenFailed;
  }
  // Taken from the open file, not from the path: after a replacement in between, the path would
  // give the state of a newer file than the cards read here.
  if (loaded) *loaded = file.state();
  const long records = file.sizeInRecords();
  std::array<std::uint8_t, FixedCostCard::kSize> bytes;
  CardFileLoad result = records < 0 ? CardFileLoad::ReadFailed : CardFileLoad::Loaded;
  for (long i = 0; result == CardFileLoad::Loaded && i < records; ++i) {
    FixedCostCard card;
    if (!file.read(bytes)) {
      result = CardFileLoad::ReadFailed;
    } else {
      card.read(bytes);
      card.filePosition = static_cast<int>(i);
      // The list takes positions 0 to 32766; a record at 32767 ends the loop.
      if (!list.appendCard(card)) result = CardFileLoad::TooMany;
    }
  }
  file.close();
  list.setSaved(true);
  return result;
}

// Takes the directory lock itself, so it is for callers that do not hold it.
files::ReplaceResult replaceCardFile(const CardList& list, std::string_view path, const files::FileState* expected) {
  return files::replaceFile(path, files::recordBytes(list.cards()), {.expected = expected});
}

namespace {

constexpr std::size_t kMaxCardFileBytes = files::maxFileBytes(FixedCostCard::kSize, CardList::kMaxCards);

// The bytes of the record at position in the file's bytes, or none when the
// file ends before it.
std::span<const std::uint8_t> recordBytesAt(const std::vector<std::uint8_t>& bytes, int position) {
  const std::size_t at = static_cast<std::size_t>(position) * FixedCostCard::kSize;
  // A negative position makes at meaningless, so it is ruled out before at is used. Position 2
  // starts at byte 586 (2 * 293) and needs at least 879 bytes.
  if (position < 0 || at + FixedCostCard::kSize > bytes.size()) return {};
  return std::span(bytes).subspan(at, FixedCostCard::kSize);
}

// The card of the card's place in the file's bytes, or nothing when the
// file ends before it.
std::optional<FixedCostCard> recordAt(const std::vector<std::uint8_t>& bytes, int position) {
  const auto record = recordBytesAt(bytes, position);
  if (record.empty()) return std::nullopt;
  FixedCostCard card;
  card.read(record.first<FixedCostCard::kSize>());
  return card;
}

// Equal but for the date of the last booking.
bool sameCard(FixedCostCard a, const FixedCostCard& b) {
  // a is a copy, so the caller's card keeps its date. The comparison is on the written records, so
  // only what the file can hold counts.
  a.autoBooking = b.autoBooking;
  std::array<std::uint8_t, FixedCostCard::kSize> x, y;
  a.write(x);
  b.write(y);
  return x == y;
}

}  // namespace

CardOnDisk checkCardOnDisk(const files::FileLock& held, std::string_view path, const CardFileOrigin& origin,
                           const FixedCostCard& card, std::string_view today, std::string& lastBooking) {
  // An unchanged file needs no read. A path without a state never equals origin and goes on to the
  // read.
  if (card.filePosition < 0 || files::fileState(path) == origin.state) return CardOnDisk::Due;
  bool failed = false;
  const auto bytes = files::readFile(held, path, kMaxCardFileBytes, failed);
  if (failed) return CardOnDisk::Unreadable;
  const auto onDisk = bytes ? recordAt(*bytes, card.filePosition) : std::nullopt;
  if (!onDisk || !sameCard(*onDisk, card)) return CardOnDisk::Changed;
  // Judged by the date in the file, which another program may have moved on since the load.
  if (isCardDue(onDisk->autoBooking, onDisk->paymentsPerYear, today)) return CardOnDisk::Due;
  lastBooking = onDisk->autoBooking;
  return CardOnDisk::Booked;
}

bool recordCardDate(const files::FileLock& held, std::string_view path, CardFileOrigin& origin,
                    const FixedCostCard& card) {
  // Asked before the rewrite, which changes the state itself.
  const bool asOrigin = files::fileState(path) == origin.state;
  bool missing = false;
  const files::RewriteResult result =
      files::rewriteFile(held, path, kMaxCardFileBytes, [&](const std::optional<std::vector<std::uint8_t>>& old) {
        std::optional<FixedCostCard> onDisk = old ? recordAt(*old, card.filePosition) : std::nullopt;
        missing = !onDisk;
        if (missing) return std::optional<std::vector<std::uint8_t>>();
        onDisk->autoBooking = card.autoBooking;
        std::vector<std::uint8_t> content = *old;
        onDisk->write(std::span<std::uint8_t, FixedCostCard::kSize>(
            content.data() + static_cast<std::size_t>(card.filePosition) * FixedCostCard::kSize, FixedCostCard::kSize));
        return std::optional(std::move(content));
      });
  if (result != files::RewriteResult::Written) {
    // Returning no content is no error to rewriteFile, so the code for a missing card is set here.
    if (missing) files::setLastDosError(files::dos::kFileNotFound);
    return false;
  }
  // If the file already differed, origin keeps its old state, so later checks still see that the
  // list is out of date.
  if (asOrigin) origin.state = files::fileState(path).value_or(files::FileState{});
  return true;
}

std::optional<CardRecord> cardRecordAt(const files::FileLock& held, std::string_view path, int position) {
  bool failed = false;
  const auto bytes = files::readFile(held, path, kMaxCardFileBytes, failed);
  const auto record = bytes ? recordBytesAt(*bytes, position) : std::span<const std::uint8_t>();
  if (record.empty()) return std::nullopt;
  CardRecord out;
  std::copy(record.begin(), record.end(), out.begin());
  return out;
}

CardDateCompletion completeCardDate(const files::FileLock& held, std::string_view path, int position,
                                    const CardRecord& before, std::string_view date) {
  FixedCostCard card;
  card.read(before);
  card.autoBooking = date;
  CardRecord dated;
  card.write(dated);
  CardDateCompletion outcome = CardDateCompletion::NotThere;
  const files::RewriteResult result =
      files::rewriteFile(held, path, kMaxCardFileBytes, [&](const std::optional<std::vector<std::uint8_t>>& old) {
        const auto record = old ? recordBytesAt(*old, position) : std::span<const std::uint8_t>();
        const auto is = [&](const CardRecord& r) {
          return !record.empty() && std::equal(record.begin(), record.end(), r.begin(), r.end());
        };
        // Tested before the comparison with before: when both records are equal, nothing needs
        // writing.
        if (is(dated)) outcome = CardDateCompletion::Unchanged;
        if (outcome == CardDateCompletion::Unchanged || !is(before)) return std::optional<std::vector<std::uint8_t>>();
        std::vector<std::uint8_t> content = *old;
        // record points into old, so its offset there is also the place in the copy.
        std::copy(dated.begin(), dated.end(), content.begin() + (record.data() - old->data()));
        outcome = CardDateCompletion::Written;
        return std::optional(std::move(content));
      });
  // The result is checked first, because outcome already says Written when putting the content in
  // place fails.
  if (result == files::RewriteResult::Written || result == files::RewriteResult::Unchanged) return outcome;
  return CardDateCompletion::Failed;
}

}  // namespace fixcost
