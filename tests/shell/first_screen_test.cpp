// The first screen of TALOBUCH, pixel for pixel: every colour index of the
// framebuffer and the colour that each of the 16 indices shows, compared
// with the picture recorded in first_screen.gz (first_screen.png beside it
// shows the same screen to a person). TALO_RECORD_FIRST_SCREEN=PATH writes
// a new recording instead of comparing, for a deliberate change of the screen.
#include <zlib.h>

#include <cstdlib>
#include <vector>

#include "platform/rgb_image.h"
#include "platform/scripted/png.h"
#include "tests/support/talobuch_run.h"

namespace {

constexpr std::size_t kPixels = platform::kScreenWidth * platform::kScreenHeight;

// The 16 colours as red, green, blue, then the colour index of every pixel.
std::vector<std::uint8_t> screenRecord(const platform::Machine& m) {
  std::vector<std::uint8_t> record;
  for (int i = 0; i < 16; ++i) {
    const platform::Rgb c = m.screen.colourOf(i);
    record.insert(record.end(), {c.r, c.g, c.b});
  }
  record.insert(record.end(), m.screen.pixels(), m.screen.pixels() + kPixels);
  return record;
}

std::vector<std::uint8_t> readRecording(const std::string& path) {
  std::vector<std::uint8_t> bytes(48 + kPixels + 1);
  gzFile in = gzopen(path.c_str(), "rb");
  if (in == nullptr) return {};
  const int n = gzread(in, bytes.data(), static_cast<unsigned>(bytes.size()));
  gzclose(in);
  bytes.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
  return bytes;
}

void writeRecording(const std::string& path, const std::vector<std::uint8_t>& record) {
  gzFile out = gzopen(path.c_str(), "wb9");
  ASSERT_NE(out, nullptr) << path;
  EXPECT_EQ(gzwrite(out, record.data(), static_cast<unsigned>(record.size())), static_cast<int>(record.size()));
  gzclose(out);
}

}  // namespace

TEST(FirstScreen, IsTheRecordedPicture) {
  TalobuchRun t;
  std::vector<std::uint8_t> shown;
  t.script().check([&](platform::Machine& m) { shown = screenRecord(m); });
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());

  if (const char* target = std::getenv("TALO_RECORD_FIRST_SCREEN")) {
    writeRecording(std::string(target) + ".gz", shown);
    EXPECT_TRUE(platform::scripted::writeScreenPng(std::string(target) + ".png", t.machine));
    return;
  }
  const std::vector<std::uint8_t> recorded = readRecording(TALO_FIRST_SCREEN);
  ASSERT_EQ(recorded.size(), shown.size()) << "no complete recording in " << TALO_FIRST_SCREEN;
  for (int i = 0; i < 16; ++i) {
    const auto at = static_cast<std::size_t>(3 * i);
    EXPECT_TRUE(std::equal(shown.begin() + at, shown.begin() + at + 3, recorded.begin() + at)) << "colour " << i;
  }
  for (std::size_t p = 48; p < shown.size(); ++p) {
    if (shown[p] != recorded[p]) {
      const std::size_t i = p - 48;
      FAIL() << "pixel (" << i % platform::kScreenWidth << ", " << i / platform::kScreenWidth << ") is colour "
             << int(shown[p]) << ", recorded " << int(recorded[p]);
    }
  }
}
