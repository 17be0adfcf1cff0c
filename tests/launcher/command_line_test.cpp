// The command line every program understands.
#include "launcher/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using launcher::CommandLine;
using Request = CommandLine::Request;
using Words = std::vector<std::string>;

// A help request wins even after a wrong option, so the verdict Wrong has to wait until the
// remaining words are read. A lone dash is an ordinary argument.
TEST(CommandLine, HelpVersionAndWrongOptions) {
  struct Case {
    Words arguments;
    // When false, a leading -- ends the options and is itself dropped. When true, unknown options
    // and -- are handed on unchanged, but --help and --version are still answered.
    bool takesOptions;
    Request request;
    // Empty for every request but Run: even the csv before --help is dropped.
    Words handedOn;
  } cases[] = {
      {{}, false, Request::Run, {}},
      {{"12345"}, false, Request::Run, {"12345"}},
      {{"12345", "weiter"}, false, Request::Run, {"12345", "weiter"}},  // DOS ignored the rest
      {{"--help"}, false, Request::Help, {}},
      {{"-h"}, false, Request::Help, {}},
      {{"12345", "--help"}, false, Request::Help, {}},
      {{"--version"}, false, Request::Version, {}},
      {{"--hilfe"}, false, Request::Wrong, {}},
      {{"-x", "--help"}, false, Request::Help, {}},
      {{"-x"}, false, Request::Wrong, {}},
      {{"-"}, false, Request::Run, {"-"}},
      {{"--", "--HELP"}, false, Request::Run, {"--HELP"}},  // an account number of that name
      {{"--", "--help"}, false, Request::Run, {"--help"}},
      // a tool with options of its own gets every argument as it is
      {{"--data", "/tmp", "list"}, true, Request::Run, {"--data", "/tmp", "list"}},
      {{"--excel", "--", "-1"}, true, Request::Run, {"--excel", "--", "-1"}},
      {{"csv", "--help"}, true, Request::Help, {}},
      {{"--version", "list"}, true, Request::Version, {}},
  };
  for (const Case& c : cases) {
    const CommandLine line = launcher::readCommandLine(c.arguments, c.takesOptions);
    // The rows have no names, so the joined arguments identify the failing one.
    std::string shown;
    for (const std::string& a : c.arguments) shown += a + " ";
    EXPECT_EQ(line.request, c.request) << shown;
    EXPECT_EQ(line.arguments, c.handedOn) << shown;
  }
}

// Requested output goes to the first stream with code 0; a wrong call leaves that stream empty and
// puts the error and the usage line on the second with code 2.
TEST(CommandLine, AnswersOnTheirStreamsWithTheirExitCodes) {
  struct Case {
    Request request;
    int code;
    std::string out, err;
  } cases[] = {
      {Request::Help, 0, "TEST - ein Versuch\nAufruf: TEST [--help | --version]\n", ""},
      {Request::Version, 0, "TEST 5.30 (05-95)\n", ""},
      {Request::Wrong, 2, "", "FEHLER: Ungültiger Aufruf..\nAufruf: TEST [--help | --version]\n"},
  };
  for (const Case& c : cases) {
    // Declared before the terminals because their callbacks write into these strings by reference.
    // Appending keeps the text whole if it arrives in several pieces.
    std::string out, err;
    platform::Terminal outStream([&](std::string_view s) { out += s; }, false, "UTF-8");
    platform::Terminal errStream([&](std::string_view s) { err += s; }, false, "UTF-8");
    EXPECT_EQ(launcher::answer(c.request, "TEST", "TEST - ein Versuch", launcher::screenProgramUsage("TEST"), outStream,
                               errStream),
              c.code);
    // Compared while both terminals still exist, so the answer must have reached the callbacks by
    // the time the call returns.
    EXPECT_EQ(out, c.out);
    EXPECT_EQ(err, c.err);
  }
}

}  // namespace
