/*
 * Runs the DOS-style file services on real files in a temporary directory. A typical test sets up
 * files, calls a service, and checks its result, the DOS error code left behind and often the
 * directory itself. That code is one value shared by the services, so it has to be read before
 * another call can change it, and is set to 0 where a test must show that no error occurred. Names
 * are expected to behave as under DOS, with case ignored and either slash accepted, although the
 * host file system differs.
 */
#include "files/file_services.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "files/dos_error.h"
#include "platform/cp437.h"
#include "platform/printer.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace files;
using testing_support::TempDir;
using testing_support::writeBytes;

class FileServices : public ::testing::Test {
 protected:
  // The last error outlives a test, so it is cleared before each one that uses this fixture.
  void SetUp() override { setLastDosError(0); }

  // Returns the full path, so a file can be made and used in one expression, as in
  // deleteFile(file("WEG.DAT")). The default bytes serve tests that care only about the name.
  std::string file(const std::string& name, const std::vector<std::uint8_t>& bytes = {1, 2, 3}) {
    writeBytes(dir / name, bytes);
    return dir / name;
  }

  TempDir dir;
};

// A code without a text of its own, 0 included, gives the general error. 0x0102 has the low byte 2
// and so reads as file not found.
TEST(DosErrors, TextsOfTheCodes) {
  struct Case {
    int code;
    std::string_view text;
  };
  const Case cases[] = {
      {2, "FEHLER: DATEI NICHT GEFUNDEN"},
      {3, "FEHLER: PFAD NICHT GEFUNDEN"},
      {4, "FEHLER: ZUVIELE DATEIEN GEÖFFNET"_cp},
      {5, "FEHLER: ZUGRIFF VERWEIGERT"},
      {19, "FEHLER: MEDIUM SCHREIBGESCHÜTZT"_cp},
      {24, "FEHLER: FALSCHE DATENLÄNGE"_cp},
      {35, "FEHLER: FCB NICHT VERFÜGBAR"_cp},
      {80, "FEHLER: DATEI EXISTIERT BEREITS"},
      {82, "FEHLER: VERZEICHNIS KANN NICHT ERSTELLT WERDEN"},
      {17, "FEHLER: ALLGEMEINER FEHLER"},
      {0, "FEHLER: ALLGEMEINER FEHLER"},
      {0x0102, "FEHLER: DATEI NICHT GEFUNDEN"},  // only the low byte counts
  };
  for (const Case& c : cases) EXPECT_EQ(dosErrorText(c.code), c.text) << c.code;
  // Called without a code, dosErrorText uses the stored last error.
  setLastDosError(30);
  EXPECT_EQ(dosErrorText(), "FEHLER: LESEFEHLER");
}

// The same host error can need different DOS codes depending on the operation: EEXIST is 80 when
// creating a new file but 5 for a rename or a new directory, and ENOSPC is 29 for a write but 82
// for a directory. That is why the operation is passed along with errno.
TEST(DosErrors, HostErrorsBecomeDosCodes) {
  struct Case {
    int err;
    FileOp op;
    int code;
  };
  const Case cases[] = {
      {ENOENT, FileOp::Open, 2},   {ENOTDIR, FileOp::Open, 3},         {ENAMETOOLONG, FileOp::Open, 3},
      {EMFILE, FileOp::Open, 4},   {ENFILE, FileOp::Create, 4},        {EACCES, FileOp::Open, 5},
      {EPERM, FileOp::Delete, 5},  {EISDIR, FileOp::Open, 5},          {ENOTEMPTY, FileOp::Rename, 5},
      {EEXIST, FileOp::Rename, 5}, {EEXIST, FileOp::MakeDirectory, 5}, {EEXIST, FileOp::CreateNew, 80},
      {EROFS, FileOp::Create, 19}, {EIO, FileOp::Write, 29},           {EIO, FileOp::Read, 30},
      {ENOSPC, FileOp::Write, 29}, {EDQUOT, FileOp::Write, 29},        {ENOSPC, FileOp::MakeDirectory, 82},
      {ENXIO, FileOp::Open, 21},   {EXDEV, FileOp::Rename, 17},        {EINVAL, FileOp::Open, 31},
  };
  for (const Case& c : cases) EXPECT_EQ(dosErrorOfErrno(c.err, c.op), c.code) << c.err;
}

