// Where the programs keep their files: beside themselves in a program folder
// of their own, in the user's XDG directories when installed or when their
// folder cannot be written.
#include "files/program_places.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>

#include "tests/support/temp_dir.h"

namespace {

using files::ProgramPlaces;
using testing_support::TempDir;
using testing_support::writeBytes;

// Each test gets a fresh tree with three layouts that differ in where TALOBUCH.ICN lies: beside
// the program in dist, in usr/share/talobuch for a program in usr/bin, and nowhere for bare/bin.
// The lookup tells the layouts apart by that file, so its content, one byte, does not matter.
struct Places : ::testing::Test {
  void SetUp() override {
    for (const char* dir : {"dist", "usr/bin", "usr/share/talobuch", "bare/bin"}) {
      std::filesystem::create_directories(root / dir);
    }
    writeBytes(root / "dist/TALOBUCH.ICN", {1});
    writeBytes(root / "usr/share/talobuch/TALOBUCH.ICN", {1});
  }

  // Looks the places up with a made-up environment and one fixed answer to the question whether a
  // folder can be written. The result then depends neither on the variables of the test run nor on
  // its rights, which for root would make a read-only folder writable.
  ProgramPlaces find(const std::string& exe, std::map<std::string, std::string> env, bool writable) {
    return files::findProgramPlaces(
        root / exe,
        [env](const char* name) {
          // The returned pointer leads into the lambda's own copy of the map, so it holds as long
          // as the lambda does. An unset variable gives null, as getenv does.
          const auto it = env.find(name);
          return it == env.end() ? static_cast<const char*>(nullptr) : it->second.c_str();
        },
        [writable](const std::string&) { return writable; });
  }

