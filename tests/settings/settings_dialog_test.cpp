// The settings dialog run in TALOBUCH: options by key and click, saving
// TALOBUCH.CFG, the data directory and what leaving the dialog restores.
#include "settings/ui/settings_dialog.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "files/fault_injection.h"
#include "files/file_services.h"
#include "files/host_path.h"
#include "platform/cp437.h"
#include "tests/support/talobuch_run.h"

using platform::Machine;
using platform::scripted::rowText;
using platform::scripted::textAt;
using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;
using Bytes = std::vector<std::uint8_t>;

namespace {

// HOME points to a directory of the test's own while it lives.
class TemporaryHome {
 public:
  // Keeps the old value before setting the new one. The directory already exists at this point,
  // since members are built before the body runs.
  TemporaryHome() {
    if (const char* old = std::getenv("HOME")) old_ = old;
    setenv("HOME", dir.path().c_str(), 1);
  }
  // HOME that was not set is removed again, not set to an empty text; old_ without a value marks
  // that case. The body runs before dir is destroyed, so HOME does not point to a deleted
  // directory.
  ~TemporaryHome() { old_ ? setenv("HOME", old_->c_str(), 1) : unsetenv("HOME"); }
  // A copy would put HOME back a second time, possibly in the middle of another test.
  TemporaryHome(const TemporaryHome&) = delete;
  TemporaryHome& operator=(const TemporaryHome&) = delete;

  TempDir dir;

 private:
  std::optional<std::string> old_;
};

// A TALOBUCH.CFG in the program folder with the default options and
// this data directory.
void writeCfg(const TempDir& programDir, const std::string& dataPath) {
  // Only the fifth option is on, the same state that the dialog shows without a settings file.
  settings::Settings s;
  s.options = {0, 0, 0, 0, 1, 0};
  s.palette.fill(30);
  s.dataPath = dataPath;
  // A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_TRUE(settings::writeSettingsFile(s, programDir.path()));
}

class SettingsDialogTest : public ::testing::Test {
 protected:
  // The dialog opened from its icon.
  platform::scripted::Script& open() { return t.script().click(560, 105); }
  // Leaves the dialog and ends the program.
  void finish() {
    // Until run() plays the script nothing has happened, so checks on stored() have to come after
    // this call.
    t.script().key("Esc").key("Alt-X");
    ASSERT_TRUE(t.run());
  }

  // Gives the line from 1 to 6 whose left and right marks are both lit, 0 if there is none and -1
  // if there are several. A cursor not erased on its old line therefore fails every comparison.
  int cursorLine() const {
    int line = 0;
    for (int k = 1; k <= 6; ++k) {
      const bool left = t.px(182, 134 + 20 * k) == 15, right = t.px(247, 134 + 20 * k) == 15;
      if (left && right) line = line == 0 ? k : -1;
    }
    return line;
  }
  // Colour 1 means that the option is on, 6 that it is off.
  int indicator(int k) const { return t.px(215, 134 + 20 * k); }
  std::string shownPath(const Machine& m) const { return rowText(m.screen, 279, 166, 474, 3); }
  std::string question(const Machine& m) const { return rowText(m.screen, 214, 181, 459, 13); }
  std::string cfg() const { return t.programDir / "TALOBUCH.CFG"; }
  // The settings in memory, which change with each toggle even if nothing is saved.
  const settings::Settings& stored() const { return t.talobuch.settings; }