TEST_F(FileServices, FileExistsFindsHiddenAndReadOnlyFiles) {
  // A leading dot makes a file hidden on the host, and mode 0444 stands for the DOS read-only
  // attribute.
  file(".versteckt");
  chmod(file("NURLESEN.DAT").c_str(), 0444);
  EXPECT_TRUE(fileExists(dir / ".versteckt", kAllAttributes));
  EXPECT_TRUE(fileExists(dir / "NURLESEN.DAT", kAllAttributes));
  // The attribute mask does not filter out read-only files, so even 0 finds this one.
  EXPECT_TRUE(fileExists(dir / "NURLESEN.DAT", 0));
  EXPECT_EQ(lastDosError(), 0);
}

TEST_F(FileServices, FileExistsFindsDirectoriesOnlyWithTheDirectoryBit) {
  std::filesystem::create_directory(dir / "SUB");
  EXPECT_TRUE(fileExists(dir / "SUB", kAllAttributes));
  // Without the directory bit the entry is treated as absent and reported as file not found, not
  // as a wrong type.
  EXPECT_FALSE(fileExists(dir / "SUB", 0x07));
  EXPECT_EQ(lastDosError(), 2);
}

// Code 2 means that only the last name is missing; code 3 means that the path leading to it fails,
// either because a directory is missing or because a plain file stands in its place.
TEST_F(FileServices, MissingFilesAndPaths) {
  EXPECT_FALSE(fileExists(dir / "FEHLT.DAT", kAllAttributes));
  EXPECT_EQ(lastDosError(), 2);
  EXPECT_FALSE(fileExists(dir / "KEIN/FEHLT.DAT", kAllAttributes));
  EXPECT_EQ(lastDosError(), 3);
  file("DATEI");
  EXPECT_FALSE(fileExists(dir / "DATEI/FEHLT.DAT", kAllAttributes));
  EXPECT_EQ(lastDosError(), 3);
}

TEST_F(FileServices, DirectoryExists) {
  std::filesystem::create_directory(dir / "LEER");
  EXPECT_TRUE(directoryExists(dir / "LEER/"));
  EXPECT_EQ(lastDosError(), 18);  // empty: "no more files", still there
  // Clears the 18 left by the empty directory, so that the 0 expected below belongs to the checks
  // of the filled one.
  setLastDosError(0);
  file("LEER/A");
  EXPECT_TRUE(directoryExists(dir / "LEER/"));
  EXPECT_TRUE(directoryExists(dir / "LEER\\"));
  EXPECT_EQ(lastDosError(), 0);
  EXPECT_FALSE(directoryExists(dir / "FEHLT/"));
  EXPECT_EQ(lastDosError(), 3);
  // A is a plain file, so a trailing slash does not make it a directory.
  EXPECT_FALSE(directoryExists(dir / "LEER/A/"));
  EXPECT_TRUE(directoryExists("/"));
}

TEST_F(FileServices, DeleteFile) {
  EXPECT_TRUE(deleteFile(file("WEG.DAT")));
  EXPECT_FALSE(std::filesystem::exists(dir / "WEG.DAT"));
  EXPECT_FALSE(deleteFile(dir / "WEG.DAT"));
  EXPECT_EQ(lastDosError(), 2);
  EXPECT_FALSE(deleteFile(dir / "KEIN/WEG.DAT"));
  EXPECT_EQ(lastDosError(), 3);
  // The host would let a read-only file be removed from a writable directory, since unlink looks
  // at the directory's permissions. DOS refuses, so the service must give error 5 here.
  chmod(file("NURLESEN.DAT").c_str(), 0444);
  EXPECT_FALSE(deleteFile(dir / "NURLESEN.DAT"));
  EXPECT_EQ(lastDosError(), 5);
  std::filesystem::create_directory(dir / "SUB");
  EXPECT_FALSE(deleteFile(dir / "SUB"));
  EXPECT_EQ(lastDosError(), 5);
  EXPECT_TRUE(std::filesystem::exists(dir / "NURLESEN.DAT"));
  EXPECT_TRUE(std::filesystem::exists(dir / "SUB"));
}

