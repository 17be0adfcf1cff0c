/*
 * Turns the screen into a plain row of bytes, stores such records with zlib and finds the first
 * place where two of them differ. screenRecord writes the layout that sameScreen counts back from
 * a byte offset to a colour, pixel or cell, so a change to one needs the same change in the other.
 * A record does not say which kind of screen it holds; the caller has to pass the same kind each
 * time.
 */
#include "tests/support/screen_recording.h"

#include <zlib.h>

#include <algorithm>

#include "platform/scripted/png.h"

namespace testing_support {

namespace {

constexpr std::size_t kPixels = platform::kScreenWidth * platform::kScreenHeight;
constexpr std::size_t kCells = platform::kTextColumns * platform::kTextRows;

std::size_t recordSize(ScreenKind kind) {
  return kRecordColourBytes + (kind == ScreenKind::Graphics ? kPixels : 2 * kCells);
}

}  // namespace

std::vector<std::uint8_t> screenRecord(const platform::Machine& m, ScreenKind kind) {
  std::vector<std::uint8_t> record;
  for (int i = 0; i < 16; ++i) {
    const platform::Rgb c = m.screen.colourOf(i);
    record.insert(record.end(), {c.r, c.g, c.b});
  }
  if (kind == ScreenKind::Graphics) {
    record.insert(record.end(), m.screen.pixels(), m.screen.pixels() + kPixels);
    return record;
  }
  for (int row = 0; row < platform::kTextRows; ++row) {
    for (int column = 0; column < platform::kTextColumns; ++column) {
      const platform::TextCell cell = m.text.cell(column, row);
      record.insert(record.end(), {cell.ch, cell.attribute});
    }
  }
  return record;
}

std::vector<std::uint8_t> readRecording(const std::string& path) {
  // One byte more than a graphics record, so a file that is too long comes back with a size
  // sameScreen rejects instead of being cut to fit.
  std::vector<std::uint8_t> bytes(kRecordColourBytes + kPixels + 1);
  gzFile in = gzopen(path.c_str(), "rb");
  if (in == nullptr) return {};
  const int n = gzread(in, bytes.data(), static_cast<unsigned>(bytes.size()));
  gzclose(in);
  bytes.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
  return bytes;
}

bool writeRecording(const std::string& path, const std::vector<std::uint8_t>& record) {
  gzFile out = gzopen(path.c_str(), "wb9");
  if (out == nullptr) return false;
  const bool written =
      gzwrite(out, record.data(), static_cast<unsigned>(record.size())) == static_cast<int>(record.size());
  // gzclose stands first so that the file is closed even after a failed write; it also reports
  // errors that appear only when the last data is flushed.
  return gzclose(out) == Z_OK && written;
}

::testing::AssertionResult sameScreen(ScreenKind kind, const std::vector<std::uint8_t>& shown,
                                      const std::vector<std::uint8_t>& recorded) {
  // Checked first because std::mismatch reads as many bytes of recorded as shown has.
  if (recorded.size() != recordSize(kind) || shown.size() != recordSize(kind))
    return ::testing::AssertionFailure() << "no complete recording (" << recorded.size() << " bytes)";
  const auto [at, _] = std::mismatch(shown.begin(), shown.end(), recorded.begin());
  if (at == shown.end()) return ::testing::AssertionSuccess();
  const auto p = static_cast<std::size_t>(at - shown.begin());
  if (p < kRecordColourBytes) {
    // Back to the red byte of the colour: p = 10 gives i = 9, colour 3.
    const std::size_t i = p / 3 * 3;
    return ::testing::AssertionFailure() << "colour " << i / 3 << " is " << int(shown[i]) << "," << int(shown[i + 1])
                                         << "," << int(shown[i + 2]) << ", recorded " << int(recorded[i]) << ","
                                         << int(recorded[i + 1]) << "," << int(recorded[i + 2]);
  }
  const std::size_t i = p - kRecordColourBytes;
  if (kind == ScreenKind::Graphics) {
    return ::testing::AssertionFailure() << "pixel (" << i % platform::kScreenWidth << ", "
                                         << i / platform::kScreenWidth << ") is colour " << int(shown[p])
                                         << ", recorded " << int(recorded[p]);
  }
  // Two bytes a cell, character first: i = 5 is the attribute of cell 2, reported as column 3, row
  // 1. Cells count from 1, pixels from 0.
  const std::size_t cell = i / 2;
  return ::testing::AssertionFailure() << "cell (column " << cell % platform::kTextColumns + 1 << ", row "
                                       << cell / platform::kTextColumns + 1 << ") has "
                                       << (i % 2 == 0 ? "character " : "attribute ") << int(shown[p]) << ", recorded "
                                       << int(recorded[p]);
}

bool writeScreenPicture(const std::string& path, const platform::Machine& m, ScreenKind kind) {
  return kind == ScreenKind::Graphics ? platform::scripted::writeScreenPng(path, m)
                                      : platform::scripted::writeTextScreenPng(path, m);
}

}  // namespace testing_support
