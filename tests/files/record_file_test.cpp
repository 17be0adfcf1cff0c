/*
 * Exercises reading and writing of fixed-size records, replacement of whole files and lookup of
 * host names, all against real files in a temporary directory. Most checks come in pairs: the
 * returned bool or enum, and the DOS code the failing call leaves in the shared last-error state.
 * That state outlives a call, so the fixture zeroes it before each test and the table-driven tests
 * zero it again for each row. Where an operation has to fail without harm, the bytes are compared
 * and often the directory is listed too, which would reveal a stray temporary file.
 */
#include "files/record_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <array>
#include <filesystem>

#include "files/dos_error.h"
#include "files/host_path.h"
#include "files/safe_write.h"
#include "platform/cp437.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace files;
using testing_support::listDirectory;
using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;
using Bytes = std::vector<std::uint8_t>;
using Record = std::array<std::uint8_t, 3>;

class RecordFiles : public ::testing::Test {
 protected:
  void SetUp() override { setLastDosError(0); }
  TempDir dir;
};

TEST_F(RecordFiles, WritesAndReadsRecords) {
  RecordFile out(3);
  ASSERT_TRUE(out.createNewHost(dir / "R.DAT"));
  EXPECT_TRUE(out.write(Record{1, 2, 3}));
  EXPECT_TRUE(out.append(Record{4, 5, 6}));
  EXPECT_TRUE(out.close());
  EXPECT_EQ(readBytes(dir / "R.DAT"), (Bytes{1, 2, 3, 4, 5, 6}));

  // With a record size of 3 the 6 bytes count as 2 records, numbered from 0, so seek(1) goes to
  // byte 3 and the read there ends exactly at the end of the file.
  RecordFile in(3);
  ASSERT_TRUE(in.openRead(dir / "R.DAT"));
  EXPECT_EQ(in.sizeInRecords(), 2);
  Record r{};
  EXPECT_TRUE(in.seek(1));
  EXPECT_TRUE(in.read(r));
  EXPECT_EQ(r, (Record{4, 5, 6}));
  // Reading at the end is an error with code 30, not a quiet success. It does not spoil the
  // object: the seek back to 0 and the read after it work.
  EXPECT_FALSE(in.read(r));
  EXPECT_EQ(lastDosError(), 30);
  EXPECT_TRUE(in.seek(0));
  EXPECT_TRUE(in.read(r));
  EXPECT_EQ(r, (Record{1, 2, 3}));
  EXPECT_FALSE(in.write(Record{9, 9, 9}));  // opened for reading
  EXPECT_EQ(lastDosError(), 6);
}

TEST_F(RecordFiles, ReadRecordsHandsOverEveryWholeRecordAndSaysHowItEnded) {
  struct Case {
    Bytes file;
    int stopAfter;  // records taken before the callback says stop; -1: never
    ReadEnd end;
    // Only bytes of whole records arrive here: 4 bytes at size 3 hand over {1, 2, 3} and leave 1
    // byte that the callback never gets.
    Bytes handed;
    int code;
  };
  const Case cases[] = {
      {{1, 2, 3, 4, 5, 6}, -1, ReadEnd::Complete, {1, 2, 3, 4, 5, 6}, 0},
      {{}, -1, ReadEnd::Complete, {}, 0},
      {{1, 2, 3, 4}, -1, ReadEnd::ShortRecord, {1, 2, 3}, 30},
      {{1, 2, 3, 4, 5, 6}, 1, ReadEnd::Stopped, {1, 2, 3}, 0},
  };
  for (const Case& c : cases) {
    // The row after the short record expects 0, so the 30 left by that row has to be cleared
    // first.
    setLastDosError(0);
    writeBytes(dir / "R.DAT", c.file);
    Bytes handed;
    int taken = 0;
    EXPECT_EQ(readRecords(dir / "R.DAT", 3, 100,
                          [&](std::span<const std::uint8_t> r) {
                            handed.insert(handed.end(), r.begin(), r.end());
                            // The record is copied before the count is compared, so the record on
                            // which the callback says stop is still in handed. The count starts at
                            // 1 here and therefore never equals -1.
                            return ++taken != c.stopAfter;
                          }),
              c.end);
    EXPECT_EQ(handed, c.handed);
    EXPECT_EQ(lastDosError(), c.code);
  }
  // A missing file must be told apart from an empty one: the empty row above is Complete with code
  // 0, this is Failed with code 2.
  EXPECT_EQ(readRecords(dir / "FEHLT.DAT", 3, 100, [](std::span<const std::uint8_t>) { return true; }),
            ReadEnd::Failed);
  EXPECT_EQ(lastDosError(), 2);
}

