// Print jobs through the system's print spooler: a fake lp command that
// stores its arguments and what it reads, one that refuses the job, and the
// spooler settings file.
#include "platform/print_spooler.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/cp437.h"
#include "platform/scripted/screen_text.h"
#include "platform/scripted/scripted_backend.h"
#include "reports/print_job.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::readBytes;
using testing_support::TempDir;

std::string contents(const std::string& path) {
  const auto bytes = readBytes(path);
  return {bytes.begin(), bytes.end()};
}

void writeText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// A program folder whose spooler settings name a fake lp command there.
struct SpoolerJob : ::testing::Test {
  // A spooler script that stores its arguments (one a line) and its input,
  // then ends with exitCode.
  std::string fakeSpooler(int exitCode) {
    const std::string script = dir / "fake lp";
    writeText(script,
              "#!/bin/sh\n"
              "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" +
                  (dir / "args") +
                  "'\n"
                  "cat > '" +
                  (dir / "received") +
                  "'\n"
                  "exit " +
                  std::to_string(exitCode) + "\n");
    ::chmod(script.c_str(), 0755);
    return script;
  }
  void configure(const std::string& settings) { writeText(dir / "LPT1.CFG", settings); }
  std::string status() const { return platform::scripted::rowText(machine.screen, 466, 0, 499, 0); }

  TempDir dir;
  platform::scripted::ScriptedBackend backend;
  platform::Machine machine{backend, dir.path()};
  toolkit::Ui ui{machine};
  const std::vector<std::string> lines = {"", std::string("       KONTOAUSZUG FÜR KONTO 12345"_cp),
                                          std::string("ÄÖÜß ½ ░▒▓"_cp)};
};

TEST_F(SpoolerJob, TheSpoolerReceivesTheSpoolFilesBytesInUtf8) {
  configure("# Druckdienst\nDruckdienst = EIN\ndrucker = Büro 2\nbefehl = " + fakeSpooler(0) + "\n");
  ASSERT_TRUE(reports::printReport(ui, lines, true));
  const std::string spool = contents(dir / "LPT1.TXT");
  EXPECT_EQ(spool,
            std::string("\r\n       KONTOAUSZUG F\x9AR KONTO 12345\r\n\x8E\x99\x9A\xE1 \xAB \xB0\xB1\xB2\r\n\x0C"));
  EXPECT_EQ(contents(dir / "received"), cp437::toUtf8(spool));
  EXPECT_EQ(contents(dir / "received"), "\r\n       KONTOAUSZUG FÜR KONTO 12345\r\nÄÖÜß ½ ░▒▓\r\n\x0C");
  EXPECT_EQ(contents(dir / "args"), "-s\n-d\nBüro 2\n-t\nTALOBUCH\n");
  EXPECT_EQ(status(), "");
}

TEST_F(SpoolerJob, WithoutTheSpoolFileOnlyTheSpoolerGetsTheJob) {
  configure("druckdienst = ein\nspooldatei = aus\nbefehl = " + fakeSpooler(0) + "\n");
  machine.printer.setJobName("TALOZYK");
  ASSERT_TRUE(reports::printReport(ui, {"A"}, false));
  EXPECT_EQ(contents(dir / "received"), "A\r\n");
  EXPECT_EQ(contents(dir / "args"), "-s\n-t\nTALOZYK\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "LPT1.TXT"));
}

TEST_F(SpoolerJob, ARefusingOrMissingSpoolerIsAPrinterNotReady) {
  ASSERT_TRUE(reports::printReport(ui, {"VORHER"}, false));  // spooler off: the spool file only
  for (const std::string& command : {fakeSpooler(1), dir / "kein lp", std::string("talo-kein-lp")}) {
    configure("druckdienst = ein\nbefehl = " + command + "\n");
    EXPECT_FALSE(reports::printReport(ui, lines, false)) << command;
    EXPECT_EQ(status(), "FEHLER: DRUCKER NICHT BEREIT") << command;
    EXPECT_EQ(contents(dir / "LPT1.TXT"), "VORHER\r\n") << command;
  }
}

// Control bytes of a booking text reach the spool file raw, as the DOS
// printer got them, but never the spooler.
TEST_F(SpoolerJob, ControlBytesOfTheTextAreKeptFromTheSpooler) {
  configure("druckdienst = ein\nbefehl = " + fakeSpooler(0) + "\n");
  ASSERT_TRUE(reports::printReport(ui,
                                   {"MIETE \x1B[2J\x07\x1B]0;X\x07 \x7F\x01"
                                    "ENDE"},
                                   true));
  EXPECT_EQ(contents(dir / "LPT1.TXT"),
            "MIETE \x1B[2J\x07\x1B]0;X\x07 \x7F\x01"
            "ENDE\r\n\x0C");
  EXPECT_EQ(contents(dir / "received"), "MIETE [2J]0;X ENDE\r\n\x0C");
}

// Settings files that are no small regular file are not read: no wait on a
// FIFO, no endless read of a device; the spooler stays off.
TEST_F(SpoolerJob, SpoolerSettingsThatAreNoSmallFileAreNotRead) {
  const std::string on = "druckdienst = ein\nbefehl = " + fakeSpooler(0) + "\n";
  const auto makeFifo = [&] { ASSERT_EQ(mkfifo((dir / "LPT1.CFG").c_str(), 0644), 0); };
  const auto linkTo = [&](const char* device) { std::filesystem::create_symlink(device, dir / "LPT1.CFG"); };
  const auto huge = [&] { testing_support::writeSparseFile(dir / "LPT1.CFG", 5ull << 30, {on.begin(), on.end()}); };
  const std::function<void()> cases[] = {makeFifo, [&] { linkTo("/dev/zero"); }, [&] { linkTo("/dev/urandom"); }, huge};
  int i = 0;
  for (const auto& make : cases) {
    std::filesystem::remove(dir / "LPT1.CFG");
    std::filesystem::remove(dir / "LPT1.TXT");
    make();
    EXPECT_FALSE(platform::readSpoolerSettings(dir / "LPT1.CFG").enabled) << i;
    EXPECT_TRUE(reports::printReport(ui, {"A"}, false)) << i;
    EXPECT_EQ(contents(dir / "LPT1.TXT"), "A\r\n") << i;
    EXPECT_FALSE(std::filesystem::exists(dir / "received")) << i;
    ++i;
  }
}

// A FIFO in the spool's place whose reader never reads: the job fails after
// the timeout instead of hanging the program.
TEST_F(SpoolerJob, ASpoolThatNeverTakesTheJobIsAPrinterNotReady) {
  ASSERT_EQ(mkfifo((dir / "LPT1.TXT").c_str(), 0644), 0);
  const int reader = ::open((dir / "LPT1.TXT").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  machine.printer.setJobTimeout(std::chrono::milliseconds(200));
  const std::vector<std::string> many(5000, std::string(70, 'X'));  // more than a pipe holds
  EXPECT_FALSE(reports::printReport(ui, many, false));
  EXPECT_EQ(status(), "FEHLER: DRUCKER NICHT BEREIT");
  ::close(reader);
}

// A link planted in the spool's place is not followed: the file it points
// to stays as it was, and the port is not ready.
TEST_F(SpoolerJob, ALinkInTheSpoolsPlaceIsNotFollowed) {
  writeText(dir / "outside", "UNBERUEHRT");
  std::filesystem::create_symlink(dir / "outside", dir / "LPT1.TXT");
  EXPECT_FALSE(reports::printReport(ui, {"A"}, false));
  EXPECT_EQ(status(), "FEHLER: DRUCKER NICHT BEREIT");
  EXPECT_EQ(contents(dir / "outside"), "UNBERUEHRT");
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "LPT1.TXT"));
}

