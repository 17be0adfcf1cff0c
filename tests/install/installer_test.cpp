// INSTALL on the scripted text screen: the menu, the target dialog, copying,
// the manual viewer and printing.
#include "install/installer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "install/text_fields.h"
#include "platform/cp437.h"
#include "platform/scripted/png.h"
#include "platform/scripted/screen_text.h"
#include "platform/scripted/scripted_backend.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

using platform::Machine;
using platform::scripted::attributesAt;
using platform::scripted::textScreenAt;
using testing_support::TempDir;

namespace {

// Drives the installer with scripted keys on a text screen in memory and checks what stands on the
// screen and what lands on the disk. InstallRun lays out a program folder of known content and a
// fresh HOME. A test queues keys, with checks between them; run adds the keys that end the
// installer and starts it, and the queue is played in order. MessageLog notes the messages as they
// are shown, so a test can ask afterwards for one that has long been replaced.
constexpr std::time_t kSourceTime = 799329600;  // 1995-05-01 12:00 UTC

std::string trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Notes every text the message line shows when the screen is shown, and
// the lengths of the progress bar shown with each.
class MessageLog : public platform::scripted::ScriptedDisplay {
 public:
  // A text is noted when it differs from the one before, so messages lists the changes in order. A
  // text that comes back after another one is noted again, which the tests that expect a count of
  // 2 rely on.
  void present(Machine& m) override {
    const std::string text = trimmed(textScreenAt(m.text, 16, 16, 49));
    if (messages.empty() || messages.back() != text) messages.push_back(text);
    const std::string bar = textScreenAt(m.text, 16, 14, 48);
    // Counts the filled cells of the 48-cell bar; the set keeps a length once, however often the
    // screen is shown with it.
    barsShown[text].insert(static_cast<int>(std::count(bar.begin(), bar.end(), '\xB2')));
  }
  // Compares the whole trimmed text, so part of a message does not match.
  bool saw(std::string_view text) const { return std::find(messages.begin(), messages.end(), text) != messages.end(); }
  std::vector<std::string> messages;
  // More than two lengths under one message mean that the bar moved while that message stood.
  std::map<std::string, std::set<int>> barsShown;
};

// INSTALL in a fresh program folder with its product files, HOME (drive
// C:) a fresh directory too.
struct InstallRun {
  // The terminal's callback holds this, so an InstallRun has to stay where it was built. HOME is
  // set for the whole process: when a test builds a second InstallRun, the later one's directory
  // is drive C:.
  InstallRun()
      : machine(display, backend.input(), backend.clock(), source.path(),
                platform::Terminal([this](std::string_view b) { terminalOut += b; }, false, "UTF-8")) {
    setenv("HOME", home.path().c_str(), 1);
    for (const char* name : {"TALOBUCH", "TALOBUCH.ICN", "TALOZYK", "TALOWEG", "TALO"}) {
      // Length and fill byte come from the name, so mixed-up copies show: TALOBUCH gets 29000
      // bytes of B, TALOBUCH.ICN 41000 of B, and TALO 17000 of the zero that ends its name. The
      // tests with a limit of 35000 bytes need TALOBUCH.ICN to be the one file above it.
      addSource(name,
                std::vector<std::uint8_t>(5000 + std::string(name).size() * 3000, static_cast<std::uint8_t>(name[4])));
    }
    writeManual({"ZEILE 1", "ZEILE 2"});
  }

  void addSource(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    testing_support::writeBytes(source / name, bytes);
    // Access and modification time are both set; the copy test looks for the second one in the
    // target.
    const struct timespec times[2] = {{kSourceTime, 0}, {kSourceTime, 0}};
    utimensat(AT_FDCWD, (source / name).c_str(), times, 0);
  }

  // The constructor writes a manual of two lines; a test that needs another one calls this again
  // before the run.
  void writeManual(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    addSource("TALOBUCH.DOC", std::vector<std::uint8_t>(text.begin(), text.end()));
  }