// Long files are read in blocks: records on both sides of a block's end, a
// short record after whole blocks and a stop in a later block come out as
// in a small file.
TEST_F(RecordFiles, ReadRecordsOfALongFileHandsOverTheSameRecords) {
  constexpr std::size_t kSize = 52;
  // 65536 / 52 gives 1260 records, or 65520 bytes. The 16 bytes left over mean that a block of 64
  // KB does not end on a record boundary, which is why this record size is useful here.
  const std::size_t perBlock = 64 * 1024 / kSize;
  struct Case {
    std::size_t records, tail;
    int stopAfter;  // -1: never
    ReadEnd end;
  };
  // The rows sit on and next to the block's end: 1260, 1259 and 1261 records, then several blocks.
  // A tail of 51 is one byte short of a record, and the stop at 1262 falls on the second record
  // after the first 1260.
  const Case cases[] = {
      {perBlock, 0, -1, ReadEnd::Complete},
      {perBlock - 1, 0, -1, ReadEnd::Complete},
      {perBlock + 1, 0, -1, ReadEnd::Complete},
      {3 * perBlock, 0, -1, ReadEnd::Complete},
      {2 * perBlock, 7, -1, ReadEnd::ShortRecord},
      {perBlock + 3, 51, -1, ReadEnd::ShortRecord},
      {3 * perBlock, 0, static_cast<int>(perBlock) + 2, ReadEnd::Stopped},
  };
  for (const Case& c : cases) {
    setLastDosError(0);
    Bytes file(c.records * kSize + c.tail);
    // Record k starts with 365 * k modulo 256. As 365 is odd, 256 records in a row start with
    // different bytes, so a lost, repeated or swapped record shows. Without the i / kSize term the
    // pattern would repeat after 64 records.
    for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<std::uint8_t>(i * 7 + i / kSize);
    writeBytes(dir / "LANG.DAT", file);
    Bytes handed;
    int taken = 0;
    EXPECT_EQ(readRecords(dir / "LANG.DAT", kSize, 100000,
                          [&](std::span<const std::uint8_t> r) {
                            EXPECT_EQ(r.size(), kSize);
                            handed.insert(handed.end(), r.begin(), r.end());
                            return ++taken != c.stopAfter;
                          }),
              c.end)
        << c.records;
    // A stop limits what is handed over to stopAfter records; otherwise it is all whole records,
    // and the tail is left out of the comparison.
    const std::size_t whole = c.stopAfter > 0 ? static_cast<std::size_t>(c.stopAfter) : c.records;
    EXPECT_EQ(handed, Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(whole * kSize))) << c.records;
    EXPECT_EQ(lastDosError(), c.end == ReadEnd::ShortRecord ? 30 : 0) << c.records;
  }
}

// A file longer than its records may be is refused before it is read, with
// code 8 (the capacity text): a sparse file of 60 GB is never read whole.
TEST_F(RecordFiles, AFileOfMoreRecordsThanAllowedIsRefusedUnread) {
  // The limit of 10 records of 3 bytes is 30 bytes, but it counts whole records: 32 bytes are
  // still 10 records and a short one, so they are read and end in ShortRecord. 33 bytes make an
  // eleventh record and are refused before the callback sees any.
  struct Case {
    std::uintmax_t size;
    ReadEnd end;
    int handed;
  } cases[] = {
      {30, ReadEnd::Complete, 10},
      {32, ReadEnd::ShortRecord, 10},
      {33, ReadEnd::TooLarge, 0},
      {60ull << 30, ReadEnd::TooLarge, 0},
  };
  for (const Case& c : cases) {
    setLastDosError(0);
    testing_support::writeSparseFile(dir / "R.DAT", c.size, {1, 2, 3});
    const Bytes before = testing_support::sparseFileBytes(dir / "R.DAT");
    int handed = 0;
    EXPECT_EQ(readRecords(dir / "R.DAT", 3, 10,
                          [&](std::span<const std::uint8_t>) {
                            ++handed;
                            return true;
                          }),
              c.end)
        << c.size;
    EXPECT_EQ(handed, c.handed) << c.size;
    if (c.end == ReadEnd::TooLarge) {
      EXPECT_EQ(dosErrorText(), "FEHLER: KAPAZITÄTSGRENZE ERREICHT"_cp) << c.size;
    }
    EXPECT_EQ(testing_support::sparseFileBytes(dir / "R.DAT"), before) << c.size;
  }
}

