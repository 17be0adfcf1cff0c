// Replacing files under the lock through an exclusive temporary file, and
// the files that are no regular files.
#include "files/safe_write.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "files/dos_error.h"
#include "files/record_file.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace files;
using testing_support::listDirectory;
using testing_support::readBytes;
using testing_support::writeBytes;
using Bytes = std::vector<std::uint8_t>;
using Names = std::vector<std::string>;

class SafeWrite : public ::testing::Test {
 protected:
  // The last error is shared by all tests of the process, so each starts from 0.
  void SetUp() override { setLastDosError(0); }
  testing_support::TempDir dir;
};

TEST_F(SafeWrite, LeftoversOfTheFileAreRemovedAndLinksAmongThemNotFollowed) {
  writeBytes(dir / "outside", {7});
  writeBytes(dir / "KONTO.LST", {1});
  writeBytes(dir / "KONTO.LST~ABC123.TMP", {2});                                   // left by a crash
  std::filesystem::create_symlink(dir / "outside", dir / "KONTO.LST~LINK99.TMP");  // planted
  writeBytes(dir / "STAMM.DAT~ABC123.TMP", {3});                                   // another file's
  writeBytes(dir / "KONTO.LST~NOTE.TXT", {4});                                     // not a temporary name
  ASSERT_TRUE(writeFileSafely(dir / "KONTO.LST", Bytes{5}));
  EXPECT_EQ(readBytes(dir / "KONTO.LST"), Bytes{5});
  EXPECT_EQ(readBytes(dir / "outside"), Bytes{7});
  // The link LINK99.TMP itself is gone while its target keeps its name and its byte.
  EXPECT_EQ(listDirectory(dir.path()), (Names{"KONTO.LST", "KONTO.LST~NOTE.TXT", "STAMM.DAT~ABC123.TMP", "outside"}));
}

TEST_F(SafeWrite, ALinkInPlaceOfTheFileIsReplacedNotWrittenThrough) {
  writeBytes(dir / "outside", {7});
  std::filesystem::create_symlink(dir / "outside", dir / "KONTO.LST");
  // The new content takes the place of the directory entry, so the link disappears and the file it
  // pointed to is not opened for writing.
  ASSERT_TRUE(writeFileSafely(dir / "KONTO.LST", Bytes{5}));
  EXPECT_EQ(readBytes(dir / "outside"), Bytes{7});
  EXPECT_FALSE(std::filesystem::is_symlink(dir / "KONTO.LST"));
  EXPECT_EQ(readBytes(dir / "KONTO.LST"), Bytes{5});
}

// A FIFO, a directory or a device in a file's place: refused at once with
// code 5, never waited on and never read or written.
TEST_F(SafeWrite, SpecialFilesAreRefusedAtOnce) {
  // No process has the other end open, so an ordinary blocking open of this FIFO would hang the
  // test.
  ASSERT_EQ(mkfifo((dir / "FIFO").c_str(), 0644), 0);
  std::filesystem::create_directory(dir / "DIR");
  // Reading /dev/zero never comes to an end. The entry is a link, yet it is refused, while a link
  // to a regular file is replaced as in the test above: what counts is the kind of file the link
  // leads to.
  std::filesystem::create_symlink("/dev/zero", dir / "DEVICE");
  for (const std::string name : {"FIFO", "DIR", "DEVICE"}) {
    const std::string path = dir / name;
    RecordFile file(1);
    EXPECT_FALSE(file.openRead(path)) << name;
    EXPECT_EQ(lastDosError(), 5) << name;
    EXPECT_FALSE(file.openReadWrite(path)) << name;
    EXPECT_EQ(readRecords(path, 1, 100, [](std::span<const std::uint8_t>) { return true; }), ReadEnd::Failed) << name;
    EXPECT_EQ(rewriteFile(path, 100, [](const auto&) { return std::optional(Bytes{1}); }), RewriteResult::NotRead)
        << name;
    // The calls above already left a 5, which would satisfy the next check even if writeFileSafely
    // set no code.
    setLastDosError(0);
    EXPECT_FALSE(writeFileSafely(path, Bytes{1})) << name;
    EXPECT_EQ(lastDosError(), 5) << name;
  }
  EXPECT_EQ(listDirectory(dir.path()), (Names{"DEVICE", "DIR", "FIFO"}));
}

