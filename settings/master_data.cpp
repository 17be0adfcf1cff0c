/*
 * Keeps the master data of the accounts as fixed records in one shared file, found by the account
 * number at the start of each. Loading scans the records until the number turns up; saving
 * rebuilds the whole file content in memory and hands it over for replacement. Removal is left to
 * the routine shared with the other account lists.
 */
#include "settings/master_data.h"

#include <array>
#include <optional>
#include <vector>

#include "files/record_file.h"
#include "files/safe_write.h"
#include "records/record_fields.h"

namespace settings {

// The order and capacities are the file layout, the same as in write. With a length byte for each
// string and 6 bytes for each amount they add up to 188.
void MasterData::read(std::span<const std::uint8_t, kSize> bytes) {
  records::RecordReader in(bytes);
  accountNumber = in.string(10);
  owner = in.string(32);
  bank = in.string(32);
  street = in.string(32);
  town = in.string(32);
  bankCode = in.string(10);
  overdraftLimit = in.real48();
  overdraftUntil = in.string(10);
  exemptionAmount = in.real48();
  exemptionUntil = in.string(10);
}

void MasterData::write(std::span<std::uint8_t, kSize> bytes) const {
  records::RecordWriter out(bytes);
  out.string(accountNumber, 10);
  out.string(owner, 32);
  out.string(bank, 32);
  out.string(street, 32);
  out.string(town, 32);
  out.string(bankCode, 10);
  out.real48(overdraftLimit);
  out.string(overdraftUntil, 10);
  out.real48(exemptionAmount);
  out.string(exemptionUntil, 10);
}

namespace {

std::string masterDataPath(std::string_view dataPath) {
  return std::string(dataPath) + std::string(kMasterDataFileName);
}

// Reads no further than the first field, so the account number has to stay at the start of the
// record.
std::string keyOf(std::span<const std::uint8_t> record) {
  records::RecordReader in(record);
  return in.string(10);
}

}  // namespace

MasterDataLoad loadMasterData(std::string_view dataPath, MasterData& record) {
  // Copied because the reset after a failed search empties the record, number included.
  const std::string number = record.accountNumber;
  bool found = false;
  const files::ReadEnd end = files::readRecords(masterDataPath(dataPath), MasterData::kSize, account::kMaxListRecords,
                                                [&](std::span<const std::uint8_t> bytes) {
                                                  // True asks for the next record and false ends the
                                                  // reading, so the first record of a number wins.
                                                  if (keyOf(bytes) != number) return true;
                                                  record.read(bytes.first<MasterData::kSize>());
                                                  found = true;
                                                  return false;
                                                });
  if (found) return MasterDataLoad::Found;
  record = MasterData{};
  record.accountNumber = number;
  return end == files::ReadEnd::Failed || end == files::ReadEnd::TooLarge ? MasterDataLoad::NotOpened
                                                                          : MasterDataLoad::NotFound;
}

bool saveMasterData(std::string_view dataPath, const MasterData& record) {
  std::array<std::uint8_t, MasterData::kSize> bytes{};
  record.write(bytes);
  using Content = std::optional<std::vector<std::uint8_t>>;
  // An empty result only tells rewriteFile to give up; this flag keeps the reason for the code set
  // afterwards.
  bool damaged = false;
  const auto result =
      files::rewriteFile(masterDataPath(dataPath), files::maxFileBytes(MasterData::kSize, account::kMaxListRecords),
                         [&](const Content& old) {
                           // A missing file counts as empty content, which passes the length test
                           // and receives the record as its first.
                           std::vector<std::uint8_t> content = old.value_or(std::vector<std::uint8_t>{});
                           // Two records make 376 bytes; a file of 400 has 24 left over and is
                           // refused.
                           if (content.size() % MasterData::kSize != 0) {
                             damaged = true;
                             return Content();
                           }
                           bool replaced = false;
                           for (std::size_t at = 0; at + MasterData::kSize <= content.size(); at += MasterData::kSize) {
                             if (keyOf(std::span(content).subspan(at, MasterData::kSize)) == record.accountNumber) {
                               std::copy(bytes.begin(), bytes.end(), content.begin() + static_cast<std::ptrdiff_t>(at));
                               replaced = true;
                               break;
                             }
                           }
                           if (!replaced) content.insert(content.end(), bytes.begin(), bytes.end());
                           return Content(std::move(content));
                         });
  // Set only after rewriteFile has returned, so that nothing it does on the way out can replace
  // the code.
  if (damaged) files::setLastDosError(files::dos::kInvalidFormat);
  return result == files::RewriteResult::Written;
}

account::ListRemoval removeMasterData(std::string_view dataPath, std::string_view number) {
  return account::removeListRecord(dataPath, kMasterDataFileName, MasterData::kSize, number);
}

}  // namespace settings