TEST_F(RecordFiles, ARewriteOfAFileLongerThanAllowedLeavesItUnread) {
  testing_support::writeSparseFile(dir / "KONTO.LST", 60ull << 30, {1, 2, 3});
  const Bytes before = testing_support::sparseFileBytes(dir / "KONTO.LST");
  // The result alone would not show whether the callback had been asked before the refusal, so the
  // call itself is recorded.
  bool called = false;
  EXPECT_EQ(rewriteFile(dir / "KONTO.LST", 1000,
                        [&](const std::optional<Bytes>&) {
                          called = true;
                          return std::optional(Bytes{9});
                        }),
            RewriteResult::NotRead);
  EXPECT_FALSE(called);
  EXPECT_EQ(lastDosError(), 8);
  EXPECT_EQ(testing_support::sparseFileBytes(dir / "KONTO.LST"), before);
  EXPECT_EQ(listDirectory(dir.path()), std::vector<std::string>{"KONTO.LST"});
}

TEST_F(RecordFiles, AShortLastRecordIsAFailedRead) {
  writeBytes(dir / "R.DAT", {1, 2, 3, 4});
  RecordFile in(3);
  ASSERT_TRUE(in.openRead(dir / "R.DAT"));
  // The record count rounds down, 4 / 3 = 1, so only the size in bytes or the failing second read
  // reveals the extra byte.
  EXPECT_EQ(in.sizeInRecords(), 1);
  EXPECT_EQ(in.sizeInBytes(), 4);
  Record r{};
  EXPECT_TRUE(in.read(r));
  EXPECT_FALSE(in.read(r));
  EXPECT_EQ(lastDosError(), 30);
}

TEST_F(RecordFiles, UpdatesInPlace) {
  writeBytes(dir / "R.DAT", {1, 2, 3, 4, 5, 6, 7, 8, 9});
  RecordFile f(3);
  // Opening for update must not truncate: the write at record 1 replaces bytes 3 to 5 and leaves
  // those on both sides.
  ASSERT_TRUE(f.openReadWrite(dir / "R.DAT"));
  EXPECT_TRUE(f.seek(1));
  EXPECT_TRUE(f.write(Record{0, 0, 0}));
  EXPECT_TRUE(f.close());
  EXPECT_EQ(readBytes(dir / "R.DAT"), (Bytes{1, 2, 3, 0, 0, 0, 7, 8, 9}));
}

TEST_F(RecordFiles, OpenFailures) {
  RecordFile f(3);
  EXPECT_FALSE(f.openRead(dir / "FEHLT.DAT"));
  EXPECT_EQ(lastDosError(), 2);
  // A missing directory gives code 3, a missing file in an existing directory code 2.
  EXPECT_FALSE(f.openReadWrite(dir / "KEIN/NEU.DAT"));
  EXPECT_EQ(lastDosError(), 3);
  writeBytes(dir / "NURLESEN.DAT", {7});
  // Permission bits do not stop root, so the refusal expected below needs an ordinary user.
  chmod((dir / "NURLESEN.DAT").c_str(), 0444);
  EXPECT_TRUE(f.openRead(dir / "NURLESEN.DAT"));
  setLastDosError(0);
  EXPECT_FALSE(f.openReadWrite(dir / "NURLESEN.DAT"));
  EXPECT_EQ(lastDosError(), 5);
  EXPECT_EQ(readBytes(dir / "NURLESEN.DAT"), Bytes{7});
  std::filesystem::create_directory(dir / "SUB");
  EXPECT_FALSE(f.openRead(dir / "SUB"));
  EXPECT_EQ(lastDosError(), 5);
  // The same object was opened successfully on NURLESEN.DAT above, so this also shows that a
  // failed open does not keep the earlier file open.
  EXPECT_FALSE(f.isOpen());
}

TEST_F(RecordFiles, OpenFindsAnExistingNameIgnoringCase) {
  writeBytes(dir / "konto.lst", {1});
  RecordFile f(1);
  ASSERT_TRUE(f.openReadWrite(dir / "KONTO.LST"));
  EXPECT_TRUE(f.write(Bytes{2}));
  EXPECT_TRUE(f.close());
  // On a file system that tells case apart, creating KONTO.LST instead of finding konto.lst would
  // show as a second name.
  EXPECT_EQ(listDirectory(dir.path()), std::vector<std::string>{"konto.lst"});
  EXPECT_EQ(readBytes(dir / "konto.lst"), Bytes{2});
}

