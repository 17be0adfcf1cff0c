// TALOBUCH in folders whose names have characters outside code page 437:
// a program folder of its own beside a folder named as it would be without
// those characters, and the user's folders under such a home. The program
// keeps to its own folders; every other keeps its bytes.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>

#include "account/account_files.h"
#include "account/account_list.h"
#include "account/booking.h"
#include "files/program_places.h"
#include "fixcost/card_file.h"
#include "fixcost/ui/entry.h"
#include "platform/scripted/screen_text.h"
#include "platform/scripted/scripted_backend.h"
#include "settings/settings.h"
#include "shell/entry.h"
#include "tests/support/card_files.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::scripted::rowText;
using testing_support::listDirectory;
using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;
using Names = std::vector<std::string>;
using Snapshot = std::map<std::string, std::vector<std::uint8_t>>;

// The files of a folder with their bytes.
Snapshot snapshot(const std::string& dir) {
  Snapshot files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.is_regular_file()) files[entry.path().filename()] = readBytes(entry.path());
  }
  return files;
}

// A folder with the files TALOBUCH would write there: settings, account
// list and the account 12345.
void fillFolder(const std::string& dir) {
  std::filesystem::create_directories(dir);
  writeBytes(dir + "/TALOBUCH.CFG", std::vector<std::uint8_t>(53, 1));
  writeBytes(dir + "/KONTO.LST", std::vector<std::uint8_t>(21, 2));
  writeBytes(dir + "/Y0000012.345", std::vector<std::uint8_t>(52, 3));
}

// Books a credit, saves it as account 12345 and saves the settings. The
// settings dialog shows the data directory, whose name code page 437
// cannot write, with "?" (the path shown ends in shownEnd), and Enter in its
// field keeps it: the field starts empty.
void bookSaveAndQuit(platform::Machine& machine, platform::scripted::ScriptedBackend& backend,
                     const std::string& shownEnd) {
  shell::Talobuch talobuch(machine);
  auto& script = backend.script();
  script.click(560, 200).key("Ctrl-L").type("1.3.95").key("Enter").type("bar").key("Enter");
  script.type("LOHN").key("Enter").type("100").key("Enter").key("J");
  script.click(595, 70).key("Ctrl-E").type("12345").key("Enter").key("Enter");
  script.click(560, 105).key("Ctrl-E").key("Enter").check([&](platform::Machine& m) {
    EXPECT_TRUE(rowText(m.screen, 279, 166, 474, 3).ends_with(shownEnd)) << rowText(m.screen, 279, 166, 474, 3);
    EXPECT_NE(rowText(m.screen, 466, 0, 499, 0), "WARNUNG: PFAD EXISTIERT NICHT");
  });
  script.key("Ctrl-S").key("Esc");
  script.key("Alt-X");
  shell::runProgram(talobuch);
}

// The data directory TALOBUCH.CFG holds: a path of the folder's name cannot
// be written in code page 437, so the file holds the empty path, the
// default data directory.
void expectDefaultDataPathStored(const std::string& settingsDirectory) {
  const std::vector<std::uint8_t> cfg = readBytes(settingsDirectory + "TALOBUCH.CFG");
  ASSERT_EQ(cfg.size(), 53u);
  EXPECT_EQ(cfg[51], 0);
  EXPECT_EQ(cfg[52], 0);
}

TEST(ForeignFolderNames, TalobuchKeepsToItsOwnProgramFolder) {
  TempDir root;
  // As each would lose its characters outside code page 437: the sibling,
  // the parent.
  const struct {
    std::string name, dropped, shownEnd;
  } folders[] = {{"Konten-łódź", "Konten-ód",
                  "/Konten-?\xA2"
                  "d?/"},
                 {"łęść", "",
                  "/????"
                  "/"}};
  for (const auto& [name, dropped, shownEnd] : folders) {
    const std::string own = root / name + "/", other = root / dropped;
    fillFolder(other);
    std::filesystem::create_directory(own);
    std::filesystem::copy_file(TALO_ICON_FILE, own + "TALOBUCH.ICN");
    const Snapshot otherBefore = snapshot(other);

    platform::scripted::ScriptedBackend backend;
    platform::Machine machine(backend, own, platform::Terminal([](std::string_view) {}));
    bookSaveAndQuit(machine, backend, shownEnd);

    EXPECT_EQ(listDirectory(own), (Names{"KONTO.LST", "TALOBUCH.CFG", "TALOBUCH.ICN", "Y0000012.345"})) << name;
    EXPECT_EQ(readBytes(own + "Y0000012.345").size(), 52u) << name;
    expectDefaultDataPathStored(own);
    EXPECT_EQ(snapshot(other), otherBefore) << name;

    // The next start finds its data in its own folder again.
    settings::Settings stored;
    stored.dataPath = own;
    ASSERT_TRUE(settings::loadSettings(stored, own));
    EXPECT_EQ(stored.dataPath, own);
    std::filesystem::remove_all(own);
  }
}

