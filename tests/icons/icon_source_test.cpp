// The icon compiler: reading ORDER and the pictures, rejecting malformed
// ones with the file and line, and writing the icon file.
#include "tools/iconc/icon_source.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using toolkit::IconRecord;

namespace {

// Builds picture texts from lines of 30 characters and feeds them to the icon parser, then runs
// the whole compiler in a directory of its own. A malformed picture is mostly a good one with a
// single line swapped or some lines missing, so the expected line number follows from how it was
// built. The directory tests write ORDER and the pictures as files, call compileIcons or start the
// compiler program, and then look at the output file and the error text.
std::string pictureLine(char c = '8') { return std::string(30, c) + "\n"; }

// The default is a whole picture; a smaller count gives one that breaks off early.
std::string picture(int lines = 30) {
  std::string text;
  for (int i = 0; i < lines; ++i) text += pictureLine();
  return text;
}

std::string withLine(int index, const std::string& line) {
  std::string text;
  for (int i = 0; i < 30; ++i) text += i == index ? line : pictureLine();
  return text;
}

void writeText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class IconDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time out of each other's
    // directory.
    dir_ = fs::temp_directory_path() / ("talo_icons_" + std::to_string(getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a run that ended before TearDown may have left under the same name.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

}  // namespace

TEST(IconPicture, ReadsHexDigitsAfterTheDescription) {
  std::string text = "# An example.\n#\n";
  for (int row = 0; row < 30; ++row) {
    // The digits shift by one from row to row, so all sixteen occur and neighbouring pixels
    // differ.
    for (int column = 0; column < 30; ++column) text += "0123456789ABCDEF"[(row + column) % 16];
    text += row % 2 ? "\r\n" : "\n";  // either line end
  }
  // Row 29 is odd and ends in CR LF, so this takes off the LF and leaves the CR; the second
  // variant puts an LF back with its blank lines.
  text.pop_back();                                              // no line end after the last line
  for (const std::string& variant : {text, text + "\n\n\n"}) {  // blank lines after the picture do no harm
    IconRecord icon;
    std::string error;
    ASSERT_TRUE(iconc::parseIconPicture(variant, "X.txt", icon, error)) << error;
    for (int row = 0; row < 30; ++row) {
      for (int column = 0; column < 30; ++column) EXPECT_EQ(icon.pixel(column, row), (row + column) % 16);
    }
  }
}

TEST(IconPicture, RejectsAMalformedPictureNamingFileAndLine) {
  struct Case {
    const char* what;
    std::string text;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"short line", withLine(4, std::string(29, '8') + "\n"), "P.txt:5: "},
      {"long line", withLine(0, std::string(31, '8') + "\n"), "P.txt:1: "},
      {"letter beyond F", withLine(9, std::string(12, '8') + "G" + std::string(17, '8') + "\n"),
       "P.txt:10: character 'G' in column 13"},
      {"lower-case digit", withLine(29, std::string(29, '8') + "a\n"), "P.txt:30: character 'a' in column 30"},
      {"blank inside", withLine(2, std::string(15, '8') + " " + std::string(14, '8') + "\n"), "P.txt:3: "},
      {"description after the start", withLine(1, "# late\n"), "P.txt:2: "},
      {"too few lines", picture(29), "P.txt:30: the picture ends after 29 of 30 lines"},
      {"too few lines after a description", "# x\n" + picture(3), "P.txt:5: "},
      {"empty file", "", "P.txt:1: "},
      {"text after the picture", picture(30) + pictureLine(), "P.txt:31: text after"},
      {"text after blank lines", picture(30) + "\n\n# end\n", "P.txt:33: text after"},
  };
  for (const Case& c : cases) {
    IconRecord icon;
    std::string error;
    EXPECT_FALSE(iconc::parseIconPicture(c.text, "P.txt", icon, error)) << c.what;
    // rfind from position 0 can match at the start alone, so this tests for a prefix and leaves
    // the rest of the message open.
    EXPECT_EQ(error.rfind(c.expected, 0), 0u) << c.what << ": " << error;
  }
}

TEST(IconOrder, ListsNamesAndRejectsBadOnes) {
  std::vector<std::string> names;
  std::string error;
  // One list with a blank line, a CR LF end and a last name without a line end.
  ASSERT_TRUE(iconc::parseIconOrder("LOAD\n\nEINSTELL\r\nNPGUP", "ORDER", names, error)) << error;
  EXPECT_EQ(names, (std::vector<std::string>{"LOAD", "EINSTELL", "NPGUP"}));

  const std::vector<std::pair<std::string, std::string>> bad = {
      {"LOAD\nload\n", "ORDER:2: \"load\" is not an icon name"},
      {"EINSTELLX\n", "ORDER:1: \"EINSTELLX\" is not an icon name"},
      {"OK\n../X\n", "ORDER:2: "},
      {"OK\nLOAD\nOK\n", "ORDER:3: \"OK\" is listed twice"},
      {"\n\n", "ORDER: lists no icon"},
  };
  for (const auto& [text, expected] : bad) {
    EXPECT_FALSE(iconc::parseIconOrder(text, "ORDER", names, error)) << text;
    EXPECT_EQ(error.rfind(expected, 0), 0u) << text << ": " << error;
  }
}

TEST_F(IconDirectory, WritesOneRecordPerNameInTheOrderGiven) {
  // B stands before A, so the order of the list and that of the alphabet give different files.
  writeText(dir_ / "ORDER", "B\nA\n");
  writeText(dir_ / "A.txt", picture());
  writeText(dir_ / "B.txt", withLine(0, "F" + std::string(29, '8') + "\n"));
  std::string error;
  ASSERT_TRUE(iconc::compileIcons(dir_, dir_ / "OUT.ICN", error)) << error;
  const std::string bytes = readText(dir_ / "OUT.ICN");
  ASSERT_EQ(bytes.size(), 2 * IconRecord::kSize);
  // The length byte 1, then the name. The literal is split because B would otherwise be read as a
  // further hex digit.
  EXPECT_EQ(bytes.substr(0, 2), std::string("\x01"
                                            "B"));
  // Byte 9 is the first after the length byte and the eight name bytes; it packs the first two
  // columns, F and 8.
  EXPECT_EQ(static_cast<std::uint8_t>(bytes[9]), 0xF8);  // column 1 of row 1 is colour 15
  EXPECT_EQ(bytes.substr(IconRecord::kSize, 2), std::string("\x01"
                                                            "A"));
  EXPECT_FALSE(fs::exists(dir_ / "OUT.ICN.new"));
}

TEST_F(IconDirectory, KeepsTheOldIconFileWhenAPictureIsBadOrMissing) {
  writeText(dir_ / "ORDER", "A\nB\n");
  writeText(dir_ / "A.txt", picture());
  // Stands for an earlier icon file; both failures below must leave it as it is.
  writeText(dir_ / "OUT.ICN", "old");
  std::string error;
  EXPECT_FALSE(iconc::compileIcons(dir_, dir_ / "OUT.ICN", error));
  EXPECT_EQ(error, (dir_ / "B.txt").string() + ": cannot be read");

  writeText(dir_ / "B.txt", picture(12));
  EXPECT_FALSE(iconc::compileIcons(dir_, dir_ / "OUT.ICN", error));
  EXPECT_EQ(error.rfind((dir_ / "B.txt").string() + ":13: ", 0), 0u) << error;
  EXPECT_EQ(readText(dir_ / "OUT.ICN"), "old");
  EXPECT_FALSE(fs::exists(dir_ / "OUT.ICN.new"));
}

TEST_F(IconDirectory, TheCompilerExitsWithAnErrorForABadPicture) {
  writeText(dir_ / "ORDER", "A\n");
  writeText(dir_ / "A.txt", withLine(6, std::string(30, 'x') + "\n"));
  // The quotes keep the shell from splitting the paths, and 2>&1 brings the error text into the
  // pipe.
  const std::string command =
      std::string("'") + TALO_ICONC + "' '" + dir_.string() + "' '" + (dir_ / "OUT.ICN").string() + "' 2>&1";
  FILE* run = popen(command.c_str(), "r");
  ASSERT_NE(run, nullptr);
  std::string output;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, run)) output += buffer;
  // The output is read to its end first; pclose then waits for the compiler and gives its status.
  const int status = pclose(run);
  EXPECT_NE(status, 0);
  EXPECT_NE(output.find((dir_ / "A.txt").string() + ":7: character 'x' in column 1"), std::string::npos) << output;
  EXPECT_FALSE(fs::exists(dir_ / "OUT.ICN"));
}
