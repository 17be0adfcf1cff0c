#include "settings/master_data.h"

#include <array>

#include "files/record_file.h"
#include "files/safe_write.h"
#include "records/record_fields.h"

namespace settings {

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

std::span<const std::uint8_t, MasterData::kSize> masterRecord(std::span<const std::uint8_t> bytes) {
  return bytes.first<MasterData::kSize>();
}

}  // namespace

MasterDataLoad loadMasterData(std::string_view dataPath, MasterData& record) {
  const std::string number = record.accountNumber;
  bool found = false;
  const files::ReadEnd end = files::readRecords(masterDataPath(dataPath), MasterData::kSize,
                                                [&](std::span<const std::uint8_t> bytes) {
                                                  MasterData candidate;
                                                  candidate.read(masterRecord(bytes));
                                                  found = candidate.accountNumber == number;
                                                  if (found) record = candidate;
                                                  return !found;
                                                });
  if (found) return MasterDataLoad::Found;
  record = MasterData{};
  record.accountNumber = number;
  return end == files::ReadEnd::Failed ? MasterDataLoad::NotOpened : MasterDataLoad::NotFound;
}

bool saveMasterData(std::string_view dataPath, const MasterData& record) {
  std::array<std::uint8_t, MasterData::kSize> recordBytes;
  record.write(recordBytes);
  const auto result = files::rewriteFile(masterDataPath(dataPath), [&](const std::optional<std::vector<std::uint8_t>>& old) {
    std::vector<std::uint8_t> content;
    bool written = false;
    if (old) {
      files::forEachRecord(*old, MasterData::kSize, [&](std::span<const std::uint8_t> bytes) {
        MasterData candidate;
        candidate.read(masterRecord(bytes));
        const bool replace = !written && candidate.accountNumber == record.accountNumber;
        written = written || replace;
        const std::span<const std::uint8_t> kept = replace ? std::span<const std::uint8_t>(recordBytes) : bytes;
        content.insert(content.end(), kept.begin(), kept.end());
        return true;
      });
    }
    if (!written) content.insert(content.end(), recordBytes.begin(), recordBytes.end());
    return std::optional(std::move(content));
  });
  return result == files::RewriteResult::Written;
}

account::ListRemoval removeMasterData(std::string_view dataPath, std::string_view number) {
  return account::removeListRecord(dataPath, kMasterDataFileName, MasterData::kSize, number);
}

}  // namespace settings
