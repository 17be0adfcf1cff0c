// The master data of one account: the 188-byte record of STAMM.DAT in the
// data directory, keyed by the account number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "account/account_list.h"

namespace settings {

inline constexpr std::string_view kMasterDataFileName = "STAMM.DAT";

struct MasterData {
  static constexpr std::size_t kSize = 188;

  std::string accountNumber;   // capacity 10, the key
  std::string owner;           // INHABER, capacity 32
  std::string bank;            // BANK, capacity 32
  std::string street;          // STRASSE, capacity 32
  std::string town;            // ORT, capacity 32
  std::string bankCode;        // BLZ, capacity 10
  double overdraftLimit = 0;   // DISPOLIMIT, real48
  std::string overdraftUntil;  // date, capacity 10
  double exemptionAmount = 0;  // FREISTELLUNG, real48
  std::string exemptionUntil;  // date, capacity 10

  void read(std::span<const std::uint8_t, kSize> bytes);
  void write(std::span<std::uint8_t, kSize> bytes) const;
};

enum class MasterDataLoad {
  Found,
  NotFound,   // no record of the number
  NotOpened,  // STAMM.DAT could not be opened (DOS code kept), also when it is missing
};

// Fills record with the record of record.accountNumber from STAMM.DAT in the
// data directory; otherwise record is the empty record of that number.
MasterDataLoad loadMasterData(std::string_view dataPath, MasterData& record);

// Puts the record into STAMM.DAT: over the record of the same number, which
// keeps its place, or appended after the others; the file is created when
// missing. The whole file is replaced under the lock, so a failure (false,
// DOS code kept) leaves it as it was. A file that ends in a short record is
// left alone (code 11, invalid format): the record cut short may be what is
// left of someone's master data.
bool saveMasterData(std::string_view dataPath, const MasterData& record);

// Takes every master-data record of number out of STAMM.DAT in the data
// directory.
account::ListRemoval removeMasterData(std::string_view dataPath, std::string_view number);

}  // namespace settings
