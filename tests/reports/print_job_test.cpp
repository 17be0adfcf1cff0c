// A print job reaches the spool whole or is reported as not printed.
#include "reports/print_job.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "platform/scripted/screen_text.h"
#include "platform/scripted/scripted_backend.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::readBytes;
using testing_support::TempDir;

// The raw bytes are compared, so line ends and the form feed count too.
std::string spool(const TempDir& dir) {
  const auto bytes = readBytes(dir / "LPT1.TXT");
  return {bytes.begin(), bytes.end()};
}

struct PrintJob : ::testing::Test {
  std::string status() const { return platform::scripted::rowText(machine.screen, 466, 0, 499, 0); }

  // The order of these members matters: the machine is built on the backend and the directory, the
  // ui on the machine, and they are destroyed in reverse.
  TempDir dir;
  platform::scripted::ScriptedBackend backend;
  platform::Machine machine{backend, dir.path()};
  toolkit::Ui ui{machine};
};

TEST_F(PrintJob, AppendsTheJobToTheSpool) {
  EXPECT_TRUE(reports::printReport(ui, {"A"}, false));
  EXPECT_TRUE(reports::printReport(ui, {"B", ""}, true));
  // The second job is appended to the first. Its empty line becomes a bare CR LF, and the form
  // feed comes once, after the last line.
  EXPECT_EQ(spool(dir), "A\r\nB\r\n\r\n\x0C");
  EXPECT_EQ(status(), "");
}

TEST_F(PrintJob, SpoolThatCannotBeWrittenIsAPrinterNotReady) {
  std::filesystem::create_directory(dir / "LPT1.TXT");  // a directory in the spool's place
  EXPECT_FALSE(reports::printReport(ui, {"A"}, false));
  EXPECT_EQ(status(), "FEHLER: DRUCKER NICHT BEREIT");
}

TEST_F(PrintJob, SpoolThatStopsBeingWritableIsNoticedAtTheNextJob) {
  ASSERT_TRUE(reports::printReport(ui, {"A"}, false));
  // A file handle kept open would follow the renamed file, and job B would end up in ALT.TXT
  // unnoticed. The path has to be looked up anew for each job.
  std::filesystem::rename(dir / "LPT1.TXT", dir / "ALT.TXT");
  std::filesystem::create_directory(dir / "LPT1.TXT");
  EXPECT_FALSE(reports::printReport(ui, {"B"}, false));
  EXPECT_EQ(status(), "FEHLER: DRUCKER NICHT BEREIT");
  const auto old = readBytes(dir / "ALT.TXT");
  EXPECT_EQ(std::string(old.begin(), old.end()), "A\r\n");
}

TEST_F(PrintJob, JobThatCannotBeWrittenIsNotReportedAsDone) {
  // On /dev/full the failure shows only when bytes are really written out, so a successful open
  // must not count as printed.
  std::filesystem::create_symlink("/dev/full", dir / "LPT1.TXT");  // opens, but takes no byte
  EXPECT_FALSE(reports::printReport(ui, {"A"}, false));
  EXPECT_EQ(status(), "FEHLER: DRUCKER NICHT BEREIT");
}

TEST_F(PrintJob, PipeInTheSpoolsPlaceThatNobodyReadsIsAPrinterNotReady) {
  // Opening a pipe for writing normally blocks until somebody reads, which would hang the program
  // here.
  ASSERT_EQ(::mkfifo((dir / "LPT1.TXT").c_str(), 0644), 0);
  EXPECT_FALSE(reports::printReport(ui, {"A"}, false));  // does not wait for a reader
  EXPECT_EQ(status(), "FEHLER: DRUCKER NICHT BEREIT");
}

TEST(PrinterPort, PipeWhoseReaderGoesAwayFailsTheJob) {
  TempDir dir;
  const std::string path = dir / "LPT1.TXT";
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  // O_NONBLOCK lets this open return although there is no writer yet. The reader must exist before
  // the job starts, or the job would fail at once for want of one.
  const int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  // The reader takes the first bytes and goes away while the job is still
  // being written.
  std::thread gone([reader] {
    pollfd p{reader, POLLIN, 0};
    ::poll(&p, 1, 5000);
    char some[16];
    (void)::read(reader, some, sizeof some);
    ::close(reader);
  });
  platform::Printer lpt(path);
  // A megabyte is more than the pipe buffers, so the job is still being written when the reader
  // closes. Such a write raises SIGPIPE, which by default ends the process; here it has to come
  // back as false.
  EXPECT_FALSE(lpt.printJob(std::string(1 << 20, 'X')));
  gone.join();
}

TEST(PrinterPort, JobThatCannotBeWrittenWholeIsCutOffAndFails) {
  {
    platform::Printer full("/dev/full");  // opens, but every write fails
    EXPECT_FALSE(full.printJob("X"));
  }
  TempDir dir;
  platform::Printer lpt(dir / "LPT1.TXT");
  ASSERT_TRUE(lpt.printJob("ERSTER\r\n"));
  // The file system takes only a few more bytes: the second job breaks off.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  // ERSTER with its CR LF takes 8 bytes, so 4 of the second job's 13 still fit. With SIGXFSZ
  // ignored the write beyond the limit fails instead of ending the process. Only the soft limit is
  // lowered, so it can be raised again afterwards.
  small.rlim_cur = 12;
  ::setrlimit(RLIMIT_FSIZE, &small);
  // The result is checked only after the old limit is back, because the limit holds for every file
  // this process writes.
  const bool printed = lpt.printJob("ZWEITER JOB\r\n");
  ::setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_FALSE(printed);
  const auto bytes = readBytes(dir / "LPT1.TXT");
  // The 4 bytes of the broken job are gone again, so the next job does not start behind a torn
  // line.
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "ERSTER\r\n");
  EXPECT_TRUE(lpt.printJob("DRITTER\r\n"));
}

}  // namespace