// The host's rename silently replaces an existing target, whereas DOS refuses with access denied.
// The different contents, 1 and 2, show that neither file was touched.
TEST_F(FileServices, RenameNeverReplacesAnExistingFile) {
  file("ALT", {1});
  file("NEU", {2});
  EXPECT_FALSE(renameFile(dir / "ALT", dir / "NEU"));
  EXPECT_EQ(lastDosError(), 5);
  EXPECT_EQ(dosErrorText(), "FEHLER: ZUGRIFF VERWEIGERT");
  EXPECT_EQ(testing_support::readBytes(dir / "ALT"), std::vector<std::uint8_t>{1});
  EXPECT_EQ(testing_support::readBytes(dir / "NEU"), std::vector<std::uint8_t>{2});
  EXPECT_FALSE(renameFile(dir / "ALT", dir / "neu"));  // the same name to DOS
  EXPECT_EQ(lastDosError(), 5);
}

TEST_F(FileServices, Rename) {
  file("ALT", {1});
  EXPECT_TRUE(renameFile(dir / "ALT", dir / "NEU"));
  EXPECT_EQ(testing_support::listDirectory(dir.path()), std::vector<std::string>{"NEU"});
  // Source and target are the same file when case is ignored, so this succeeds instead of failing
  // on an existing target.
  EXPECT_TRUE(renameFile(dir / "NEU", dir / "neu"));  // unchanged, as DOS sees it
  EXPECT_FALSE(renameFile(dir / "ALT", dir / "ANDERS"));
  EXPECT_EQ(lastDosError(), 2);
  // A missing target directory is a path error, 3, while the missing source above is 2.
  EXPECT_FALSE(renameFile(dir / "NEU", dir / "KEIN/NEU"));
  EXPECT_EQ(lastDosError(), 3);
}

// A second name never replaces a file; renaming over one replaces it in one
// step; only a name of a file that has another is removed.
TEST_F(FileServices, SecondNames) {
  using Bytes = std::vector<std::uint8_t>;
  file("ALT", {1});
  file("NEU", {2});
  // The target neu matches the existing NEU, so no link is made.
  EXPECT_EQ(linkFile(dir / "ALT", dir / "neu"), LinkResult::Failed);
  EXPECT_EQ(lastDosError(), 5);
  EXPECT_EQ(linkFile(dir / "FEHLT", dir / "ZWEIT"), LinkResult::Failed);
  EXPECT_EQ(lastDosError(), 2);
  // Removing the only name would lose the contents, so the call is refused.
  EXPECT_FALSE(removeSecondName(dir / "ALT"));  // its only name
  EXPECT_FALSE(sameFile(dir / "ALT", dir / "NEU"));
  EXPECT_EQ(linkFile(dir / "ALT", dir / "ZWEIT"), LinkResult::Linked);
  EXPECT_TRUE(sameFile(dir / "alt", dir / "ZWEIT"));
  // ALT and ZWEIT are two names of one file holding 1. Renaming NEU over alt gives the name ALT to
  // the file holding 2, while the old contents live on under ZWEIT. ZWEIT is then their only name
  // and can no longer be removed.
  EXPECT_TRUE(renameReplacing(dir / "NEU", dir / "alt"));
  EXPECT_EQ(testing_support::listDirectory(dir.path()), (std::vector<std::string>{"ALT", "ZWEIT"}));
  EXPECT_EQ(testing_support::readBytes(dir / "ALT"), Bytes{2});
  EXPECT_EQ(testing_support::readBytes(dir / "ZWEIT"), Bytes{1});
  EXPECT_FALSE(removeSecondName(dir / "ZWEIT"));  // ALT is another file now
  EXPECT_EQ(linkFile(dir / "ZWEIT", dir / "DRITT"), LinkResult::Linked);
  // The mode belongs to the file, not to one name, so ZWEIT becomes read-only too. Unlike
  // deleteFile, removeSecondName still works, because the contents stay reachable under ZWEIT.
  chmod((dir / "DRITT").c_str(), 0444);
  EXPECT_TRUE(removeSecondName(dir / "DRITT"));
  EXPECT_EQ(testing_support::listDirectory(dir.path()), (std::vector<std::string>{"ALT", "ZWEIT"}));
  EXPECT_EQ(testing_support::readBytes(dir / "ZWEIT"), Bytes{1});
  // A missing source must leave the target as it was, which the last line checks.
  EXPECT_FALSE(renameReplacing(dir / "FEHLT", dir / "ALT"));
  EXPECT_EQ(lastDosError(), 2);
  EXPECT_EQ(testing_support::readBytes(dir / "ALT"), Bytes{2});
}