  platform::scripted::Script& script() { return backend.script(); }
  // Row r counts from 1 and comes with its trailing blanks, in code page 437.
  std::string row(int r) const { return textScreenAt(machine.text, 1, r, 80); }
  std::string message() const { return trimmed(textScreenAt(machine.text, 16, 16, 49)); }
  // The entry chosen from the menu, its keys, then the end.
  void run() {
    // The selection stops at the last of the five entries, so four Downs reach it from wherever
    // the menu stands.
    script().key("Down").key("Down").key("Down").key("Down").key("Enter");
    EXPECT_EQ(install::runInstaller(machine), 0);
    // A step left over means that the installer ended sooner than the test expected and that later
    // checks did not run.
    EXPECT_TRUE(script().steps().empty());
  }
  void look(std::function<void(Machine&)> check) { script().check(std::move(check)); }

  // The order of these members matters: machine is built last, from source, backend and display,
  // and is destroyed before them.
  TempDir source, home;
  platform::scripted::ScriptedBackend backend;
  MessageLog display;
  std::string terminalOut;
  Machine machine;
};

// Each test gets a fresh InstallRun through this; tests that loop over cases build a further one
// per case.
class InstallerTest : public ::testing::Test, public InstallRun {};

}  // namespace

TEST_F(InstallerTest, MenuSelectionRewritesTheAttributeRows) {
  // Expects exactly one highlighted entry: entry n has its 24 cells from column 28 in screen row 9
  // + n, with 0x97 when selected and 0x70 otherwise. Columns 27 and 52 beside the selected entry
  // keep 0x70, so the highlight must not spill over.
  const auto marked = [&](int entry) {
    std::vector<int> rows;
    for (int n = 1; n <= 5; ++n) {
      const auto a = attributesAt(machine.text, 28, 9 + n, 24);
      const bool selected = a == std::vector<std::uint8_t>(24, 0x97);
      EXPECT_TRUE(selected || a == std::vector<std::uint8_t>(24, 0x70)) << "row " << 9 + n;
      if (selected) rows.push_back(n);
    }
    EXPECT_EQ(rows, std::vector<int>{entry});
    EXPECT_EQ(attributesAt(machine.text, 27, 9 + entry, 1)[0], 0x70);
    EXPECT_EQ(attributesAt(machine.text, 52, 9 + entry, 1)[0], 0x70);
  };
  look([&](Machine& m) {
    EXPECT_EQ(textScreenAt(m.text, 27, 10, 27), "  PROGRAMM  INSTALLIEREN   ");
    EXPECT_EQ(textScreenAt(m.text, 27, 14, 27), "  INSTALLATION   BEENDEN   ");
    EXPECT_EQ(textScreenAt(m.text, 12, 5, 57), std::string(" ┌"_cp) + std::string(53, '\xC4') + std::string("┐ "_cp));
    EXPECT_EQ(textScreenAt(m.text, 12, 6, 57),
              std::string(" │ I N S T A L L  VER 1.80"_cp) + std::string(29, ' ') + std::string("│ "_cp));
    EXPECT_EQ(textScreenAt(m.text, 12, 19, 56), std::string(" └"_cp) + std::string(53, '\xC4') + std::string("┘"_cp));
    // The installer has its own colour 4 while it runs; after the run the test expects (42, 0, 0).
    EXPECT_EQ(m.screen.colourOf(4), (platform::Rgb{0, 0, 34}));
    EXPECT_FALSE(m.text.cursorVisible());
    platform::scripted::writeTextScreenPng("install_menu.png", m);
    marked(1);
  });
  script().key("Up");
  look([&](Machine&) { marked(1); });
  // Four Downs already reach the fifth entry; one more must stay there and not wrap round to the
  // first, just as Up stayed on the first.
  for (int i = 0; i < 5; ++i) script().key("Down");
  look([&](Machine&) { marked(5); });
  script().key("Up").key("Enter");  // the contact address
  look([&](Machine& m) {
    // The low four bits of an attribute are the text colour, and 15 is bright white.
    EXPECT_EQ(m.text.cell(17, 9).attribute & 0x0F, 15);
    EXPECT_EQ(message(), "AUTORENADRESSE  [TASTE] = MENUE");
  });
  script().key("x");
  look([&](Machine&) { marked(1); });
  run();
  EXPECT_EQ(machine.screen.colourOf(4), (platform::Rgb{42, 0, 0}));
  EXPECT_EQ(terminalOut, "INSTALLATION TALOBUCH BEENDET..\n\n");
  EXPECT_TRUE(machine.text.cursorVisible());
}

