// TALOBUCH installed in a tree it cannot write: its icon file from share/,
// and the settings, the printer spool, the spooler settings and the data
// in the user's XDG directories, made at the start.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "files/program_places.h"
#include "fixcost/ui/entry.h"
#include "platform/cp437.h"
#include "platform/scripted/screen_text.h"
#include "platform/scripted/scripted_backend.h"
#include "program/frame.h"
#include "settings/settings.h"
#include "shell/entry.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::listDirectory;
using testing_support::readBytes;
using testing_support::TempDir;
using Names = std::vector<std::string>;

// The bytes are taken over unconverted, so a file in code page 437 stays in it and has to be
// converted before it is compared with UTF-8.
std::string contents(const std::string& path) {
  const auto bytes = readBytes(path);
  return {bytes.begin(), bytes.end()};
}

TEST(UserDirectories, AnInstalledTalobuchKeepsTheUsersFilesInTheUsersDirectories) {
  TempDir root;
  std::filesystem::create_directories(root / "usr/bin");
  std::filesystem::create_directories(root / "usr/share/talobuch");
  // The icon file has two uses: it marks the tree as an installed one for the lookup, and the
  // program started below loads it.
  std::filesystem::copy_file(TALO_ICON_FILE, root / "usr/share/talobuch/TALOBUCH.ICN");
  const std::string home = root / "home";
  // The temporary tree can in fact be written, so the lookup is told that it cannot. HOME is the
  // one variable it sees; the XDG variables count as unset and the defaults below the home apply.
  const platform::ProgramPlaces places = files::findProgramPlaces(
      root / "usr/bin", [&](const char* name) { return std::string(name) == "HOME" ? home.c_str() : nullptr; },
      [](const std::string&) { return false; });
  // This has to come before LPT1.CFG is written: a stream opened in a missing directory fails
  // without a word.
  ASSERT_TRUE(files::makeUserDirectories(places));
  const std::string config = home + "/.config/talobuch/", data = home + "/.local/share/talobuch/";

  // A spooler that keeps what it gets, switched on beside TALOBUCH.CFG.
  const std::string spooler = root / "lp";
  // The script copies its standard input to "received"; the quotes keep the path in one piece for
  // the shell. The stream is a temporary that closes at the end of the statement, so the script is
  // complete before it is made executable and run.
  std::ofstream(spooler) << "#!/bin/sh\ncat > '" << (root / "received") << "'\n";
  ::chmod(spooler.c_str(), 0755);
  std::ofstream(config + "LPT1.CFG") << "druckdienst = ein\nbefehl = " << spooler << "\n";

  platform::scripted::ScriptedBackend backend;
  std::string terminal;
  platform::Machine machine(backend, places, platform::Terminal([&](std::string_view s) { terminal += s; }));
  shell::Talobuch talobuch(machine);
  // The input is only queued here and is consumed once runProgram starts. The order matters: the
  // booking must exist before it is printed and saved, and Alt-X must come last so that the run
  // ends.
  auto& script = backend.script();
  script.click(560, 200).key("Ctrl-L").type("1.3.95").key("Enter").type("bar").key("Enter");  // a credit
  script.type("LOHN").key("Enter").type("100").key("Enter").key("J");
  script.key("Ctrl-D");                                                         // printed
  // The account number names the data file: 12345 is filled up to ten digits, 0000012345, and
  // split before the last three, which gives Y0000012.345.
  script.click(595, 70).key("Ctrl-E").type("12345").key("Enter").key("Enter");  // saved
  script.click(560, 105).key("Ctrl-S").key("Esc");                              // settings saved
  script.key("Alt-X");
  shell::runProgram(talobuch);

  // The lists are compared whole, so a file left in the wrong directory fails the test just as a
  // missing one does.
  EXPECT_EQ(listDirectory(config), (Names{"LPT1.CFG", "TALOBUCH.CFG"}));
  EXPECT_EQ(listDirectory(data), (Names{"KONTO.LST", "LPT1.TXT", "Y0000012.345"}));
  EXPECT_EQ(listDirectory(root / "usr/share/talobuch"), Names{"TALOBUCH.ICN"});
  EXPECT_TRUE(listDirectory(root / "usr/bin").empty());
  settings::Settings stored;
  // The settings code takes and stores paths in code page 437, hence the conversion of both
  // directories.
  ASSERT_TRUE(settings::loadSettings(stored, cp437::fromUtf8(config)));
  EXPECT_EQ(stored.dataPath, cp437::fromUtf8(data));
  EXPECT_NE(contents(data + "LPT1.TXT").find("TEXT   : LOHN"), std::string::npos);
  // The spool file is in code page 437 while the spooler gets UTF-8. The command must have
  // finished by the time runProgram returns, or "received" would be incomplete here.
  EXPECT_EQ(contents(root / "received"), cp437::toUtf8(contents(data + "LPT1.TXT")));
}

}  // namespace

// A home that cannot hold the user's directories (here a file) is reported
// as soon as the first screen is up, by TALOBUCH and TALOZYK alike; a home
// that can gets no such message.
TEST(UserDirectories, TheProgramsSayAtOnceWhenTheUsersDirectoriesCannotBeMade) {
  TempDir root;
  std::filesystem::create_directories(root / "usr/bin");
  std::filesystem::create_directories(root / "usr/share/talobuch");
  std::filesystem::copy_file(TALO_ICON_FILE, root / "usr/share/talobuch/TALOBUCH.ICN");
  testing_support::writeBytes(root / "blocked", {1});
  // The good home exists but is empty. The first program's run has its directories made; the
  // second program then finds them in place, which must count as success too.
  std::filesystem::create_directory(root / "home");
  using EntryRun = int (*)(platform::Machine&);
  const std::pair<const char*, EntryRun> programs[] = {{"TALOBUCH", shell::kTalobuchEntry.run},
                                                       {"TALOZYK", fixcost::kTalozykEntry.run}};
  for (const auto& [name, runProgram] : programs) {
    // Backend and machine are built anew for each of the four runs, so no screen content carries
    // over from a blocked home to a good one.
    for (const bool blocked : {true, false}) {
      const std::string home = blocked ? root / "blocked" : root / "home";
      const platform::ProgramPlaces places = files::findProgramPlaces(
          root / "usr/bin",
          [&](const char* variable) { return std::string(variable) == "HOME" ? home.c_str() : nullptr; },
          [](const std::string&) { return false; });
      EXPECT_EQ(files::makeUserDirectories(places), !blocked);
      // Settings and data lie in two directories below the home, and the spool shares the data
      // directory.
      EXPECT_EQ(files::missingUserDirectories(places).size(), blocked ? 2u : 0u);

      platform::scripted::ScriptedBackend backend;
      platform::Machine machine(backend, places, platform::Terminal([](std::string_view) {}));
      std::string status;
      // The status line is copied while the program still runs, before Alt-X ends it, and is
      // compared after the run.
      backend.script()
          .check([&](platform::Machine& m) { status = platform::scripted::rowText(m.screen, 466, 0, 499, 0); })
          .key("Alt-X");
      runProgram(machine);
      // Comparing two truth values covers both directions: the message must appear for the blocked
      // home and must not appear for the good one.
      EXPECT_EQ(status == program::kUserDirectoriesMissing, blocked) << name << " " << status;
    }
  }
}
