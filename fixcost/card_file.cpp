#include "fixcost/card_file.h"

#include <array>

#include "files/dos_error.h"
#include "files/record_file.h"

namespace fixcost {

std::string cardFilePath(std::string_view dataPath) { return std::string(dataPath) + std::string(kCardFileName); }

CardFileLoad readCardFile(CardList& list, std::string_view path, files::FileState* loaded) {
  list.clear();
  files::RecordFile file(FixedCostCard::kSize);
  if (!file.openRead(path)) {
    const int code = files::lastDosError();
    if (loaded) *loaded = files::fileState(path).value_or(files::FileState{});
    files::setLastDosError(code);
    return CardFileLoad::OpenFailed;
  }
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
      if (!list.appendCard(card)) result = CardFileLoad::TooMany;
    }
  }
  file.close();
  list.setSaved(true);
  return result;
}

files::ReplaceResult replaceCardFile(const CardList& list, std::string_view path, const files::FileState* expected) {
  return files::replaceFile(path, files::recordBytes(list.cards()), {.expected = expected});
}

}  // namespace fixcost