// A spooler that hangs, reading its input first or never, is ended after the
// timeout with what it started, and the job fails.
TEST(Spooler, OneThatHangsIsEndedAndRefusesTheJob) {
  TempDir dir;
  const std::string pidFile = dir / "pid";
  struct Case {
    std::string body;
    std::size_t textSize;
  } cases[] = {
      {"cat > /dev/null\nsleep 600 &\necho $! > '" + pidFile + "'\nwait\n", 10},
      {"sleep 600 &\necho $! > '" + pidFile + "'\nwait\n", 1 << 20},  // more than a pipe holds
  };
  for (const Case& c : cases) {
    std::filesystem::remove(pidFile);
    const std::string script = dir / "hanging lp";
    writeText(script, "#!/bin/sh\n" + c.body);
    ::chmod(script.c_str(), 0755);
    platform::SpoolerSettings settings;
    settings.enabled = true;
    settings.command = script;
    settings.timeout = std::chrono::milliseconds(300);
    EXPECT_FALSE(platform::sendToSpooler(settings, "TALOBUCH", std::string(c.textSize, 'x'))) << c.body;
    std::string pid;
    std::ifstream(pidFile) >> pid;
    ASSERT_FALSE(pid.empty()) << c.body;
    // Gone, or ended and waiting for its new parent to collect it. The kill
    // is sent to the whole group; a loaded machine may take a moment to act on it.
    const auto stateOf = [&pid] {
      std::string state;
      std::ifstream stat("/proc/" + pid + "/stat");
      if (stat) {
        std::string field;
        stat >> field >> field >> state;
      }
      return state;
    };
    std::string state = stateOf();
    for (int i = 0; i < 200 && !(state.empty() || state == "Z"); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      state = stateOf();
    }
    EXPECT_TRUE(state.empty() || state == "Z") << c.body << " left running: " << state;
  }
}

TEST(SpoolerSettings, FileLines) {
  TempDir dir;
  struct Case {
    std::string text;
    bool enabled;
    std::string command, printer;
    bool keepSpoolFile;
  } cases[] = {
      {"", false, "lp", "", true},
      {"druckdienst = ein", true, "lp", "", true},
      {"DRUCKDIENST=Ja\nSpoolDatei = Nein\n", true, "lp", "", false},
      {"druckdienst = ein # bis auf weiteres\ndruckdienst = aus\n", false, "lp", "", true},
      {"druckdienst = vielleicht\nbefehl =\ndrucker = Laser 1  \r\n", false, "lp", "Laser 1", true},
      {"unbekannt = 1\nohne gleichheitszeichen\nbefehl = /usr/local/bin/lp\n", false, "/usr/local/bin/lp", "", true},
  };
  for (const Case& c : cases) {
    writeText(dir / "LPT1.CFG", c.text);
    const platform::SpoolerSettings s = platform::readSpoolerSettings(dir / "LPT1.CFG");
    EXPECT_EQ(s.enabled, c.enabled) << c.text;
    EXPECT_EQ(s.command, c.command) << c.text;
    EXPECT_EQ(s.printer, c.printer) << c.text;
    EXPECT_EQ(s.keepSpoolFile, c.keepSpoolFile) << c.text;
  }
  EXPECT_FALSE(platform::readSpoolerSettings(dir / "FEHLT.CFG").enabled);
}

}  // namespace