// At its menu INSTALL waits for the next key in the terminal's input wait:
// half a minute without a key is a look or two, not one every 20 ms.
TEST_F(InstallerTest, TheMenuWaitsForAKeyWithoutWakingUp) {
  std::uint64_t start = 0, wakeUps = 0;
  look([&](Machine&) { start = backend.waits(); });
  // Thirty seconds of script time, with the backend's wait counter read before and after. A look
  // every 20 ms would count 1500 waits.
  script().wait(30000);
  look([&](Machine&) { wakeUps = backend.waits() - start; });
  run();
  EXPECT_LE(wakeUps, 3u);
}

TEST_F(InstallerTest, TargetDialog) {
  struct Case {
    const char* keys;     // after Enter on the menu's first entry; "|" separates keys
    const char* created;  // under HOME, "" for nothing
    bool asked;           // the directory question came
  } cases[] = {
      {"Enter|j", "KONTO", true},
      {"Ctrl-L|Enter|J", "KONTO", true},
      {"Ctrl-L|type:C:\\DATEN|Enter|j", "DATEN", true},
      {"Esc", "", false},
      {"Enter|n|Esc", "", true},
      {"Ctrl-L|type:D:\\DATEN|Enter|Esc", "", false},
      {"Ctrl-L|type:KONTO|Enter|Esc", "", false},
  };
  for (const Case& c : cases) {
    InstallRun fresh;
    fresh.script().key("Enter");
    fresh.look([&](Machine& m) {
      EXPECT_EQ(trimmed(textScreenAt(m.text, 30, 12, 34)), "C:\\KONTO\\");
      EXPECT_EQ(m.text.cursorColumn(), 29 + 9) << "the cursor after the initial text";
      EXPECT_TRUE(m.text.cursorVisible());
    });
    std::string keys = c.keys;
    // Cuts keys at each bar: Enter|n|Esc becomes three steps. The last part ends at keys.size(),
    // so start then lies one beyond it and the loop stops.
    for (std::size_t start = 0; start <= keys.size();) {
      std::size_t end = keys.find('|', start);
      if (end == std::string::npos) end = keys.size();
      const std::string k = keys.substr(start, end - start);
      // Text after type: is typed character by character; other parts name a single key.
      if (k.starts_with("type:"))
        fresh.script().type(k.substr(5));
      else
        fresh.script().key(k);
      start = end + 1;
    }
    fresh.run();
    const auto names = testing_support::listDirectory(fresh.home.path());
    if (*c.created) {
      // HOME started empty, so the listing also shows that nothing else was made beside the
      // target.
      EXPECT_EQ(names, std::vector<std::string>{c.created}) << c.keys;
      EXPECT_EQ(testing_support::listDirectory(fresh.home / c.created),
                (std::vector<std::string>{"TALO", "TALOBUCH", "TALOBUCH.DOC", "TALOBUCH.ICN", "TALOWEG", "TALOZYK"}));
    } else {
      EXPECT_TRUE(names.empty()) << c.keys;
    }
    // D:\DATEN and the bare KONTO are turned down before the question, whereas answering n comes
    // after it.
    EXPECT_EQ(fresh.display.saw("VERZEICHNIS NEU ANLEGEN"), c.asked) << c.keys;
  }
}

TEST_F(InstallerTest, ADirectoryThatCannotBeMadeAsksForThePathAgain) {
  testing_support::writeBytes(home / "DATEN", {1});  // a file where a directory would go
  // C: is HOME, so this asks for a directory below the file DATEN; the j agrees to an attempt that
  // has to fail.
  script().key("Enter").key("Ctrl-L").type("C:\\DATEN\\NEU").key("Enter").key("j");
  look([&](Machine& m) {
    EXPECT_EQ(message(), "PFAD EINGEBEN oder [ESC]");
    // The dialog starts again with its default path, not with the text that failed.
    EXPECT_EQ(trimmed(textScreenAt(m.text, 30, 12, 34)), "C:\\KONTO\\");
  });
  script().key("Esc");
  run();
  EXPECT_EQ(testing_support::listDirectory(home.path()), std::vector<std::string>{"DATEN"});
}

