// The built TALOBUCH.ICN: one 459-byte record per name of icons/ORDER, in
// that order, holding the pictures of icons/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "toolkit/icon_record.h"
#include "tools/iconc/icon_source.h"

namespace fs = std::filesystem;
using toolkit::IconRecord;

namespace {

// Compares the built icon file with its sources: the names in ORDER give the expected sequence,
// and each picture is parsed again and compared with the pixels of the record at the same index. A
// second test looks at the colours of the built records alone. The paths come from TALO_ICON_DIR
// and TALO_ICON_FILE, which the build has to define.
std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> iconOrder() {
  std::vector<std::string> names;
  std::string error;
  EXPECT_TRUE(iconc::parseIconOrder(readText(fs::path(TALO_ICON_DIR) / "ORDER"), "ORDER", names, error)) << error;
  return names;
}

std::vector<IconRecord> builtIcons() {
  const std::string bytes = readText(TALO_ICON_FILE);
  // A remainder means a file cut or padded in the middle of a record; the division below would
  // drop those bytes unseen.
  EXPECT_EQ(bytes.size() % IconRecord::kSize, 0u);
  std::vector<IconRecord> icons(bytes.size() / IconRecord::kSize);
  for (std::size_t i = 0; i < icons.size(); ++i) {
    icons[i].read(std::span<const std::uint8_t, IconRecord::kSize>(
        reinterpret_cast<const std::uint8_t*>(bytes.data()) + i * IconRecord::kSize, IconRecord::kSize));
  }
  return icons;
}

}  // namespace

TEST(IconFile, HoldsEveryIconTheProgramsAskForInTheOrderOfTheList) {
  const std::vector<std::string> order = iconOrder();
  const std::vector<std::string> asked = {"LOAD",  "SAVE",  "EINSTELL", "PALETTE", "EINGABE", "GRAFIK",   "AUSZUG",
                                          "TOOL",  "STAMM", "LISTE",    "FILTER",  "SWITCH",  "KALENDER", "TRECH",
                                          "INFO",  "END",   "NSTART",   "NUP",     "NDOWN",   "NSTOP",    "NPGUP",
                                          "NPGDN", "NLEFT", "NRIGHT",   "DRUCKER", "KLO",     "OK",       "BUCHEN"};
  EXPECT_EQ(order, asked);

  const std::vector<IconRecord> icons = builtIcons();
  // Fatal, because the loop below uses the index into icons for order too.
  ASSERT_EQ(icons.size(), order.size());
  // 28 names of 459 bytes each make 12852 bytes.
  EXPECT_EQ(fs::file_size(TALO_ICON_FILE), 28 * IconRecord::kSize);
  for (std::size_t i = 0; i < icons.size(); ++i) {
    EXPECT_EQ(icons[i].name, order[i]);
    IconRecord source;
    std::string error;
    const fs::path picture = fs::path(TALO_ICON_DIR) / (order[i] + ".txt");
    ASSERT_TRUE(iconc::parseIconPicture(readText(picture), picture.string(), source, error)) << error;
    EXPECT_EQ(icons[i].pixels, source.pixels) << order[i];
  }
}

// Every picture blends into the grey button face at its edge and leaves out
// colour 13, the signal colour, which blinks.
TEST(IconFile, PicturesKeepTheFaceAtTheirEdgeAndAvoidTheBlinkingColour) {
  for (const IconRecord& icon : builtIcons()) {
    for (int i = 0; i < 30; ++i) {
      // One i visits a pixel on each of the four sides: i = 5 gives (5,0), (5,29), (0,5) and
      // (29,5). From 0 to 29 this covers the whole border, the corners twice.
      for (const auto& [column, row] : {std::pair{i, 0}, {i, 29}, {0, i}, {29, i}}) {
        EXPECT_EQ(icon.pixel(column, row), 8) << icon.name << " at " << column << "," << row;
      }
    }
    for (std::uint8_t colour : icon.pixels) EXPECT_NE(colour, 13) << icon.name;
  }
}
