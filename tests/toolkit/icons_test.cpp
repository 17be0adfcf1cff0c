/*
 * Writes small icon files, loads them into ui.icons and checks the pixels drawIcon puts on the
 * screen. Most icons are a single colour, so one pixel inside the button tells which record was
 * chosen. Each test writes its file before loading it, except where the missing file is the case
 * under test.
 */
#include "toolkit/icons.h"

#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "tests/support/scripted_ui.h"
#include "toolkit/draw.h"

using namespace toolkit;

namespace {

// An icon whose pixels are all one colour.
IconRecord plainIcon(const std::string& name, std::uint8_t colour) {
  IconRecord icon;
  icon.name = name;
  icon.pixels.fill(colour);
  return icon;
}

class IconsTest : public ToolkitTest {
 protected:
  // Runs after a failed test too; removing a file that was never written is no error.
  ~IconsTest() override { std::filesystem::remove(path_); }

  // Writes the records back to back and leaves out the last cut bytes, which must not exceed the
  // total length.
  void writeFile(const std::vector<IconRecord>& icons, std::size_t cut = 0) {
    std::ofstream out(path_, std::ios::binary);
    std::string bytes;
    for (const IconRecord& icon : icons) {
      std::array<std::uint8_t, IconRecord::kSize> rec;
      icon.write(rec);
      bytes.append(reinterpret_cast<const char*>(rec.data()), rec.size());
    }
    bytes.resize(bytes.size() - cut);
    out << bytes;
  }

  // The process id keeps test programs running at the same time from sharing one file.
  std::string path_ = (std::filesystem::temp_directory_path() / ("talo_icons" + std::to_string(getpid()))).string();
};

}  // namespace

TEST_F(IconsTest, DrawsTheNamedIconAsAButton) {
  IconRecord pattern;
  pattern.name = "OK";
  // A row has 30 pixels, no multiple of 16, so row 1 starts with colour 14 instead of 0. Swapped
  // rows and columns or a wrong row length would therefore show.
  for (int i = 0; i < 900; ++i) pattern.pixels[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i % 16);
  writeFile({plainIcon("LOAD", 1), pattern, plainIcon("END", 4)});
  ASSERT_TRUE(loadIcons(ui, path_));
  ASSERT_EQ(ui.icons.size(), 3u);
  // The button edge takes one pixel, so the icon itself starts at (446, 271).
  drawIcon(ui, "OK", 445, 270);
  EXPECT_TRUE(lineIs(kLight, {445, 270, 476, 270}));  // raised button edges
  EXPECT_TRUE(lineIs(kBlack, {445, 301, 475, 301}));
  for (int row = 0; row < 30; ++row)
    for (int col = 0; col < 30; ++col) ASSERT_EQ(px(446 + col, 271 + row), (row * 30 + col) % 16);
}

TEST_F(IconsTest, UnknownNameDrawsTheLastIconAndDuplicatesTheFirst) {
  writeFile({plainIcon("LOAD", 1), plainIcon("SAVE", 2), plainIcon("LOAD", 3), plainIcon("END", 4)});
  ASSERT_TRUE(loadIcons(ui, path_));
  drawIcon(ui, "LOAD", 0, 0);
  EXPECT_EQ(px(10, 10), 1);
  drawIcon(ui, "NICHTDA", 0, 0);
  EXPECT_EQ(px(10, 10), 4);
  drawIcon(ui, "load", 0, 0);  // case matters
  EXPECT_EQ(px(10, 10), 4);
  drawIcon(ui, "LOA", 0, 0);  // so does the length
  EXPECT_EQ(px(10, 10), 4);
}

TEST_F(IconsTest, MissingShortAndEmptyFiles) {
  // Nothing has been written yet, so this is the missing file.
  EXPECT_FALSE(loadIcons(ui, path_));
  writeFile({plainIcon("LOAD", 1), plainIcon("SAVE", 2)}, 10);  // the last record cut short
  EXPECT_FALSE(loadIcons(ui, path_));
  // A file of no records loads successfully, unlike one that ends inside a record.
  writeFile({});
  EXPECT_TRUE(loadIcons(ui, path_));
  drawIcon(ui, "LOAD", 100, 100);  // no icons: the bare button
  EXPECT_EQ(px(110, 110), 8);
}