TEST_F(SafeWrite, ARewriteSeesTheContentAndMayLeaveTheFileAlone) {
  using Content = std::optional<Bytes>;
  // The callback gets no value when the file is missing, and returning no value means leave the
  // file alone. So the first call creates the file with {1}, and the same kind of callback then
  // sees content and declines to write {2}.
  EXPECT_EQ(rewriteFile(dir / "A", 100, [](const Content& old) { return old ? Content() : Content(Bytes{1}); }),
            RewriteResult::Written);
  EXPECT_EQ(rewriteFile(dir / "A", 100, [](const Content& old) { return old ? Content() : Content(Bytes{2}); }),
            RewriteResult::Unchanged);
  EXPECT_EQ(readBytes(dir / "A"), Bytes{1});
  // An empty Bytes is content to be written, unlike an empty optional. With the directory missing,
  // the failure is reported for the temporary file and not as NotRead.
  EXPECT_EQ(rewriteFile(dir / "FEHLT/A", 100, [](const Content&) { return Content(Bytes{}); }),
            RewriteResult::TemporaryNotCreated);
  EXPECT_EQ(lastDosError(), 3);
}

// Four processes appending to one file at once, each its own bytes many
// times: the lock loses no append.
TEST_F(SafeWrite, ReadModifyWritesOfSeveralProgramsLoseNothing) {
  // The file has to exist beforehand, because the callback below dereferences the old content
  // without testing it.
  writeBytes(dir / "LIST", {});
  std::vector<pid_t> children;
  for (std::uint8_t p = 1; p <= 4; ++p) {
    children.push_back(testing_support::startChild([&, p] {
      for (int i = 0; i < 25; ++i) {
        const auto result = rewriteFile(dir / "LIST", 1000, [p](const std::optional<Bytes>& old) {
          // The new content is built from what was just read. If two processes read the same
          // bytes, the later replacement would drop the other's byte, so reading and replacing
          // must happen under one lock.
          Bytes bytes = *old;
          bytes.push_back(p);
          return std::optional(bytes);
        });
        // The parent sees a child's result only through its exit code, so a failed rewrite is
        // returned and not checked with a test macro.
        if (result != RewriteResult::Written) return 1;
      }
      return 0;
    }));
  }
  for (const pid_t child : children) EXPECT_EQ(testing_support::waitForChild(child), 0);
  const Bytes all = readBytes(dir / "LIST");
  ASSERT_EQ(all.size(), 100u);
  // The total of 4 * 25 = 100 could hide a lost byte of one process behind a doubled one of
  // another, so each is counted.
  for (std::uint8_t p = 1; p <= 4; ++p) EXPECT_EQ(std::count(all.begin(), all.end(), p), 25);
}

// A delete waits for the lock another program holds: the file stays while
// that program works on it.
TEST_F(SafeWrite, ADeleteWaitsForTheLock) {
  writeBytes(dir / "Y0000012.345", {1});
  const pid_t holder = testing_support::startChild([&] {
    const auto lock = FileLock::acquire(dir / "Y0000012.345");
    if (!lock) return 2;
    // The marker is written only once the lock is held, so the parent, which polls for it, starts
    // its delete while the lock is taken.
    writeBytes(dir / "HELD", {});
    usleep(300000);
    // The existence test is evaluated before lock goes out of scope, so it sees the file after the
    // 300 ms pause but still under the lock. A delete that did not wait would turn this into exit
    // code 1.
    return std::filesystem::exists(dir / "Y0000012.345") ? 0 : 1;
  });
  while (!std::filesystem::exists(dir / "HELD")) usleep(1000);
  EXPECT_TRUE(deleteFileLocked(dir / "Y0000012.345"));
  EXPECT_EQ(testing_support::waitForChild(holder), 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "Y0000012.345"));
}

TEST_F(SafeWrite, TheStateOfAFileTellsAChange) {
  writeBytes(dir / "A", {1});
  const auto before = fileState(dir / "A");
  // There are two levels: the optional says whether a state was obtained, and exists says whether
  // the file is there. B below has a state although it is missing.
  ASSERT_TRUE(before && before->exists);
  EXPECT_EQ(fileState(dir / "A"), before);
  ASSERT_TRUE(writeFileSafely(dir / "A", Bytes{1}));
  EXPECT_NE(fileState(dir / "A"), before);  // same bytes, another file
  EXPECT_FALSE(fileState(dir / "B")->exists);
  // The options hold a pointer to before, which must outlive the call. That state is out of date
  // since the write of the same byte above, so the replacement is refused and {2} never reaches
  // the file.
  ReplaceOptions options{.expected = &*before};
  EXPECT_EQ(replaceFile(dir / "A", Bytes{2}, options), ReplaceResult::Changed);
  EXPECT_EQ(readBytes(dir / "A"), Bytes{1});
}

}  // namespace
