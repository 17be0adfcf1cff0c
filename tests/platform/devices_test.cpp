// The printer port and the terminal.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/cp437.h"
#include "platform/printer.h"
#include "platform/terminal.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps CR, LF and NUL bytes exactly as the printer wrote them.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The process id keeps test runs going on at once apart, and leftovers under the same name are
// deleted first. Each test removes its directory itself.
fs::path freshDir(const char* name) {
  const fs::path dir = fs::temp_directory_path() / (std::string(name) + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

}  // namespace

TEST(Printer, AppendsRawBytesToTheSpool) {
  const fs::path dir = freshDir("talo_printer");
  {
    // The inner scope ends this Printer before a second one opens the same file, so the final
    // comparison shows that reopening appends.
    platform::Printer lpt((dir / "LPT1.TXT").string());
    ASSERT_TRUE(lpt.ready());
    EXPECT_TRUE(lpt.write("KONTO \x8E\r\n"));
    // The length 2 is needed because a plain literal would end at the NUL byte.
    EXPECT_TRUE(lpt.write(std::string("\x0C\0", 2)));
  }
  platform::Printer again((dir / "LPT1.TXT").string());
  EXPECT_TRUE(again.write("X"));
  // Nine bytes of the line, then form feed, NUL and X make the 12.
  EXPECT_EQ(slurp(dir / "LPT1.TXT"), std::string("KONTO \x8E\r\n\x0C\0X", 12));
  fs::remove_all(dir);
}

TEST(Printer, IsNotReadyWhenTheSpoolCannotBeWritten) {
  platform::Printer lpt("/nonexistent-dir/LPT1.TXT");
  EXPECT_FALSE(lpt.ready());
  EXPECT_FALSE(lpt.write("X"));

  const fs::path dir = freshDir("talo_printer_dir");
  fs::create_directory(dir / "LPT1.TXT");  // a directory in the spool's place
  platform::Printer blocked((dir / "LPT1.TXT").string());
  EXPECT_FALSE(blocked.ready());
  fs::remove_all(dir);
}

TEST(Terminal, ConvertsCodePage437ForTheTerminal) {
  std::string out;
  platform::Terminal utf8([&out](std::string_view s) { out += s; }, false, "UTF-8");
  utf8.clearScreen();  // not a terminal: no control sequences
  utf8.writeLine("FEHLER: Ung\x81ltige Kontonummer..");
  EXPECT_EQ(out, "FEHLER: Ungültige Kontonummer..\n");

  out.clear();
  platform::Terminal latin1([&out](std::string_view s) { out += s; }, false, "ISO-8859-1");
  latin1.write("\x81\xE1\xC9");  // ü, ß and a box corner Latin-1 lacks
  EXPECT_EQ(out.substr(0, 2), "\xFC\xDF");
  // The box corner must still take up one byte; which one is left open.
  EXPECT_EQ(out.size(), 3u);

  out.clear();
  platform::Terminal tty([&out](std::string_view s) { out += s; }, true, "UTF-8");
  tty.clearScreen();
  // Only the presence of a control sequence is checked, not its bytes.
  EXPECT_FALSE(out.empty());
}
