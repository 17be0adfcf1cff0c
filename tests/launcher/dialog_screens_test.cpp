// The first screen of every dialog of TALOBUCH, TALOZYK and INSTALL, opened
// by its key or click on a small data directory, compared with the screen
// recorded in dialog_screens/NAME.gz (NAME.png beside it shows it to a
// person). A differing screen is written as NAME.png into the test's
// working directory. TALO_RECORD_DIALOGS=DIR writes new recordings into DIR
// instead of comparing, for a deliberate change of a screen.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account/account_files.h"
#include "fixcost/fixed_cost_card.h"
#include "install/installer.h"
#include "settings/master_data.h"
#include "tests/support/account_bytes.h"
#include "tests/support/screen_recording.h"
#include "tests/support/talobuch_run.h"
#include "tests/support/talozyk_run.h"

using platform::scripted::Script;
using testing_support::Bytes;
using testing_support::ScreenKind;
using testing_support::writeBytes;

namespace {

constexpr platform::Date kToday{1995, 3, 15};

account::Booking booking(const std::string& date, double amount, const std::string& sign, const std::string& text) {
  return {date, text, records::roundToReal48(amount), sign, "1"};
}

std::string accountPath(const std::string& data, const std::string& number, bool backup) {
  return *account::accountFileName(data, number, backup);
}

// Accounts 4711 (with a backup and master data) and 123, listed in KONTO.LST.
void writeAccounts(const std::string& data) {
  writeBytes(
      accountPath(data, "4711", false),
      testing_support::accountFile({booking("01.03.1995", 1200, "+", "LOHN"), booking("02.03.1995", 450, "-", "MIETE"),
                                    booking("06.03.1995", 12.5, "-", "BROT")}));
  writeBytes(accountPath(data, "4711", true), testing_support::accountFile({booking("01.03.1995", 1200, "+", "LOHN")}));
  writeBytes(accountPath(data, "123", false), testing_support::accountFile({booking("01.02.1995", 50, "+", "BAR"),
                                                                            booking("03.02.1995", 20, "-", "POST")}));
  Bytes list = testing_support::listEntry("4711", 3, 737.5, "+");
  testing_support::append(list, testing_support::listEntry("123", 2, 30, "+"));
  writeBytes(data + "KONTO.LST", list);
  settings::MasterData m;
  m.accountNumber = "4711";
  m.owner = "ERIKA MUSTER";
  m.bank = "SPARKASSE";
  std::array<std::uint8_t, settings::MasterData::kSize> record{};
  m.write(record);
  writeBytes(data + "STAMM.DAT", Bytes(record.begin(), record.end()));
}

// Two cards paying from account 4711, the first one due.
void writeCards(const std::string& data) {
  Bytes file;
  for (const char* text : {"MIETE", "STROM"}) {
    const fixcost::FixedCostCard card{text,
                                      "V-1",
                                      "VERMIETER",
                                      "WEG 1",
                                      "",
                                      "12345 ORT",
                                      "BANK E",
                                      "10020030",
                                      "99",
                                      "ERIKA",
                                      "SPARKASSE",
                                      "30040050",
                                      "4711",
                                      "01.01.1995",
                                      text[0] == 'M' ? "01.02.1995" : "NEIN",
                                      records::roundToReal48(450),
                                      "12"};
    std::array<std::uint8_t, fixcost::FixedCostCard::kSize> record{};
    card.write(record);
    testing_support::append(file, Bytes(record.begin(), record.end()));
  }
  writeBytes(data + "TALOZYK.DAT", file);
}

enum class Program { Talobuch, Talozyk, Install };

// Where a case's screen shows the name of a temporary directory, which
// differs from run to run: pixels (graphics) or 1-based cells (text), both
// corners inside; blanked before recording and comparing.
struct Mask {
  int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
};

struct Case {
  const char* name;
  Program program;
  void (*open)(Script&);
  Mask changing{};
};

// TALOBUCH's cases start with account 4711 loaded through its chooser (its second line).
const Case kCases[] = {
    {"talobuch_settings", Program::Talobuch, [](Script& s) { s.click(560, 105); }, {166, 275, 475, 289}},
    {"talobuch_colours", Program::Talobuch, [](Script& s) { s.click(595, 105); }},
    {"talobuch_filter", Program::Talobuch, [](Script& s) { s.click(560, 340); }},
    {"talobuch_master_data", Program::Talobuch, [](Script& s) { s.click(560, 305); }},
    {"talobuch_tools", Program::Talobuch, [](Script& s) { s.click(595, 270); }},
    {"talobuch_tools_delete_account", Program::Talobuch, [](Script& s) { s.click(595, 270).key("F1"); }},
    {"talobuch_tools_deleted_notice", Program::Talobuch, [](Script& s) { s.click(595, 270).key("F1").key("J"); }},
    {"talobuch_tools_delete_backup", Program::Talobuch, [](Script& s) { s.click(595, 270).key("F2"); }},
    {"talobuch_tools_swap", Program::Talobuch, [](Script& s) { s.click(595, 270).key("F3"); }},
    {"talobuch_load", Program::Talobuch, [](Script& s) { s.click(560, 70); }},
    {"talobuch_save", Program::Talobuch, [](Script& s) { s.click(595, 70); }},
    {"talobuch_statement", Program::Talobuch, [](Script& s) { s.click(595, 235); }},
    {"talobuch_graph", Program::Talobuch, [](Script& s) { s.click(560, 235); }},
    {"talobuch_list", Program::Talobuch, [](Script& s) { s.click(595, 305); }},
    {"talobuch_calculator", Program::Talobuch, [](Script& s) { s.click(595, 375); }},
    {"talobuch_calendar", Program::Talobuch, [](Script& s) { s.click(560, 375); }},
    {"talobuch_info", Program::Talobuch, [](Script& s) { s.click(560, 410); }},
    {"talobuch_menu", Program::Talobuch, [](Script& s) { s.key("F10"); }},
    {"talobuch_credit", Program::Talobuch, [](Script& s) { s.click(560, 200); }},
    {"talobuch_debit", Program::Talobuch, [](Script& s) { s.click(595, 200); }},
    {"talobuch_change_booking", Program::Talobuch, [](Script& s) { s.key("Ctrl-E"); }},
    {"talobuch_cancel_booking", Program::Talobuch, [](Script& s) { s.click(95, 185); }},
    {"talobuch_exit_question", Program::Talobuch, [](Script& s) { s.click(95, 185).key("J").key("Alt-X"); }},
    {"talozyk_card_sheet", Program::Talozyk, [](Script&) {}},
    {"talozyk_menu", Program::Talozyk, [](Script& s) { s.key("F10"); }},
    {"talozyk_new_card", Program::Talozyk, [](Script& s) { s.click(415, 55); }},
    {"talozyk_delete_card", Program::Talozyk, [](Script& s) { s.click(450, 55); }},
    {"talozyk_print_card", Program::Talozyk, [](Script& s) { s.click(485, 55); }},
    {"talozyk_booking_run", Program::Talozyk, [](Script& s) { s.click(535, 55).move(320, 230); }},
    {"talozyk_info", Program::Talozyk, [](Script& s) { s.click(570, 55); }},
    {"install_menu", Program::Install, [](Script&) {}},
    {"install_target", Program::Install, [](Script& s) { s.key("Enter"); }, {29, 10, 63, 10}},
    {"install_manual", Program::Install, [](Script& s) { s.key("Down").key("Enter"); }},
    {"install_address", Program::Install, [](Script& s) { s.key("Down").key("Down").key("Down").key("Enter"); }},
    {"install_new_directory", Program::Install, [](Script& s) { s.key("Enter").key("Enter"); }, {29, 10, 63, 10}},
};

// HOME (INSTALL's drive C:) set to a directory while it lives.
class HomeFor {
 public:
  explicit HomeFor(const std::string& directory) {
    if (const char* home = std::getenv("HOME")) old_ = home;
    setenv("HOME", directory.c_str(), 1);
  }
  ~HomeFor() {
    if (old_) {
      setenv("HOME", old_->c_str(), 1);
    } else {
      unsetenv("HOME");
    }
  }
  HomeFor(const HomeFor&) = delete;
  HomeFor& operator=(const HomeFor&) = delete;