// A directory read once finds each name as opening it by path would: as
// written first, else ignoring case (the first in byte order).
TEST_F(RecordFiles, DirectoryNamesFindWhatAPathWouldFind) {
  // Two names are present in both spellings, so the test needs a file system that tells case
  // apart.
  for (const char* name : {"konto.lst", "Y0000012.345", "y0000012.345", "stamm.dat", "STAMM.DAT", "Äpfel"})
    writeBytes(dir / name, {1});
  const DirectoryNames names(dir.path());
  // STAMM.dat matches neither spelling exactly; STAMM.DAT wins because capitals come before small
  // letters in byte order. KONTO.LS shows that the start of a name is no match.
  struct Case {
    const char* name;
    const char* found;  // nullptr: none
  } cases[] = {
      {"KONTO.LST", "konto.lst"},
      {"konto.lst", "konto.lst"},
      {"y0000012.345", "y0000012.345"},
      {"Y0000012.345", "Y0000012.345"},
      {"STAMM.dat", "STAMM.DAT"},
      {"TALOZYK.DAT", nullptr},
      {"KONTO.LS", nullptr},
  };
  for (const Case& c : cases) {
    const auto found = names.find(c.name);
    // The name is appended without a separator, so path() has to end in one.
    const auto byPath = resolveHostPath(dir.path() + c.name);
    if (c.found == nullptr) {
      EXPECT_FALSE(found) << c.name;
      continue;
    }
    ASSERT_TRUE(found) << c.name;
    EXPECT_EQ(*found, dir / c.found) << c.name;
    ASSERT_TRUE(byPath) << c.name;
    EXPECT_EQ(*found, *byPath) << c.name;
  }
  // The Ä is the same in both spellings and only ASCII letters differ, so this does not test case
  // folding of the Ä itself.
  EXPECT_EQ(names.find("ÄPFEL"), std::optional<std::string>(dir / "Äpfel"));
  // A directory that does not exist behaves as one without names.
  EXPECT_FALSE(DirectoryNames(dir / "FEHLT/").find("KONTO.LST"));
}

TEST_F(RecordFiles, SafeWriteReplacesTheWholeFile) {
  writeBytes(dir / "A.CFG", {1, 2, 3, 4});
  chmod((dir / "A.CFG").c_str(), 0640);
  ASSERT_TRUE(writeFileSafely(dir / "A.CFG", Bytes{9}));
  EXPECT_EQ(readBytes(dir / "A.CFG"), Bytes{9});
  EXPECT_EQ(std::filesystem::status(dir / "A.CFG").permissions() & std::filesystem::perms::all,
            std::filesystem::perms(0640));
  ASSERT_TRUE(writeFileSafely(dir / "NEU.CFG", Bytes{}));
  EXPECT_EQ(listDirectory(dir.path()), (std::vector<std::string>{"A.CFG", "NEU.CFG"}));
}

TEST_F(RecordFiles, FailedSafeWritesLeaveTheOldFile) {
  writeBytes(dir / "A.CFG", {1, 2, 3});
  // A rename needs write permission on the directory, not on the file it replaces, so a
  // replacement has to refuse a read-only file by a check of its own.
  chmod((dir / "A.CFG").c_str(), 0444);
  EXPECT_FALSE(writeFileSafely(dir / "A.CFG", Bytes{9}));
  EXPECT_EQ(lastDosError(), 5);
  EXPECT_EQ(readBytes(dir / "A.CFG"), (Bytes{1, 2, 3}));
  EXPECT_FALSE(writeFileSafely(dir / "KEIN/A.CFG", Bytes{9}));
  EXPECT_EQ(lastDosError(), 3);
  EXPECT_EQ(listDirectory(dir.path()), std::vector<std::string>{"A.CFG"});
}

// A file size limit makes writes fail as on a full disk.
TEST_F(RecordFiles, AFullDiskDuringASafeWriteLeavesTheOldFile) {
  writeBytes(dir / "B.CFG", {1, 2, 3});
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write fail with an error instead.
  const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // Only the soft limit is lowered, so the process may raise it again without privileges. 100
  // bytes are fewer than the 1000 written below.
  small.rlim_cur = 100;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is kept and checked after the limit and the handler are restored: both apply to the
  // whole process and would otherwise affect output of the test framework and later tests.
  const bool written = writeFileSafely(dir / "B.CFG", Bytes(1000, 7));
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(written);
  EXPECT_EQ(lastDosError(), 29);
  EXPECT_EQ(dosErrorText(), "FEHLER: SCHREIBFEHLER");
  EXPECT_EQ(readBytes(dir / "B.CFG"), (Bytes{1, 2, 3}));
  EXPECT_EQ(listDirectory(dir.path()), std::vector<std::string>{"B.CFG"});
}

TEST_F(RecordFiles, ASafeWriteKeepsTheExistingNameIgnoringCase) {
  writeBytes(dir / "konto.lst", {1, 2, 3});
  // The existing spelling has to be looked up before the replacement, or the new content would
  // land in a second file beside the old one.
  ASSERT_TRUE(writeFileSafely(dir / "KONTO.LST", Bytes{4}));
  EXPECT_EQ(listDirectory(dir.path()), std::vector<std::string>{"konto.lst"});
  EXPECT_EQ(readBytes(dir / "konto.lst"), Bytes{4});
}

}  // namespace