TEST(ForeignFolderNames, TheUsersFoldersUnderAHomeOutsideCodePage437) {
  TempDir root;
  std::filesystem::create_directories(root / "usr/bin");
  std::filesystem::create_directories(root / "usr/share/talobuch");
  std::filesystem::copy_file(TALO_ICON_FILE, root / "usr/share/talobuch/TALOBUCH.ICN");
  const std::string home = root / "łukasz";
  fillFolder(root / "ukasz/.config/talobuch");
  fillFolder(root / "ukasz/.local/share/talobuch");
  const platform::ProgramPlaces places = files::findProgramPlaces(
      root / "usr/bin", [&](const char* name) { return std::string(name) == "HOME" ? home.c_str() : nullptr; },
      [](const std::string&) { return false; });
  ASSERT_TRUE(files::makeUserDirectories(places));
  const Snapshot configBefore = snapshot(root / "ukasz/.config/talobuch");
  const Snapshot dataBefore = snapshot(root / "ukasz/.local/share/talobuch");

  platform::scripted::ScriptedBackend backend;
  platform::Machine machine(backend, places, platform::Terminal([](std::string_view) {}));
  bookSaveAndQuit(machine, backend, "/?ukasz/.local/share/talobuch/");

  const std::string config = home + "/.config/talobuch/", data = home + "/.local/share/talobuch/";
  EXPECT_EQ(listDirectory(config), Names{"TALOBUCH.CFG"});
  EXPECT_EQ(listDirectory(data), (Names{"KONTO.LST", "Y0000012.345"}));
  expectDefaultDataPathStored(config);
  EXPECT_EQ(snapshot(root / "ukasz/.config/talobuch"), configBefore);
  EXPECT_EQ(snapshot(root / "ukasz/.local/share/talobuch"), dataBefore);
}

// Accounts 100 and 200 with one booking each and their KONTO.LST entries,
// and a due standing order from 100 to 200, in dir.
void writeAccountsAndCard(const std::string& dir) {
  std::filesystem::create_directories(dir);
  std::vector<std::uint8_t> list;
  for (const char* number : {"100", "200"}) {
    std::array<std::uint8_t, account::Booking::kSize> booking;
    account::Booking{"01.03.1995", "LOHN", 60, "+", "1"}.write(booking);
    writeBytes(*account::accountFileName(dir + "/", number, false), {booking.begin(), booking.end()});
    std::array<std::uint8_t, account::AccountListEntry::kSize> entry;
    account::AccountListEntry{number, 1, 60, "+"}.write(entry);
    list.insert(list.end(), entry.begin(), entry.end());
  }
  writeBytes(dir + "/KONTO.LST", list);
  fixcost::FixedCostCard card;
  card.bookingText = "MIETE";
  card.payerAccount = "100";
  card.payeeAccount = "200";
  card.amount = 10;
  card.firstPaymentDate = "01.01.2000";
  card.autoBooking = "00.00.0000";
  card.paymentsPerYear = "12";
  fixcost::CardList cards;
  ASSERT_TRUE(cards.appendCard(card));
  ASSERT_TRUE(testing_support::writeCardFile(cards, fixcost::cardFilePath(dir + "/")));
}

// TALOZYK books its due card into the accounts of its own folder and keeps
// the card's date there; the sibling named without the characters outside
// code page 437 has the same accounts and card, and keeps its bytes.
TEST(ForeignFolderNames, TalozykBooksIntoItsOwnProgramFolder) {
  TempDir root;
  const std::string own = root / "Konten-łódź/", other = root / "Konten-ód";
  writeAccountsAndCard(own);
  writeAccountsAndCard(other);
  std::filesystem::copy_file(TALO_ICON_FILE, own + "TALOBUCH.ICN");
  const Snapshot ownBefore = snapshot(own), otherBefore = snapshot(other);

  platform::scripted::ScriptedBackend backend;
  platform::Machine machine(backend, own, platform::Terminal([](std::string_view) {}));
  auto& script = backend.script();
  script.key("Home").key("Ctrl-B");
  for (int side = 0; side < 2; ++side) script.move(320, 230).key("J");  // the debit and the credit
  script.move(320, 230).key("Alt-X").key("J");                          // the cards saved
  EXPECT_EQ(fixcost::kTalozykEntry.run(machine), 0);
  EXPECT_TRUE(script.steps().empty());

  const Snapshot ownAfter = snapshot(own);
  for (const char* name : {"Y0000000.100", "Y0000000.200"}) {
    EXPECT_EQ(ownAfter.at(name).size(), 2 * account::Booking::kSize) << name;
  }
  EXPECT_NE(ownAfter.at("KONTO.LST"), ownBefore.at("KONTO.LST"));
  EXPECT_NE(ownAfter.at("TALOZYK.DAT"), ownBefore.at("TALOZYK.DAT"));
  EXPECT_EQ(snapshot(other), otherBefore);
}

}  // namespace