  TempDir root;
};

TEST_F(Places, EachLayoutKeepsItsFilesWhereTheUserExpectsThem) {
  const std::string home = root / "home";
  const std::map<std::string, std::string> withHome = {{"HOME", home}};
  // The expected directories end in a separator, so a file name can be appended directly. The
  // lookup has to add it to "dist" and must not double it for "dist/".
  const std::string dist = root / "dist/", bin = root / "usr/bin/", share = root / "usr/share/talobuch/";
  const std::string config = home + "/.config/talobuch/", data = home + "/.local/share/talobuch/";
  // The expected places leave out the cache directory, which has a test of its own below. A
  // read-only dist keeps its product files but moves the rest to the user's directories. The
  // program in usr/bin uses them even when its folder is writable. Without HOME both fall back to
  // the program's folder, and the flag stays false although nothing can be written there.
  struct Case {
    std::string what, exe;
    std::map<std::string, std::string> env;
    bool writable;
    ProgramPlaces expected;
  } cases[] = {
      {"program folder", "dist", withHome, true, {dist, dist, dist, dist, false}},
      {"program folder given with a trailing separator", "dist/", withHome, true, {dist, dist, dist, dist, false}},
      {"read-only program folder", "dist", withHome, false, {dist, config, data, data, true}},
      {"installed tree", "usr/bin", withHome, true, {share, config, data, data, true}},
      {"installed tree, read-only", "usr/bin", withHome, false, {share, config, data, data, true}},
      {"XDG variables",
       "usr/bin",
       {{"HOME", home}, {"XDG_CONFIG_HOME", root / "cfg"}, {"XDG_DATA_HOME", root / "dat/"}},
       false,
       {share, root / "cfg/talobuch/", root / "dat/talobuch/", root / "dat/talobuch/", true}},
      {"relative XDG variables are ignored",
       "usr/bin",
       {{"HOME", home}, {"XDG_CONFIG_HOME", "cfg"}, {"XDG_DATA_HOME", "dat"}},
       false,
       {share, config, data, data, true}},
      {"installed tree without a home", "usr/bin", {}, false, {share, bin, bin, bin, false}},
      {"read-only folder without a home", "dist", {}, false, {dist, dist, dist, dist, false}},
      {"no product files anywhere",
       "bare/bin",
       withHome,
       true,
       {root / "bare/bin/", root / "bare/bin/", root / "bare/bin/", root / "bare/bin/", false}},
  };
  for (const Case& c : cases) {
    // The cases share these checks, so the text of the case is what names the failing one.
    const ProgramPlaces p = find(c.exe, c.env, c.writable);
    EXPECT_EQ(p.productDirectory, c.expected.productDirectory) << c.what;
    EXPECT_EQ(p.settingsDirectory, c.expected.settingsDirectory) << c.what;
    EXPECT_EQ(p.spoolDirectory, c.expected.spoolDirectory) << c.what;
    EXPECT_EQ(p.dataDirectory, c.expected.dataDirectory) << c.what;
    EXPECT_EQ(p.inUserDirectories, c.expected.inUserDirectories) << c.what;
  }
}

// The cache does not follow the other files: even a writable program folder sends it to the home.
// Without a home the directory is an empty string, not the program folder.
TEST_F(Places, TheCacheIsInTheUsersCacheDirectoryInEveryLayout) {
  const std::string home = root / "home";
  const struct {
    std::string what, exe;
    std::map<std::string, std::string> env;
    bool writable;
    std::string expected;
  } cases[] = {
      {"program folder", "dist", {{"HOME", home}}, true, home + "/.cache/talobuch/"},
      {"installed tree", "usr/bin", {{"HOME", home}}, false, home + "/.cache/talobuch/"},
      {"XDG variable", "dist", {{"HOME", home}, {"XDG_CACHE_HOME", root / "c"}}, true, root / "c/talobuch/"},
      {"relative XDG variable", "dist", {{"HOME", home}, {"XDG_CACHE_HOME", "c"}}, true, home + "/.cache/talobuch/"},
      {"no home", "dist", {}, true, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(find(c.exe, c.env, c.writable).cacheDirectory, c.expected) << c.what;
}

TEST_F(Places, TheUsersDirectoriesAreMadeForTheUserAlone) {
  const ProgramPlaces p = find("usr/bin", {{"HOME", root / "home"}}, false);
  ASSERT_TRUE(files::makeUserDirectories(p));
  // The spool directory is not listed because in this layout it is the data directory.
  for (const std::string& dir : {p.settingsDirectory, p.dataDirectory, p.cacheDirectory}) {
    struct stat st;
    ASSERT_EQ(::stat(dir.c_str(), &st), 0) << dir;
    // The mask drops the file type bits that stat returns along with the rights.
    EXPECT_EQ(st.st_mode & 0777, 0700u) << dir;
  }
  // The directory is now in use and has looser rights. The second call must succeed on it without
  // setting 0700 again.
  writeBytes(root / "home/.local/share/talobuch/KONTO.LST", {1});
  ::chmod(p.dataDirectory.c_str(), 0750);
  ASSERT_TRUE(files::makeUserDirectories(p));  // an existing directory keeps its rights
  struct stat st;
  ASSERT_EQ(::stat(p.dataDirectory.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0750u);

  writeBytes(root / "blocked", {1});  // a file where the directory should be
  // The home is itself a file here, so no directory can be made below it.
  EXPECT_FALSE(files::makeUserDirectories(find("usr/bin", {{"HOME", root / "blocked"}}, false)));
}

// A directory a program path names as it is can be used; one holding a "\"
// (which names another folder) or too long for a path cannot, whichever
// place it is.
TEST_F(Places, DirectoriesThatAProgramPathCannotNameAreFound) {
  const std::string home = root / "home";
  // The doubled backslash is a single one in the name. Neither directory is created, so the answer
  // has to come from the names alone.
  const std::string odd = root / "Konten\\neu/", longDir = root.path() + std::string(300, 'L') + "/";
  EXPECT_FALSE(files::unusableDirectory(find("dist", {{"HOME", home}}, true)));
  // The first letter of this home is not in code page 437, and the directory still counts as
  // usable.
  EXPECT_FALSE(files::unusableDirectory(find("usr/bin", {{"HOME", root / "łukasz"}}, true)));
  EXPECT_EQ(files::unusableDirectory(ProgramPlaces::inOneFolder(odd)), odd);
  EXPECT_EQ(files::unusableDirectory(ProgramPlaces::inOneFolder(longDir)), longDir);
  // Only the data directory is bad here. What comes back is the full directory with "talobuch/"
  // appended, not the value of the variable.
  EXPECT_EQ(files::unusableDirectory(find("usr/bin", {{"XDG_DATA_HOME", odd}, {"HOME", home}}, true)),
            odd + "talobuch/");
}

}  // namespace
