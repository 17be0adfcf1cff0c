// The manual's converter: code page 437 with CR LF, and the source lines it
// refuses, named by file and line.
#include "tools/doc437/manual_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "tests/support/temp_dir.h"

using testing_support::listDirectory;
using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;

namespace {

// Takes sources that must convert. EXPECT is used because ASSERT needs a function returning void;
// after a failure the caller still gets whatever is in manual.
std::string converted(std::string_view source) {
  std::string manual;
  std::string error;
  EXPECT_TRUE(doc437::convertManual(source, "HANDBUCH.txt", manual, error)) << error;
  return manual;
}

void writeText(const std::string& path, const std::string& text) { writeBytes(path, {text.begin(), text.end()}); }

std::string readText(const std::string& path) {
  const std::vector<std::uint8_t> bytes = readBytes(path);
  return {bytes.begin(), bytes.end()};
}

}  // namespace

TEST(ManualText, WritesCodePage437WithCrLfAfterEveryLine) {
  // The four sources cover the line ends: LF becomes CR LF, a missing end is added, an existing CR
  // LF is not doubled, and an empty source gives no line at all. Each "═" shrinks from three bytes
  // of UTF-8 to one.
  EXPECT_EQ(converted("MÄRZ ±5 ÷ 2\n\n══\n"), std::string("MÄRZ ±5 ÷ 2\r\n\r\n══\r\n"_cp));
  EXPECT_EQ(converted("ohne Zeilenende"), "ohne Zeilenende\r\n");
  EXPECT_EQ(converted("aus DOS\r\nübernommen\r\n"), std::string("aus DOS\r\nübernommen\r\n"_cp));
  EXPECT_EQ(converted(""), "");
}

TEST(ManualText, TakesLinesOfTheFullWidth) {
  // With 75 "=" and one "Ä" the line has 76 characters but 77 bytes of UTF-8, so the limit must
  // count characters, not source bytes.
  const std::string line(doc437::kMaxLineLength - 1, '=');
  EXPECT_EQ(converted(line + "Ä\n"), line + std::string("Ä\r\n"_cp));
}

TEST(ManualText, RefusesALineItCannotShowOrPrintNamingFileAndLine) {
  struct Case {
    std::string source;
    std::string error;
  };
  // Columns count characters from 1: "zwei " fills five, so the euro sign is in column 6. The
  // triangle is refused although code page 437 has a glyph for it, because that glyph sits at a
  // control code. A CR is refused only when no LF follows, and 0xC3 is malformed because "("
  // cannot continue it.
  const Case cases[] = {
      {"gut\nzwei € Euro\n", "HANDBUCH.txt:2: column 6: U+20AC has no code page 437 form"},
      {"a\nb\n„Zitat“\n", "HANDBUCH.txt:3: column 1: U+201E has no code page 437 form"},
      {"Pfeil ▲ oben\n", "HANDBUCH.txt:1: column 7: U+25B2 has no code page 437 form"},
      {"1\n2\n3\nkaputt \xC3(\n",
       "HANDBUCH.txt:4: column 8: malformed UTF-8 or U+FFFD, which has no code page 437 form"},
      {"Tab\there\n", "HANDBUCH.txt:1: column 4: control character U+0009"},
      {"Seite\f\n", "HANDBUCH.txt:1: column 6: control character U+000C"},
      {"CR\rmitten\n", "HANDBUCH.txt:1: column 3: control character U+000D"},
      {"Ende\x1A\n", "HANDBUCH.txt:1: column 5: control character U+001A"},
      {"kurz\n" + std::string(doc437::kMaxLineLength + 1, '-') + "\n", "HANDBUCH.txt:2: 77 characters, more than 76"},
  };
  for (const Case& c : cases) {
    // The old content shows that a refusal clears the output instead of leaving it untouched.
    std::string manual = "old";
    std::string error;
    EXPECT_FALSE(doc437::convertManual(c.source, "HANDBUCH.txt", manual, error)) << c.source;
    EXPECT_EQ(error, c.error);
    EXPECT_TRUE(manual.empty());
  }
}

TEST(ManualBuild, ReplacesTheTargetWithTheConvertedSource) {
  TempDir dir;
  writeText(dir / "source.txt", "HANDBUCH FÜR\nTALOBUCH\n");
  writeText(dir / "TALOBUCH.DOC", "alte Fassung");
  std::string error;
  ASSERT_TRUE(doc437::buildManual(dir / "source.txt", dir / "TALOBUCH.DOC", error)) << error;
  EXPECT_EQ(readText(dir / "TALOBUCH.DOC"), std::string("HANDBUCH FÜR\r\nTALOBUCH\r\n"_cp));
  // The whole listing is compared, so a temporary file left beside the target would show.
  EXPECT_EQ(listDirectory(dir.path()), (std::vector<std::string>{"TALOBUCH.DOC", "source.txt"}));
}

TEST(ManualBuild, AFailureLeavesThePreviousTargetAndNoPartialFile) {
  TempDir dir;
  // The first line is good and the second is not, so the failure comes when part of the text has
  // already been accepted.
  writeText(dir / "source.txt", "gut\n€\n");
  writeText(dir / "TALOBUCH.DOC", "alte Fassung");
  std::string error;
  EXPECT_FALSE(doc437::buildManual(dir / "source.txt", dir / "TALOBUCH.DOC", error));
  // The path and the message are joined in one literal: the error starts with the source's path as
  // it was passed in.
  EXPECT_EQ(error, dir / "source.txt:2: column 1: U+20AC has no code page 437 form");

  EXPECT_FALSE(doc437::buildManual(dir / "missing.txt", dir / "TALOBUCH.DOC", error));
  // The same string is used for the three calls, so each failure has to replace the previous
  // message, not append to it.
  EXPECT_EQ(error, dir / "missing.txt: cannot be read");

  // The source converts now, which leaves the missing target directory as the sole reason for the
  // failure.
  writeText(dir / "source.txt", "gut\n");
  EXPECT_FALSE(doc437::buildManual(dir / "source.txt", dir / "no such dir/TALOBUCH.DOC", error));
  EXPECT_EQ(error, dir / "no such dir/TALOBUCH.DOC: cannot be written");

  // Checked once after the three failures: the old target must have survived them all.
  EXPECT_EQ(readText(dir / "TALOBUCH.DOC"), "alte Fassung");
  EXPECT_EQ(listDirectory(dir.path()), (std::vector<std::string>{"TALOBUCH.DOC", "source.txt"}));
}
