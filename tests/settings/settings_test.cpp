#include "settings/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <numeric>

#include "files/dos_error.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace settings;
using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;
using Bytes = std::vector<std::uint8_t>;

Settings sample() {
  Settings s;
  s.options = {1, 0, 1, 0, 1, 0};
  std::iota(s.palette.begin(), s.palette.end(), std::uint8_t{10});
  s.dataPath = "C:\\KONTO\\DATEN\\";
  return s;
}

class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override { files::setLastDosError(0); }
  std::string cfg() const { return dir / "TALOBUCH.CFG"; }
  TempDir dir;
};

TEST_F(SettingsFile, WritesOptionsPaletteAndTheDataPathTwiceCounted) {
  ASSERT_TRUE(writeSettingsFile(sample(), dir.path()));
  const Bytes bytes = readBytes(cfg());
  ASSERT_EQ(bytes.size(), 68u);
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 6), (Bytes{1, 0, 1, 0, 1, 0}));
  EXPECT_EQ(bytes[6], 10);
  EXPECT_EQ(bytes[50], 54);
  EXPECT_EQ(bytes[51], 15);
  EXPECT_EQ(bytes[52], 15);
  EXPECT_EQ(std::string(bytes.begin() + 53, bytes.end()), "C:\\KONTO\\DATEN\\");

  Settings back;
  ASSERT_TRUE(loadSettings(back, dir.path()));
  EXPECT_EQ(back.options, sample().options);
  EXPECT_EQ(back.palette, sample().palette);
  EXPECT_EQ(back.dataPath, sample().dataPath);
}

TEST_F(SettingsFile, AMissingFileChangesNothing) {
  Settings s = sample();
  EXPECT_FALSE(loadSettings(s, dir.path()));
  EXPECT_EQ(s.dataPath, sample().dataPath);
  EXPECT_EQ(s.options, sample().options);
}

TEST_F(SettingsFile, AShortFileFillsWhatItCovers) {
  writeBytes(cfg(), {0, 1, 0, 1, 0, 1, 60, 61});
  Settings s = sample();
  ASSERT_TRUE(loadSettings(s, dir.path()));
  EXPECT_EQ(s.options, (std::array<std::uint8_t, 6>{0, 1, 0, 1, 0, 1}));
  EXPECT_EQ(s.palette[0], 60);
  EXPECT_EQ(s.palette[1], 61);
  EXPECT_EQ(s.palette[2], sample().palette[2]);
  EXPECT_EQ(s.dataPath, sample().dataPath);
}

// A path cut short by the end of the file, an empty one, one whose length
// passes its field (it would take bytes the file does not hold) and one
// holding a NUL (the system would open a name cut short there).
TEST_F(SettingsFile, ADataPathThatNamesNoDirectoryKeepsTheOldPath) {
  const std::string cases[] = {
      std::string("\x0A\x0AWXYZ"),                     // L = 10 but 4 characters
      std::string("\x00\x00", 2),                      // L = 0
      std::string("\x05\xFF\xFF\xFF\xFF\x00\x00", 7),  // a field of 5, a length of 255
      std::string("\4\4AB\0C", 6),                     // a NUL inside
  };
  for (const std::string& path : cases) {
    const std::string bytes = std::string(51, '\0') + path;
    writeBytes(cfg(), Bytes(bytes.begin(), bytes.end()));
    Settings s;
    s.dataPath = "ABCDEFGHIJ/";
    ASSERT_TRUE(loadSettings(s, dir.path()));
    EXPECT_EQ(s.dataPath, "ABCDEFGHIJ/");
  }
}

TEST_F(SettingsFile, ADataPathGetsASeparatorAtItsEnd) {
  const struct {
    std::string stored, read;
  } cases[] = {{"C:\\KONTO", "C:\\KONTO\\"}, {"/home/k", "/home/k/"}, {"D:\\K\\", "D:\\K\\"}, {"/k/", "/k/"}};
  for (const auto& c : cases) {
    const std::string bytes = std::string(51, '\0') + char(c.stored.size()) + char(c.stored.size()) + c.stored;
    writeBytes(cfg(), Bytes(bytes.begin(), bytes.end()));
    Settings s;
    ASSERT_TRUE(loadSettings(s, dir.path()));
    EXPECT_EQ(s.dataPath, c.read);
  }
}

// The data path in the file is code page 437, in memory the host's form:
// an umlaut goes back byte for byte; a path with a character outside code
// page 437 (only the default data directory can have one) is stored as the
// empty path, which reads back as the default again.
TEST_F(SettingsFile, TheDataPathIsStoredInCodePage437) {
  const std::string folder = dir.path() + "Konten-łódź/";
  const struct {
    std::string inMemory;
    std::string stored;
    std::string readBack;
  } cases[] = {
      {"C:\\KÄSE\\", "C:\\K\x8ESE\\", "C:\\KÄSE\\"},
      {"/home/anna/Büro/", "/home/anna/B\x81ro/", "/home/anna/Büro/"},
      {folder, "", "DEFAULT/"},
  };
  for (const auto& c : cases) {
    Settings s = sample();
    s.dataPath = c.inMemory;
    ASSERT_TRUE(writeSettingsFile(s, dir.path()));
    const Bytes bytes = readBytes(cfg());
    ASSERT_EQ(bytes.size(), 53 + c.stored.size()) << c.inMemory;
    EXPECT_EQ(bytes[51], c.stored.size());
    EXPECT_EQ(bytes[52], c.stored.size());
    EXPECT_EQ(std::string(bytes.begin() + 53, bytes.end()), c.stored);
    Settings back;
    back.dataPath = "DEFAULT/";
    ASSERT_TRUE(loadSettings(back, dir.path()));
    EXPECT_EQ(back.dataPath, c.readBack);
  }
}

TEST_F(SettingsFile, AWriteFailureKeepsTheOldFile) {
  EXPECT_FALSE(writeSettingsFile(sample(), dir / "FEHLT/"));
  EXPECT_EQ(files::lastDosError(), 3);
  writeBytes(cfg(), {1, 2, 3});
  chmod(cfg().c_str(), 0444);
  EXPECT_FALSE(writeSettingsFile(sample(), dir.path()));
  EXPECT_EQ(files::lastDosError(), 5);
  EXPECT_EQ(readBytes(cfg()), (Bytes{1, 2, 3}));
}

}  // namespace
