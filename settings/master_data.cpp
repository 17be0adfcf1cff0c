#include "settings/master_data.h"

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

account::ListRemoval removeMasterData(std::string_view dataPath, std::string_view number) {
  return account::removeListRecord(dataPath, kMasterDataFileName, MasterData::kSize, number);
}

}  // namespace settings