  TalobuchRun t;
};

TEST_F(SettingsDialogTest, LayoutAndTheScreenBackAfterLeaving) {
  // Filled by the first check while the script runs and compared by later ones. They hold it by
  // reference, so it must live until run() returns.
  std::vector<std::uint8_t> before;
  t.script().move(300, 300).wait(10).check([&](Machine&) { before = t.screenCopy(); });
  // The pointer back where it was, away from the help texts of the icons.
  auto screenIsBack = [&] {
    t.script().move(300, 300).wait(10).check([&](Machine&) { EXPECT_TRUE(t.screenEquals(before)); });
  };
  open().check([&](Machine& m) {
    EXPECT_EQ(textAt(m.screen, 281, 111, 13, 11), "EINSTELLUNGEN");
    const char* labels[] = {"BACKUP-FILES ERZEUGEN", "ZIFFERNTASTEN AUTOMATIK", "--   --",
                            "BLINKENDE SIGNALFARBE", "KONTONSTAND ANZEIGEN",    "DRUCKEN: FORMFEED SENDEN"};
    for (int k = 1; k <= 6; ++k) {
      EXPECT_EQ(rowText(m.screen, 130 + 20 * k, 255, 470, 0), labels[k - 1]);
      EXPECT_EQ(indicator(k), k == 5 ? 1 : 6) << k;
    }
    EXPECT_EQ(cursorLine(), 1);
    EXPECT_EQ(t.px(182, 174), 8);  // hidden on the other lines
    EXPECT_EQ(shownPath(m), t.programDir.path());
    EXPECT_EQ(t.px(165, 135), 0);  // the inner panel, sunken
    EXPECT_EQ(t.px(165, 200), 7);
    EXPECT_EQ(t.px(165, 305), 7);  // SAVE and OK raised
    EXPECT_EQ(t.px(445, 336), 0);
    EXPECT_EQ(t.px(151, 352), 14);  // the shadow
    EXPECT_EQ(t.px(479, 354), 14);
    EXPECT_EQ(t.px(481, 354), 6);
    EXPECT_EQ(t.px(545, 90), 0);  // the icon shown pressed
    EXPECT_EQ(rowText(m.screen, 449, 1, 159, 0), "CTRL-E EDIT");
    EXPECT_EQ(rowText(m.screen, 449, 161, 319, 0), "CTRL-S SPEICHERN");
  });
  t.script().key("Esc");
  screenIsBack();  // the icon raised and the legend of the main screen too
  // The OK icon and the close box leave too.
  open().click(460, 320);
  screenIsBack();
  open().click(170, 118);
  screenIsBack();
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
  EXPECT_FALSE(std::filesystem::exists(cfg()));  // nothing is saved unasked
}

TEST_F(SettingsDialogTest, KeysMoveTheLineCursorWithinItsLinesAndToggle) {
  // The cursor stops at the first line and does not jump to the last.
  open().key("Up").check([&](Machine&) { EXPECT_EQ(cursorLine(), 1); });
  t.script().key("Enter").check([&](Machine&) { EXPECT_EQ(indicator(1), 1); });
  for (int i = 0; i < 6; ++i) t.script().key("Down");
  t.script().check([&](Machine&) { EXPECT_EQ(cursorLine(), 6); });
  // Switches 6 on, goes up to 5 and switches it off, then goes up to 3 and toggles it twice, which
  // changes nothing.
  t.script().key("Enter").key("Up").key("Enter").key("Up").key("Up").key("Enter").key("Enter");
  t.script().check([&](Machine&) {
    EXPECT_EQ(cursorLine(), 3);
    EXPECT_EQ(indicator(5), 6);
    EXPECT_EQ(indicator(6), 1);
    EXPECT_EQ(indicator(3), 6);
  });
  finish();
  EXPECT_EQ(stored().options, (std::array<std::uint8_t, 6>{1, 0, 0, 0, 0, 1}));
}

TEST_F(SettingsDialogTest, AClickPicksTheNearestLineAndTogglesIt) {
  // The lines lie 20 pixels apart at 150, 170 and so on to 250. Halfway between two, at 160, the
  // lower one wins, and clicks above the first or below the last go to that line.
  const struct {
    int y, line;
  } cases[] = {{159, 1}, {160, 2}, {140, 1}, {150, 1}, {169, 2}, {170, 2}, {229, 5}, {255, 6}};
  for (const auto& c : cases) {
    // A new program for each row, so that the toggles do not add up.
    TalobuchRun run;
    run.script().click(560, 105).key("Down").key("Down").click(300, c.y).check([&](Machine&) {
      for (int k = 1; k <= 6; ++k) {
        const bool cursor = run.px(182, 134 + 20 * k) == 15;
        EXPECT_EQ(cursor, k == c.line) << c.y << " line " << k;
      }
    });
    run.script().key("Esc").key("Alt-X");
    ASSERT_TRUE(run.run());
    std::array<std::uint8_t, 6> expected = {0, 0, 0, 0, 1, 0};
    expected[static_cast<std::size_t>(c.line - 1)] ^= 1;
    EXPECT_EQ(run.talobuch.settings.options, expected) << c.y;
  }
}

TEST_F(SettingsDialogTest, SavingWritesTheSettingsFile) {
  for (const bool byIcon : {false, true}) {
    TalobuchRun run;
    run.script().click(560, 105).key("Enter").key("Down").key("Down").key("Enter");
    if (byIcon) {
      run.script().click(180, 320);
    } else {
      run.script().key("Ctrl-S");
    }
    run.script().check([&](Machine&) { EXPECT_EQ(run.statusText(), "OK: EINSTELLUNG GESPEICHERT"); });
    run.script().key("Esc").key("Alt-X");
    ASSERT_TRUE(run.run());
    const Bytes bytes = readBytes(run.programDir / "TALOBUCH.CFG");
    const std::string path = run.programDir.path();
    // Six options, 45 bytes of palette and the length of the path written twice make 53; the path
    // follows without padding.
    ASSERT_EQ(bytes.size(), 53 + path.size()) << byIcon;
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 6), (Bytes{1, 0, 1, 0, 1, 0}));
    EXPECT_TRUE(std::equal(bytes.begin() + 6, bytes.begin() + 51, run.talobuch.settings.palette.begin()));
    EXPECT_EQ(bytes[51], path.size());
    EXPECT_EQ(bytes[52], path.size());
    EXPECT_EQ(std::string(bytes.begin() + 53, bytes.end()), path);
  }
}

