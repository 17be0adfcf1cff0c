// STAMM.DAT: loading by key, saving in place or appended, failures.
#include "settings/master_data.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <filesystem>

#include "files/dos_error.h"
#include "files/fault_injection.h"
#include "tests/support/record_bytes.h"
#include "tests/support/temp_dir.h"

namespace {

using settings::MasterData;
using settings::MasterDataLoad;
using testing_support::Bytes;
using testing_support::readBytes;

// Lets the tests compare whole records at once, including the fields they never set.
Bytes bytesOf(const MasterData& m) {
  std::array<std::uint8_t, MasterData::kSize> r{};
  m.write(r);
  return Bytes(r.begin(), r.end());
}

// Fields not named here keep the values of a new MasterData, so two calls with the same arguments
// give the same bytes.
MasterData record(const std::string& number, const std::string& owner, double limit = 0) {
  MasterData m;
  m.accountNumber = number;
  m.owner = owner;
  m.overdraftLimit = limit;
  return m;
}

class MasterDataFileTest : public ::testing::Test {
 protected:
  std::string file() const { return dir / "STAMM.DAT"; }
  testing_support::TempDir dir;
};

TEST_F(MasterDataFileTest, CreatedRewrittenInPlaceAndAppended) {
  ASSERT_TRUE(settings::saveMasterData(dir.path(), record("1234", "ERSTER", 500)));
  EXPECT_EQ(readBytes(file()), bytesOf(record("1234", "ERSTER", 500)));  // one 188-byte record
  // 123 is the beginning of 1234, which is already stored. A search that compared only the first
  // characters would overwrite that record instead of adding one.
  ASSERT_TRUE(settings::saveMasterData(dir.path(), record("123", "ZWEITER")));
  ASSERT_TRUE(settings::saveMasterData(dir.path(), record("99", "DRITTER")));
  // From here on both numbers exist, so these saves replace the records at the first and second
  // place and leave the third alone.
  ASSERT_TRUE(settings::saveMasterData(dir.path(), record("1234", "GEAENDERT", 750)));
  ASSERT_TRUE(settings::saveMasterData(dir.path(), record("123", "AUCH GEAENDERT")));
  Bytes expected = bytesOf(record("1234", "GEAENDERT", 750));
  testing_support::append(expected, bytesOf(record("123", "AUCH GEAENDERT")));
  testing_support::append(expected, bytesOf(record("99", "DRITTER")));
  EXPECT_EQ(readBytes(file()), expected);

  // 12 is shorter and 12345 longer than the stored numbers; neither may match, as the whole number
  // is the key.
  const struct {
    const char* number;
    MasterDataLoad result;
    const char* owner;
  } loads[] = {{"123", MasterDataLoad::Found, "AUCH GEAENDERT"},
               {"1234", MasterDataLoad::Found, "GEAENDERT"},
               {"12", MasterDataLoad::NotFound, ""},
               {"12345", MasterDataLoad::NotFound, ""}};
  for (const auto& l : loads) {
    // Filled with old values first, to show that loading clears them when no record is found. Only
    // the number, which is the key, stays.
    MasterData m = record("X", "ALT", 3);
    m.accountNumber = l.number;
    EXPECT_EQ(settings::loadMasterData(dir.path(), m), l.result) << l.number;
    EXPECT_EQ(m.owner, l.owner) << l.number;
    EXPECT_EQ(m.accountNumber, l.number);
    if (l.result == MasterDataLoad::NotFound) {
      EXPECT_EQ(bytesOf(m), bytesOf(record(l.number, "")));
    }
  }
}

TEST_F(MasterDataFileTest, MissingFileShortTailAndFailedWrite) {
  MasterData m = record("123", "ALT", 3);
  // Without a file the result is NotOpened, not NotFound, and the DOS error tells why. The fields
  // are cleared here too.
  EXPECT_EQ(settings::loadMasterData(dir.path(), m), MasterDataLoad::NotOpened);
  EXPECT_EQ(files::lastDosError(), files::dos::kFileNotFound);
  EXPECT_EQ(bytesOf(m), bytesOf(record("123", "")));

  // A file that ends in a short record is left as it is: the record cut
  // short is refused, not dropped.
  Bytes damaged = bytesOf(record("7", "SIEBEN"));
  // 188 + 50 = 238 bytes, which is no whole number of records.
  testing_support::append(damaged, Bytes(50, 0x11));
  testing_support::writeBytes(file(), damaged);
  EXPECT_FALSE(settings::saveMasterData(dir.path(), record("8", "ACHT")));
  EXPECT_EQ(files::dosErrorText(), "FEHLER: FALSCHES FORMAT");
  EXPECT_EQ(readBytes(file()), damaged);
  // The list of the directory shows that no second file was left over from the refused save.
  EXPECT_EQ(testing_support::listDirectory(dir.path()), std::vector<std::string>{"STAMM.DAT"});
  // The same save works once the tail is gone, so the tail alone was the reason for the refusal.
  testing_support::writeBytes(file(), bytesOf(record("7", "SIEBEN")));
  ASSERT_TRUE(settings::saveMasterData(dir.path(), record("8", "ACHT")));
  Bytes expected = bytesOf(record("7", "SIEBEN"));
  testing_support::append(expected, bytesOf(record("8", "ACHT")));
  EXPECT_EQ(readBytes(file()), expected);

  // A write that fails leaves the file as it was.
  files::fault::arm(1, files::fault::Effect::Fail, files::fault::Step::Write, ENOSPC);
  // Number 7 is the first record, so this would be a change in place; its old content and the
  // record behind it must both survive.
  EXPECT_FALSE(settings::saveMasterData(dir.path(), record("7", "NEU")));
  files::fault::disarm();
  EXPECT_EQ(files::dosErrorText(), "FEHLER: SCHREIBFEHLER");
  EXPECT_EQ(readBytes(file()), expected);
  EXPECT_EQ(testing_support::listDirectory(dir.path()), std::vector<std::string>{"STAMM.DAT"});
}

// A STAMM.DAT of 60 GB (sparse) is neither searched nor rewritten: the
// capacity text at once, the file as it was.
TEST_F(MasterDataFileTest, AFileOfAbsurdSizeIsLeftUnread) {
  // Rounded down to whole records, 64424509280 bytes, so that the file is refused for its size and
  // not for a short tail.
  testing_support::writeSparseFile(file(), (60ull << 30) / MasterData::kSize * MasterData::kSize,
                                   bytesOf(record("123", "ALT")));
  const Bytes before = testing_support::sparseFileBytes(file());
  MasterData m = record("123", "", 0);
  EXPECT_EQ(settings::loadMasterData(dir.path(), m), MasterDataLoad::NotOpened);
  EXPECT_EQ(files::lastDosError(), files::dos::kInsufficientMemory);
  EXPECT_EQ(m.owner, "");
  // Loading has just set the same code. Without the reset the check after saving could pass on the
  // old value.
  files::setLastDosError(0);
  EXPECT_FALSE(settings::saveMasterData(dir.path(), record("123", "NEU")));
  EXPECT_EQ(files::lastDosError(), files::dos::kInsufficientMemory);
  EXPECT_EQ(testing_support::sparseFileBytes(file()), before);
  EXPECT_EQ(testing_support::listDirectory(dir.path()), std::vector<std::string>{"STAMM.DAT"});
}

}  // namespace