 private:
  std::optional<std::string> old_;
};

// Runs the program until its script is used up.
void runOut(const std::function<void()>& program) {
  try {
    program();
  } catch (const platform::scripted::ScriptEnded&) {
  }
}

// The screen's record with the case's mask blanked. On the text screen the
// background's names stand at random places: every cell of the background's
// attribute (that of the top left cell) counts as a blank.
std::vector<std::uint8_t> recordOf(const Case& c, const platform::Machine& m, ScreenKind kind) {
  std::vector<std::uint8_t> record = testing_support::screenRecord(m, kind);
  std::uint8_t* screen = record.data() + testing_support::kRecordColourBytes;
  const Mask& k = c.changing;
  if (kind == ScreenKind::Graphics) {
    for (int y = k.y1; y <= k.y2; ++y)
      for (int x = k.x1; x <= k.x2; ++x) screen[y * platform::kScreenWidth + x] = 0;
    return record;
  }
  const auto cell = [screen](int column, int row) { return screen + 2 * (row * platform::kTextColumns + column); };
  const std::uint8_t background = cell(0, 0)[1];
  for (int row = 0; row < platform::kTextRows; ++row) {
    for (int column = 0; column < platform::kTextColumns; ++column) {
      const bool masked = column + 1 >= k.x1 && column + 1 <= k.x2 && row + 1 >= k.y1 && row + 1 <= k.y2;
      if (masked || cell(column, row)[1] == background) cell(column, row)[0] = ' ';
    }
  }
  return record;
}

// Records the screen, or compares it with the recording and writes it as
// NAME.png when it differs.
void recordOrCompare(const Case& c, const platform::Machine& m, ScreenKind kind) {
  const std::vector<std::uint8_t> shown = recordOf(c, m, kind);
  if (const char* target = std::getenv("TALO_RECORD_DIALOGS")) {
    const std::string path = std::string(target) + "/" + c.name;
    EXPECT_TRUE(testing_support::writeRecording(path + ".gz", shown)) << path;
    EXPECT_TRUE(testing_support::writeScreenPicture(path + ".png", m, kind)) << path;
    return;
  }
  const std::string recording = std::string(TALO_DIALOG_SCREENS) + "/" + c.name + ".gz";
  const ::testing::AssertionResult same =
      testing_support::sameScreen(kind, shown, testing_support::readRecording(recording));
  if (!same) {
    const std::string picture = std::filesystem::current_path() / (std::string(c.name) + ".png");
    testing_support::writeScreenPicture(picture, m, kind);
    ADD_FAILURE() << c.name << ": " << same.message() << " (" << recording << "); the screen shown is in " << picture;
  }
}

// Opens the case's dialog on a fresh data directory and looks at it; true
// when the program waited for input there.
bool lookAt(const Case& c) {
  bool looked = false;
  const auto look = [&c, &looked](ScreenKind kind) {
    return [&c, &looked, kind](platform::Machine& m) {
      looked = true;
      recordOrCompare(c, m, kind);
    };
  };
  switch (c.program) {
    case Program::Talobuch: {
      TalobuchRun t;
      t.backend.setToday(kToday);
      writeAccounts(t.programDir / "");
      t.script().click(560, 70).key("Down").key("Enter");
      c.open(t.script());
      t.script().check(look(ScreenKind::Graphics));
      runOut([&t] { shell::runProgram(t.talobuch); });
      break;
    }
    case Program::Talozyk: {
      TalozykRun t;
      t.backend.setToday(kToday);
      writeAccounts(t.programDir / "");
      writeCards(t.programDir / "");
      c.open(t.script());
      t.script().check(look(ScreenKind::Graphics));
      runOut([&t] { fixcost::runProgram(t.talozyk); });
      break;
    }
    case Program::Install: {
      testing_support::TempDir source, home;
      const HomeFor homeFor(home.path());
      writeBytes(source / "TALOBUCH.DOC",
                 {'S', 'E', 'I', 'T', 'E', ' ', '1', '\r', '\n', 'E', 'N', 'D', 'E', '\r', '\n'});
      platform::scripted::ScriptedBackend backend;
      backend.setToday(kToday);
      platform::Machine machine(backend, source.path());
      c.open(backend.script());
      backend.script().check(look(ScreenKind::Text));
      runOut([&machine] { install::runInstaller(machine); });
      break;
    }
  }
  return looked;
}

}  // namespace

TEST(DialogScreens, EveryDialogOpensAsRecorded) {
  for (const Case& c : kCases) EXPECT_TRUE(lookAt(c)) << c.name << ": the program ended before the dialog";
}