// Makes one level only: a missing parent is a path error, and a directory that already exists is
// access denied.
TEST_F(FileServices, MakeDirectory) {
  EXPECT_TRUE(makeDirectory(dir / "NEU"));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "NEU"));
  EXPECT_FALSE(makeDirectory(dir / "NEU"));
  EXPECT_EQ(lastDosError(), 5);
  EXPECT_FALSE(makeDirectory(dir / "KEIN/NEU"));
  EXPECT_EQ(lastDosError(), 3);
}

// Levels that exist are passed over, so A/B/D/ adds only D and leaves C in place.
TEST_F(FileServices, MakePathCreatesTheMissingChain) {
  EXPECT_TRUE(makePath(dir / "A/B/C/"));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "A/B/C"));
  EXPECT_TRUE(makePath(dir / "A\\B\\C\\"));  // exists: nothing to do
  EXPECT_TRUE(makePath(dir / "A/B/D/"));
  EXPECT_EQ(testing_support::listDirectory(dir / "A/B"), (std::vector<std::string>{"C", "D"}));
}

// The first level already exists as a file, which gives access denied here, not the path error
// that fileExists reports for a path through a file.
TEST_F(FileServices, MakePathFailsThroughAFile) {
  file("A");
  EXPECT_FALSE(makePath(dir / "A/B/"));
  EXPECT_EQ(lastDosError(), 5);
  EXPECT_FALSE(std::filesystem::is_directory(dir / "A"));
}

TEST_F(FileServices, NamesAreMatchedIgnoringCase) {
  // Stored in lower case and looked up in upper or mixed case below, for directories and files
  // alike; the case rule also covers umlauts, so ÄRGER.TXT finds the file with the small letter.
  std::filesystem::create_directory(dir / "daten");
  file("daten/konto.lst");
  file("daten/\xC3\xA4rger.txt");  // "ärger.txt" in UTF-8
  EXPECT_TRUE(fileExists(dir / "DATEN/KONTO.LST", kAllAttributes));
  EXPECT_TRUE(fileExists(dir / "Daten\\Konto.Lst", kAllAttributes));
  EXPECT_TRUE(fileExists(dir / "DATEN/ÄRGER.TXT", kAllAttributes));
  EXPECT_TRUE(directoryExists(dir / "DATEN/"));
  EXPECT_TRUE(deleteFile(dir / "DATEN/KONTO.LST"));
  EXPECT_FALSE(std::filesystem::exists(dir / "daten/konto.lst"));
  // New names are made as written, in the directory that was matched.
  EXPECT_TRUE(makeDirectory(dir / "DATEN/NEU"));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "daten/NEU"));
}

// A folder whose name has characters outside code page 437 is that folder
// and no other: not its neighbour without those characters, not the parent
// a name of nothing but them would leave, not a name that differs in case.
TEST_F(FileServices, NamesOutsideCodePage437AreTakenAsWritten) {
  // Code page 437 has ó but neither ł nor ź, so dropping what it lacks would turn Konten-łódź into
  // Konten-ód and łęść into an empty name, which leaves the parent. The decoy KONTO.LST files in
  // those two places must survive the deletions.
  for (const char* folder : {"Konten-łódź", "łęść", "Konten-ód", "KONTEN-ŁÓDŹ"}) {
    std::filesystem::create_directory(dir / folder);
  }
  file("Konten-łódź/KONTO.LST");
  file("łęść/KONTO.LST");
  file("Konten-ód/KONTO.LST");
  file("KONTO.LST");
  EXPECT_TRUE(deleteFile(dir / "Konten-łódź/KONTO.LST"));
  EXPECT_TRUE(deleteFile(dir / "łęść/KONTO.LST"));
  EXPECT_EQ(testing_support::listDirectory(dir / "Konten-ód/"), std::vector<std::string>{"KONTO.LST"});
  EXPECT_TRUE(std::filesystem::exists(dir / "KONTO.LST"));
  // Ignoring case ends at such names: konten-łódź differs from the folder only in its first letter
  // and is still not found.
  EXPECT_FALSE(fileExists(dir / "konten-łódź/KONTO.LST", kAllAttributes));
  EXPECT_TRUE(makeDirectory(dir / "KONTEN-ŁÓDŹ/NEU"));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "KONTEN-ŁÓDŹ/NEU"));
  EXPECT_FALSE(std::filesystem::exists(dir / "Konten-łódź/NEU"));
}