TEST_F(SettingsDialogTest, ASettingsFileThatCannotBeReplacedStaysAsItWas) {
  // The file read-only, and the new file refused by the directory.
  for (const bool readOnly : {true, false}) {
    TalobuchRun run;
    const std::string file = run.programDir / "TALOBUCH.CFG";
    writeCfg(run.programDir, run.programDir.path());
    const Bytes old = readBytes(file);
    if (readOnly) {
      chmod(file.c_str(), 0444);
    } else {
      // Armed after writeCfg, so that the old file is already in place when the fault waits for
      // the next create.
      files::fault::arm(1, files::fault::Effect::Fail, files::fault::Step::Create, EACCES);
    }
    run.script().click(560, 105).key("Enter").key("Ctrl-S").check(
        [&](Machine&) { EXPECT_EQ(run.statusText(), "FEHLER: ZUGRIFF VERWEIGERT") << readOnly; });
    run.script().key("Esc").key("Alt-X");
    ASSERT_TRUE(run.run());
    files::fault::disarm();
    EXPECT_EQ(readBytes(file), old);
    EXPECT_EQ(run.talobuch.settings.options[0], 1);  // still in memory
    // The failed save has added no file to the directory.
    EXPECT_EQ(testing_support::listDirectory(run.programDir.path()).size(), 2u);
  }
}

TEST_F(SettingsDialogTest, LeavingRestoresTheSignalColourAndRedrawsTheBalance) {
  open().key("Down").key("Down").key("Down").key("Down").key("Enter").check([&](Machine& m) {
    m.screen.setDacRegister(platform::dacRegisterOf(13), {20, 20, 20});  // grey, as blinking leaves it
  });
  t.script().key("Esc").check([&](Machine& m) {
    EXPECT_EQ(m.screen.colourOf(13), (platform::Rgb{60, 30, 20}));
    EXPECT_EQ(t.px(127 + 13, 169 + 13), 0);  // the balance field is empty
  });
  open().key("Down").key("Down").key("Down").key("Down").key("Enter").key("Esc").check(
      [&](Machine&) { EXPECT_EQ(t.px(127 + 13, 169 + 13), 3); });
  t.script().key("Alt-X");
  ASSERT_TRUE(t.run());
}