TEST_F(InstallerTest, CopiesKeepContentAndTime) {
  const TempDir target;
  // TempDir's path ends in a separator; typed without it, the files must still land inside the
  // directory and not beside it.
  const std::string path = target.path().substr(0, target.path().size() - 1);  // no separator
  script().key("Enter").key("Ctrl-L").type(path).key("Enter");
  run();
  for (const char* name : {"TALOBUCH", "TALOBUCH.ICN", "TALOBUCH.DOC", "TALOZYK", "TALOWEG", "TALO"}) {
    EXPECT_EQ(testing_support::readBytes(target / name), testing_support::readBytes(source / name)) << name;
    struct stat st;
    ASSERT_EQ(stat((target / name).c_str(), &st), 0);
    EXPECT_EQ(st.st_mtime, kSourceTime) << name;
  }
  EXPECT_TRUE(display.saw("SCHREIBE TALO .."));
  // The installer leaves the target as the working directory. current_path has no separator at its
  // end, so one is added to compare.
  EXPECT_EQ(std::filesystem::current_path().string() + "/", target.path());
}

TEST_F(InstallerTest, CopiesOfReadOnlySourcesAreReplacedByTheNextInstallation) {
  const TempDir target;
  for (const char* name : {"TALOBUCH", "TALOBUCH.ICN", "TALOBUCH.DOC", "TALOZYK", "TALOWEG", "TALO"}) {
    chmod((source / name).c_str(), 0444);
  }
  // The second round meets the copies of the first. Had they taken over 0444 from the sources,
  // they would be refused like other read-only targets, so a copy has to be 0644 whatever its
  // source is.
  for (int run = 0; run < 2; ++run) script().key("Enter").key("Ctrl-L").type(target.path()).key("Enter");
  run();
  for (const std::string& m : display.messages) EXPECT_FALSE(m.starts_with("FEHLER")) << m;
  for (const char* name : {"TALOBUCH", "TALOBUCH.ICN", "TALOBUCH.DOC", "TALOZYK", "TALOWEG", "TALO"}) {
    struct stat st;
    ASSERT_EQ(stat((target / name).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u) << name;
  }
}

TEST(InstallerFolder, AProgramFolderWithUmlautsIsTheSource) {
  const TempDir base, home, target;
  setenv("HOME", home.path().c_str(), 1);
  const std::string folder = base / "DISKETTE \xC3\x84\xC3\x96/";  // "ÄÖ" in UTF-8
  std::filesystem::create_directory(folder);
  for (const char* name : {"TALOBUCH", "TALOBUCH.ICN", "TALOBUCH.DOC", "TALOZYK", "TALOWEG", "TALO"}) {
    testing_support::writeBytes(folder + name, {1, 2, 3});
  }
  platform::scripted::ScriptedBackend backend;
  Machine machine(backend, folder);
  // The path is shown in code page 437, where the two umlauts are the single bytes 0x8E and 0x99.
  backend.script().key("Enter").check(
      [&](Machine& m) { EXPECT_NE(textScreenAt(m.text, 30, 10, 34).find("DISKETTE \x8E\x99/"), std::string::npos); });
  backend.script().key("Ctrl-L").type(target.path()).key("Enter");
  backend.script().key("Down").key("Down").key("Down").key("Down").key("Enter");
  EXPECT_EQ(install::runInstaller(machine), 0);
  EXPECT_EQ(testing_support::listDirectory(target.path()),
            (std::vector<std::string>{"TALO", "TALOBUCH", "TALOBUCH.DOC", "TALOBUCH.ICN", "TALOWEG", "TALOZYK"}));
}

// A source folder whose name has characters outside code page 437 is shown
// with "?" for them and copied from, not the folder named without them (a
// sibling, or the parent for a name of nothing else), whose files stay as
// they were. A typed target with an umlaut is made as typed.
TEST(InstallerFolder, ASourceFolderOutsideCodePage437IsCopiedFromAndNoOther) {
  const TempDir base, home;
  setenv("HOME", home.path().c_str(), 1);
  const struct {
    // dropped is the name without the characters that the code page lacks, shown is the text
    // expected on the screen. 0xA2 is the accented o in code page 437; the literal is split behind
    // it because d would be read as a further hex digit.
    std::string name, dropped, shown;
  } cases[] = {{"Konten-łódź", "Konten-ód",
                "Konten-?\xA2"
                "d?/"},
               {"łęść", "",
                "????"
                "/"}};
  const std::vector<std::string> names = {"TALO", "TALOBUCH", "TALOBUCH.DOC", "TALOBUCH.ICN", "TALOWEG", "TALOZYK"};
  for (const auto& c : cases) {
    // With an empty dropped, other is the base directory itself, the parent of own.
    const std::string own = base / c.name + "/", other = base / c.dropped;
    std::filesystem::create_directories(own);
    std::filesystem::create_directories(other);
    for (const std::string& name : names) {
      testing_support::writeBytes(own + name, {1, 2, 3});
      // Other bytes than in own, so a copy taken from the wrong folder shows in its content.
      testing_support::writeBytes(other + "/" + name, {9, 9});
    }
    platform::scripted::ScriptedBackend backend;
    Machine machine(backend, own);
    backend.script().key("Enter").check(
        [&](Machine& m) { EXPECT_NE(textScreenAt(m.text, 30, 10, 34).find(c.shown), std::string::npos) << c.name; });
    backend.script().key("Ctrl-L").type(home.path() + "ZIEL-Ä").key("Enter").key("J");
    backend.script().key("Down").key("Down").key("Down").key("Down").key("Enter");
    EXPECT_EQ(install::runInstaller(machine), 0);
    const std::string target = home.path() + "ZIEL-Ä/";
    EXPECT_EQ(testing_support::listDirectory(target), names) << c.name;
    for (const std::string& name : names) {
      EXPECT_EQ(testing_support::readBytes(target + name), (std::vector<std::uint8_t>{1, 2, 3})) << name;
      EXPECT_EQ(testing_support::readBytes(other + "/" + name), (std::vector<std::uint8_t>{9, 9})) << name;
    }
    // Both cases type the same target. If it were still there, the second would get no question
    // about a new directory, and its J would go astray.
    std::filesystem::remove_all(target);
  }
}

TEST_F(InstallerTest, TheBarGrowsWithTheBytesAndIsFullAfterTheLastFile) {
  const TempDir target;
  addSource("TALOBUCH", std::vector<std::uint8_t>(100000, 1));  // copied in many pieces
  // Calls copyProductFile without menu and dialog, so the directories and the byte total are
  // filled in here by hand.
  install::Installer in(machine, 1);
  in.sourceDirectory = source.path();
  in.targetDirectory = target.path();
  // Worked out after TALOBUCH has grown to 100000 bytes and the source is set; with a smaller
  // total the bar would be full too soon.
  in.bytesExpected = install::sizeOfProductFiles(in);
  install::workArea(machine);
  std::vector<int> bars;
  for (const char* name : {"TALOBUCH", "TALOBUCH.ICN", "TALOBUCH.DOC", "TALOZYK", "TALOWEG", "TALO"}) {
    EXPECT_TRUE(install::copyProductFile(in, name, name)) << name;
    const std::string bar = textScreenAt(machine.text, 16, 14, 48);
    bars.push_back(static_cast<int>(std::count(bar.begin(), bar.end(), '\xB2')));
  }
  EXPECT_TRUE(std::is_sorted(bars.begin(), bars.end()));
  // After the first file 100000 of 210018 bytes are copied, so the bar must not be full yet.
  EXPECT_LT(bars.front(), 48);
  EXPECT_EQ(bars.back(), 48);
  // Shown growing while the large file is copied, not only after it.
  EXPECT_GT(display.barsShown["SCHREIBE TALOBUCH .."].size(), 2u);
}

TEST_F(InstallerTest, FailedCopiesShowTheDosErrorAndTheRestIsCopied) {
  struct Case {
    const char* title;
    // Spoils the source or the target before the installer starts; it gets the InstallRun and the
    // target path with its separator.
    std::function<void(InstallRun&, const std::string& target)> prepare;
    const char* shown;
    std::vector<std::string> names;  // in the target afterwards
  } cases[] = {
      {"missing source",
       [](InstallRun& t, const std::string&) { std::filesystem::remove(t.source / "TALOZYK"); },
       "FEHLER: DATEI NICHT GEFUNDEN",
       {"TALO", "TALOBUCH", "TALOBUCH.DOC", "TALOBUCH.ICN", "TALOWEG"}},
      {"read-only target file",
       [](InstallRun&, const std::string& target) {
         testing_support::writeBytes(target + "TALOBUCH.ICN", {1, 2, 3});
         chmod((target + "TALOBUCH.ICN").c_str(), 0444);
       },
       "FEHLER: ZUGRIFF VERWEIGERT",
       {"TALO", "TALOBUCH", "TALOBUCH.DOC", "TALOBUCH.ICN", "TALOWEG", "TALOZYK"}},
      {"FIFO in a product file's place",
       [](InstallRun& t, const std::string&) {
         std::filesystem::remove(t.source / "TALOZYK");
         // Opening a FIFO to read blocks while nobody writes to it, so an installer that simply
         // opened it would hang here.
         mkfifo((t.source / "TALOZYK").c_str(), 0644);
       },
       "FEHLER: ZUGRIFF VERWEIGERT",
       {"TALO", "TALOBUCH", "TALOBUCH.DOC", "TALOBUCH.ICN", "TALOWEG"}},
      {"read-only target directory",  // (only where permissions hold: not for root)
       [](InstallRun&, const std::string& target) { chmod(target.c_str(), 0555); },
       "FEHLER: ZUGRIFF VERWEIGERT",
       {}},
  };
  for (const Case& c : cases) {
    if (std::string_view(c.title) == "read-only target directory" && geteuid() == 0) continue;
    InstallRun t;
    const TempDir target;
    c.prepare(t, target.path());
    t.script().key("Enter").key("Ctrl-L").type(target.path()).key("Enter");
    t.run();
    EXPECT_TRUE(t.display.saw(c.shown)) << c.title;
    EXPECT_EQ(testing_support::listDirectory(target.path()), c.names) << c.title;
    if (std::string_view(c.title) == "read-only target file") {
      // The name is in the listing whether the old file was kept or replaced, so the content has
      // to be compared as well.
      EXPECT_EQ(testing_support::readBytes(target / "TALOBUCH.ICN"), (std::vector<std::uint8_t>{1, 2, 3}));
    }
    // Takes back the 0555 of the last case before target is cleaned up.
    chmod(target.path().c_str(), 0755);
  }
}

TEST_F(InstallerTest, AShortWriteIsAFailureAndLeavesNoFileUnderTheTargetName) {
  const TempDir target;
  // With the signal ignored, a write beyond the limit fails with an error; otherwise it would end
  // the test process.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old;
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  // The hard limit stays as it was, so the old soft limit can be set again without privileges.
  small.rlim_cur = 35000;  // the programs fit, TALOBUCH.ICN (41000 bytes) does not
  script().key("Enter").key("Ctrl-L").type(target.path()).key("Enter");
  // Set just before the run and lifted right after it, since the limit holds for whatever file
  // this process writes.
  setrlimit(RLIMIT_FSIZE, &small);
  run();
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_TRUE(display.saw("FEHLER: SCHREIBFEHLER")) << ::testing::PrintToString(display.messages);
  const auto names = testing_support::listDirectory(target.path());
  // The copy must not stand under its final name in part, nor, by the next check, stay behind
  // under a temporary one.
  EXPECT_EQ(std::count(names.begin(), names.end(), "TALOBUCH.ICN"), 0);
  for (const std::string& n : names) EXPECT_FALSE(n.ends_with(".TMP")) << n;
}

// An INSTALL ended by the system in the middle of a copy (here by the file
// size limit's signal) leaves its partial copy; the next INSTALL into that
// target removes it, and nothing else: not the copy of an INSTALL still
// running (process 1 stands for it), not other files.
TEST_F(InstallerTest, TheNextInstallationRemovesTheCopyOfAKilledOne) {
  const TempDir target;
  // Names close to ~<process id>.TMP that must stay: a running process, a letter in the number,
  // the number 0, no ~ at all, and something after or before the pattern.
  const std::vector<std::string> others = {"~1.TMP", "~12X.TMP", "~0.TMP", "NOTIZ.TMP", "~123.TMP.BAK", "X~123.TMP"};
  for (const std::string& name : others) testing_support::writeBytes(target / name, {'N'});
  // The name fits and the number lies beyond the process ids of Linux, but it is a directory and
  // must stay.
  std::filesystem::create_directory(target / "~999999999.TMP");
  // A child process, because the signal ends whoever writes too much. It fills its own copy of the
  // script, so the queue of the parent is still empty for the second installation.
  const pid_t killed = testing_support::startChild([&] {
    rlimit small{35000, 35000};  // the programs fit, TALOBUCH.ICN (41000 bytes) does not
    // Keeps the signal from leaving a core file.
    rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    // An ignored signal stays ignored in a child, so the default action is set explicitly; without
    // it the write would fail and the copy could be cleaned up.
    std::signal(SIGXFSZ, SIG_DFL);
    script().key("Enter").key("Ctrl-L").type(target.path()).key("Enter");
    setrlimit(RLIMIT_FSIZE, &small);
    install::runInstaller(machine);
    return 0;
  });
  int status = 0;
  // Waiting also frees the child's process id. Until then the id would still belong to a process,
  // and the leftover would look like the copy of a running installation.
  ASSERT_EQ(waitpid(killed, &status, 0), killed);
  ASSERT_TRUE(WIFSIGNALED(status));
  const std::string leftover = "~" + std::to_string(killed) + ".TMP";
  // Of the 41000 bytes, 35000 were written under the temporary name; the final name does not exist
  // yet.
  EXPECT_EQ(testing_support::readBytes(target / leftover).size(), 35000u);
  EXPECT_FALSE(std::filesystem::exists(target / "TALOBUCH.ICN"));

  script().key("Enter").key("Ctrl-L").type(target.path()).key("Enter");
  run();
  for (const char* name : {"TALOBUCH", "TALOBUCH.ICN", "TALOBUCH.DOC", "TALOZYK", "TALOWEG", "TALO"}) {
    EXPECT_EQ(testing_support::readBytes(target / name), testing_support::readBytes(source / name)) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(target / leftover));
  for (const std::string& name : others)
    EXPECT_EQ(testing_support::readBytes(target / name), std::vector<std::uint8_t>{'N'}) << name;
  EXPECT_TRUE(std::filesystem::is_directory(target / "~999999999.TMP"));
  // Six product files, the six other files and the directory make 13 names, so nothing else was
  // left or added.
  EXPECT_EQ(testing_support::listDirectory(target.path()).size(), 6 + others.size() + 1);
}

TEST_F(InstallerTest, TheSourceDirectoryIsNoTarget) {
  const auto before = testing_support::listDirectory(source.path());
  script().key("Enter").key("Ctrl-L").type(source.path()).key("Enter");
  run();
  EXPECT_TRUE(display.saw("FEHLER: ZUGRIFF VERWEIGERT"));
  // The refusal must leave no temporary file in the folder either.
  EXPECT_EQ(testing_support::listDirectory(source.path()), before);
}

TEST_F(InstallerTest, ManualIsShownCutAndPrintedWhole) {
  std::vector<std::string> lines;
  const std::string longLine = std::string(60, 'A') + std::string(20, 'B') + std::string(20, 'C');
  lines.push_back(longLine);
  for (int i = 2; i <= 30; ++i) lines.push_back("ZEILE " + std::to_string(i));
  writeManual(lines);
  script().key("Down").key("Enter");
  look([&](Machine& m) {
    EXPECT_EQ(row(2), longLine.substr(0, 80));
    EXPECT_EQ(trimmed(row(3)), "ZEILE 2");
    EXPECT_EQ(trimmed(row(23)), "ZEILE 22");
    EXPECT_EQ(trimmed(row(24)), "");
    EXPECT_EQ(trimmed(row(25)), " [PFEIL OBEN] & [PFEIL UNTEN] = SCROLLEN                        [ESC] = MENUE");
    platform::scripted::writeTextScreenPng("install_manual.png", m);
  });
  // Already at the top, so Up must change nothing.
  script().key("Up");
  look([&](Machine&) { EXPECT_EQ(row(2), longLine.substr(0, 80)); });
  script().key("Down").key("Down");
  look([&](Machine&) {
    EXPECT_EQ(trimmed(row(2)), "ZEILE 3");
    EXPECT_EQ(trimmed(row(23)), "ZEILE 24");
  });
  script().key("Up");
  look([&](Machine&) {
    EXPECT_EQ(trimmed(row(2)), "ZEILE 2");
    EXPECT_EQ(trimmed(row(23)), "ZEILE 23");
  });
  // Esc leads back to the first menu entry; two Downs from there reach printing.
  script().key("Esc").key("Down").key("Down").key("Enter");
  run();
  // The printout starts with an empty line and indents the lines by four blanks. The long line is
  // expected with all 100 characters, unlike on the screen.
  std::string printed = "\r\n";
  for (const std::string& l : lines) printed += "    " + l + "\r\n";
  const auto spool = testing_support::readBytes(source / "LPT1.TXT");
  EXPECT_EQ(std::string(spool.begin(), spool.end()), printed);
}

TEST_F(InstallerTest, MissingManual) {
  std::filesystem::remove(source / "TALOBUCH.DOC");
  script().key("Down").key("Enter");
  // The menu must be back without a further key, so the viewer did not open.
  look([&](Machine&) { EXPECT_EQ(textScreenAt(machine.text, 27, 10, 27), "  PROGRAMM  INSTALLIEREN   "); });
  script().key("Down").key("Down").key("Enter");
  run();
  // Once for the viewer and once for printing. MessageLog joins equal texts in a row, so another
  // message must have stood between the two.
  EXPECT_EQ(std::count(display.messages.begin(), display.messages.end(), "FEHLER: DATEI TALOBUCH.DOC FEHLT!"), 2);
  EXPECT_FALSE(std::filesystem::exists(source / "LPT1.TXT"));
}

TEST_F(InstallerTest, AFifoInTheManualsPlaceShowsNothingAndPrintsNothing) {
  std::filesystem::remove(source / "TALOBUCH.DOC");
  mkfifo((source / "TALOBUCH.DOC").c_str(), 0644);
  script().key("Down").key("Enter");
  // The viewer opens with empty text rows; reading the FIFO as a file would block and this check
  // would not be reached.
  look([&](Machine&) {
    for (int r = 2; r <= 24; ++r) EXPECT_EQ(trimmed(row(r)), "") << "row " << r;
  });
  script().key("Esc").key("Down").key("Down").key("Enter");
  run();
  EXPECT_TRUE(testing_support::readBytes(source / "LPT1.TXT").empty());
}

// A manual of 8 GB (sparse) is neither read nor printed: the capacity text,
// and the menu answers at once.
TEST_F(InstallerTest, AManualOfAbsurdSizeIsRefusedUnread) {
  testing_support::writeSparseFile(source / "TALOBUCH.DOC", 8ull << 30, {'A', '\r', '\n'});
  const auto before = testing_support::sparseFileBytes(source / "TALOBUCH.DOC");
  script().key("Down").key("Enter");
  look([&](Machine&) { EXPECT_EQ(textScreenAt(machine.text, 27, 10, 27), "  PROGRAMM  INSTALLIEREN   "); });
  script().key("Down").key("Down").key("Enter");
  run();
  // Once for viewing and once for printing. The literal is turned into code page 437 because the
  // noted messages are in it.
  EXPECT_EQ(std::count(display.messages.begin(), display.messages.end(), "FEHLER: KAPAZITÄTSGRENZE ERREICHT"_cp), 2);
  EXPECT_TRUE(testing_support::readBytes(source / "LPT1.TXT").empty());
  EXPECT_EQ(testing_support::sparseFileBytes(source / "TALOBUCH.DOC"), before);
}

TEST_F(InstallerTest, PrinterNotReady) {
  // A directory cannot be opened for writing even by root, so this works where taking away
  // permissions would not.
  std::filesystem::create_directory(source / "LPT1.TXT");  // the spool cannot be written
  script().key("Down").key("Down").key("Enter");
  run();
  EXPECT_TRUE(display.saw("FEHLER: DRUCKER NICHT BEREIT"));
}

TEST_F(InstallerTest, EscStopsPrintingAfterTheLineBegun) {
  writeManual({"ZEILE 1", "ZEILE 2", "ZEILE 3"});
  script().key("Down").key("Down").check([](Machine& m) {
    // Both keys go into the keyboard at once, as character and scan code, so Esc is already
    // waiting when the printing begins.
    m.keyboard.push({'\r', 0x1C});  // Enter on the entry, then Esc while it prints
    m.keyboard.push({0x1B, 0x01});
  });
  run();
  const auto spool = testing_support::readBytes(source / "LPT1.TXT");
  EXPECT_EQ(std::string(spool.begin(), spool.end()), "\r\n    ZEILE 1\r\n");
}