TEST_F(FileServices, DriveLetters) {
  // Drive C is the home directory, so HOME points at the temporary directory before any drive path
  // is used. The setting belongs to the whole process and stays after this test.
  ASSERT_EQ(setenv("HOME", dir.path().c_str(), 1), 0);
  std::filesystem::create_directory(dir / "KONTO");
  file("KONTO/A.DAT");
  EXPECT_TRUE(fileExists("C:\\KONTO\\A.DAT", kAllAttributes));
  EXPECT_TRUE(fileExists("c:\\konto\\a.dat", kAllAttributes));
  EXPECT_TRUE(directoryExists("C:\\"));
  EXPECT_TRUE(makePath("C:\\KONTO\\DATEN\\"));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "KONTO/DATEN"));
  // Other drive letters have no directory behind them and give the unknown drive error, for
  // lookups and for making a path.
  EXPECT_FALSE(directoryExists("D:\\"));
  EXPECT_EQ(lastDosError(), 15);
  EXPECT_EQ(dosErrorText(), "FEHLER: UNBEKANNTES LAUFWERK");
  EXPECT_FALSE(makePath("A:\\X\\"));
  EXPECT_EQ(lastDosError(), 15);
}

// The host path of the home directory is UTF-8, where ü takes two bytes, and must reach the host
// unchanged when it replaces C:. A new folder Ä is likewise stored as its UTF-8 bytes C3 84.
TEST_F(FileServices, AHomeDirectoryWithUmlautsIsDriveC) {
  const std::string home = dir / "B\xC3\xBCro";  // "Büro" in UTF-8
  std::filesystem::create_directories(home + "/KONTO");
  file("B\xC3\xBCro/KONTO/A.DAT");
  ASSERT_EQ(setenv("HOME", home.c_str(), 1), 0);
  EXPECT_TRUE(fileExists("C:\\KONTO\\A.DAT", kAllAttributes));
  EXPECT_TRUE(makePath("C:\\KONTO\\Ä\\"));
  EXPECT_TRUE(std::filesystem::is_directory(home + "/KONTO/\xC3\x84"));
}

TEST_F(FileServices, PathsLongerThan255CharactersArePathErrors) {
  // Padded to exactly 256 characters, one more than a path may have.
  const std::string longPath = dir.path() + std::string(256 - dir.path().size(), 'A');
  ASSERT_EQ(longPath.size(), 256u);
  EXPECT_FALSE(fileExists(longPath, kAllAttributes));
  EXPECT_EQ(lastDosError(), 3);
  // Cleared so that the 3 below comes from makeDirectory and not from the check before it.
  setLastDosError(0);
  EXPECT_FALSE(makeDirectory(longPath));
  EXPECT_EQ(lastDosError(), 3);
  EXPECT_FALSE(makePath(longPath + "/"));
  EXPECT_FALSE(renameFile(file("A"), longPath));
  EXPECT_FALSE(deleteFile(longPath));
  EXPECT_FALSE(directoryExists(longPath + "/"));
  EXPECT_EQ(lastDosError(), 3);
  // Umlauts take two bytes on the host: a name of 200 of them is too long there.
  setLastDosError(0);
  // 200 umlauts are 400 bytes in UTF-8, more than the 255 bytes that common host file systems
  // allow for one name. The host's name-too-long error becomes the DOS path error 3.
  std::string umlauts;
  for (int i = 0; i < 200; ++i) umlauts += "Ä";
  EXPECT_FALSE(fileExists(dir.path() + umlauts, kAllAttributes));
  EXPECT_EQ(lastDosError(), 3);
}

// The printer writes to a host file, so it counts as ready when that file can be written. In the
// missing directory KEIN it cannot, and the answer is false rather than an exception.
TEST_F(FileServices, PrinterReady) {
  platform::Printer printer(dir / "LPT1.TXT");
  EXPECT_TRUE(printerReady(printer));
  platform::Printer nowhere(dir / "KEIN/LPT1.TXT");
  EXPECT_FALSE(printerReady(nowhere));
}

}  // namespace