TEST_F(SettingsDialogTest, AnExistingDirectoryTypedWithoutSeparatorIsTakenWithOne) {
  std::filesystem::create_directory(t.programDir / "DATEN");
  // The text before the input is kept, because taking an existing directory must leave the status
  // line alone.
  std::string status;
  open().check([&](Machine&) { status = t.statusText(); });
  t.script().key("Ctrl-E").key("End").key("Right").type("daten").key("Enter").check([&](Machine& m) {
    EXPECT_EQ(shownPath(m), t.programDir / "DATEN/");
    EXPECT_EQ(t.statusText(), status);  // no message, no question
    EXPECT_EQ(question(m), "");
  });
  // A click into the field edits it too.
  t.script().click(300, 282).key("Backspace").key("Backspace").type("\\").key("Enter");
  finish();
  // A path that already ends in a backslash is not given another separator.
  EXPECT_EQ(stored().dataPath, t.programDir / "DATEN\\");
}

// "/" is this platform's separator: a host path can be typed as it is.
TEST_F(SettingsDialogTest, AHostPathWithSlashesCanBeTyped) {
  // Only DATEN exists, so the question comes up for NEU inside it and J creates the missing part.
  std::filesystem::create_directory(t.programDir / "DATEN");
  open().key("Ctrl-E").key("End").key("Right").type("daten/neu/").key("Enter").key("J").check([&](Machine& m) {
    EXPECT_EQ(shownPath(m), t.programDir / "DATEN/NEU/");
    EXPECT_EQ(t.statusText(), "OK: PFAD ANGELEGT");
  });
  finish();
  EXPECT_EQ(stored().dataPath, t.programDir / "DATEN/NEU/");
  EXPECT_TRUE(std::filesystem::is_directory(t.programDir / "DATEN/NEU"));
}

TEST_F(SettingsDialogTest, AMissingDirectoryIsCreatedWhenTheUserAgrees) {
  // A path with C: is looked up below HOME, so the new directories land in the test's own folder.
  TemporaryHome home;
  open().key("Ctrl-E").key("Ctrl-L").type("c:\\konto\\daten").key("Enter").check([&](Machine& m) {
    EXPECT_EQ(t.statusText(), "WARNUNG: PFAD EXISTIERT NICHT");
    EXPECT_EQ(question(m), "PFAD NEU ERSTELLEN");
  });
  t.script().key("J").check([&](Machine& m) {
    EXPECT_EQ(t.statusText(), "OK: PFAD ANGELEGT");
    EXPECT_EQ(shownPath(m), "C:\\KONTO\\DATEN\\");
  });
  finish();
  EXPECT_EQ(stored().dataPath, "C:\\KONTO\\DATEN\\");
  EXPECT_TRUE(std::filesystem::is_directory(home.dir / "KONTO/DATEN"));
}

TEST_F(SettingsDialogTest, AnsweringTheQuestionWithAClickTogglesNoOption) {
  // The answer buttons lie over the option lines 5 and 6; the click that
  // opened the field is the one the dialog acts on.
  TemporaryHome home;
  open().click(300, 282).key("Ctrl-L").type("C:\\NEU").key("Enter").click(230, 242).check([&](Machine&) {
    EXPECT_EQ(t.statusText(), "OK: PFAD ANGELEGT");
    EXPECT_EQ(cursorLine(), 1);
  });
  finish();
  EXPECT_EQ(stored().options, (std::array<std::uint8_t, 6>{0, 0, 0, 0, 1, 0}));
  EXPECT_TRUE(std::filesystem::is_directory(home.dir / "NEU"));
}

TEST_F(SettingsDialogTest, NoToTheQuestionTakesTheProgramFolder) {
  TemporaryHome home;
  std::filesystem::create_directory(t.programDir / "DATEN");
  // The data directory differs from the program folder at the start. Otherwise falling back to the
  // program folder would look the same as keeping the old value.
  writeCfg(t.programDir, t.programDir / "DATEN/");
  open().key("Ctrl-E").key("Ctrl-L").type("C:\\FEHLT").key("Enter").key("N").check([&](Machine& m) {
    EXPECT_EQ(shownPath(m), t.programDir.path());
  });
  finish();
  EXPECT_EQ(stored().dataPath, t.programDir.path());
  // After N no directory may have been made.
  EXPECT_TRUE(testing_support::listDirectory(home.dir.path()).empty());
}

TEST_F(SettingsDialogTest, ADirectoryThatCannotBeMadeShowsTheDosError) {
  // A plain file with this name stands in the way, so no directory can be created below it.
  writeBytes(t.programDir / "DATEI", {1});
  open().key("Ctrl-E").key("End").key("Right").type("DATEI\\SUB").key("Enter").key("Enter");
  t.script().check([&](Machine&) { EXPECT_EQ(t.statusText(), "FEHLER: ZUGRIFF VERWEIGERT"); });
  finish();
  // The path is taken although it could not be created. The typed backslash decides the separator
  // at the end.
  EXPECT_EQ(stored().dataPath, t.programDir / "DATEI\\SUB\\");
}

TEST_F(SettingsDialogTest, EscOrAnEmptyFieldKeepsTheDataDirectory) {
  // Esc drops the typed X. In the next step Enter on an emptied field also keeps the old path, so
  // no path can be cleared by accident.
  open().key("Ctrl-E").type("X").key("Esc").check([&](Machine& m) { EXPECT_EQ(shownPath(m), t.programDir.path()); });
  t.script().key("Ctrl-E").key("Ctrl-L").key("Enter").check(
      [&](Machine& m) { EXPECT_EQ(shownPath(m), t.programDir.path()); });
  finish();
  EXPECT_EQ(stored().dataPath, t.programDir.path());
}

TEST_F(SettingsDialogTest, ADataDirectoryLongerThanTheFieldIsKeptWhole) {
  const std::string longDir = t.programDir / "EIN-SEHR-LANGER-NAME/NOCH-EIN-LANGER-NAME/";
  std::filesystem::create_directories(longDir);
  writeCfg(t.programDir, longDir);
  open().check([&](Machine& m) {
    // Two dots and the last 36 characters, so the end of a long path stays visible.
    EXPECT_EQ(shownPath(m), ".." + longDir.substr(longDir.size() - 36));
    EXPECT_EQ(t.px(160, 282), 8);  // nothing written beside the field
  });
  t.script().key("Ctrl-E").check([&](Machine& m) {
    EXPECT_EQ(rowText(m.screen, 280, 166, 474, 7), "");  // the field starts empty
  });
  // Enter on the empty field keeps the stored path, not the shortened text on the screen.
  t.script().key("Enter");
  finish();
  EXPECT_EQ(stored().dataPath, longDir);
}

// A drive letter or a backslash leads to a backslash, everything else to a slash. "/home/a\B"
// holds both kinds and gets a backslash, and a path that already ends in a separator stays as it
// is.
TEST(DataPathSeparator, DosFormGetsABackslashAndHostPathsASlash) {
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"C:\\KONTO", "C:\\KONTO\\"},
      {"c:", "c:\\"},
      {"\\KONTO\\DATEN", "\\KONTO\\DATEN\\"},
      {"KONTO", "KONTO/"},
      {"/home/a/KONTO", "/home/a/KONTO/"},
      {"/home/a\\B", "/home/a\\B\\"},
      {"C:\\KONTO\\", "C:\\KONTO\\"},
      {"/home/a/", "/home/a/"},
      {"C:/KONTO/", "C:/KONTO/"},
  };
  for (const auto& c : cases) EXPECT_EQ(files::withDirectorySeparator(c.typed), c.stored) << c.typed;
}

}  // namespace
