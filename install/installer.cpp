/*
 * Runs the installer's menu loop between setting up the text screen and giving it back.
 * chooseMenuEntry returns a number, runInstaller calls the matching function, and the loop goes on
 * until the last entry is chosen. The functions share the Installer, whose source directory must
 * be set before the first choice.
 */
#include "install/installer.h"

#include <algorithm>

#include "files/host_path.h"
#include "install/entry.h"
#include "install/text_fields.h"
#include "platform/cp437.h"
#include "toolkit/window.h"

namespace install {

namespace {

// Also the number of the entry that ends the program; it has to agree with the menu texts and the
// switch in runInstaller.
constexpr int kEntries = 5;

// State of one pass through the menu; selected is read as the answer once the window has closed.
struct MenuWindow {
  Installer& in;
  int selected = 1;
  bool closed = false;
};

toolkit::EventCode readMenuKey(MenuWindow& w) { return readTextKey(w.in.pc); }

// Unmarking comes first because both entries can be the same: Down on entry 5 gives min(5, 6) = 5,
// and the second call leaves it marked.
void select(MenuWindow& w, int entry) {
  markMenuEntry(w.in, w.selected, false);
  markMenuEntry(w.in, entry, true);
  w.selected = entry;
}

// The arrows stop at the first and last entry instead of wrapping round.
const toolkit::KeyCommand<MenuWindow> kMenuKeys[] = {
    {toolkit::evEnter, toolkit::closeWindow<MenuWindow>},
    {toolkit::evUp, [](MenuWindow& w) { select(w, std::max(1, w.selected - 1)); }},
    {toolkit::evDown, [](MenuWindow& w) { select(w, std::min(kEntries, w.selected + 1)); }},
};
const toolkit::WindowTable<MenuWindow> kMenuWindow{.keys = kMenuKeys, .read = readMenuKey};

// The entry chosen with the arrow keys and Enter, starting on entry 1.
int chooseMenuEntry(Installer& in) {
  MenuWindow window{.in = in};
  // Sets the colours of all entries, since the menu may just have been redrawn without a mark.
  for (int n = 1; n <= kEntries; ++n) markMenuEntry(in, n, n == window.selected);
  toolkit::runWindow(window, kMenuWindow);
  return window.selected;
}

}  // namespace

void showContactAddress(Installer& in) {
  platform::TextScreen& t = in.pc.text;
  clearWorkArea(in.pc, kWhite);
  constexpr std::array<std::string_view, 5> kLines = {
      "  TALOBUCH IST EIN OFFENES PROJEKT.",
      "",
      "  FRAGEN, FEHLERMELDUNGEN UND VORSCHLÄGE BITTE ALS",
      "  EINTRAG IM REPOSITORY DES PROJEKTS, IN DEM AUCH",
      "  DIE QUELLEN UND DAS HANDBUCH LIEGEN.",
  };
  int row = 3;
  // Each line gets its own gotoXY because the texts are shorter than a row and would otherwise run
  // on.
  for (const std::string_view line : kLines) {
    t.gotoXY(1, row++);
    t.write(cp437::fromUtf8(line));
  }
  showMessage(in.pc, "AUTORENADRESSE  [TASTE] = MENUE");
  in.pc.readBiosKey();
  // The address took the menu's place, so the menu is drawn again before the loop marks its
  // entries.
  drawInstallMenu(in);
}

const platform::ScreenProgram kInstallEntry{.name = "INSTALL",
                                            .screen = platform::ScreenProgram::Screen::Text,
                                            .ownFolderOnly = true,
                                            .summary = "INSTALL - TALOBUCH aus diesem Verzeichnis installieren",
                                            .run = runInstaller};

int runInstaller(platform::Machine& pc) {
  if (!pc.openTextScreen()) return 0;  // the host says why
  pc.disableBreak();
  Installer in(pc, static_cast<std::uint32_t>(std::random_device{}()));
  // This register holds 0, 0, 34 during the run and is set to 42, 0, 0 before the screen closes.
  pc.setColourRegister(textIndex(kDarkBlue), 0, 0, 34);
  cursorOff(pc);
  drawInstallScreen(in);
  showMessage(pc, "");
  drawInstallMenu(in);
  // File names are appended directly, so the separator is needed: "/a" and "B" would otherwise
  // become "/aB".
  in.sourceDirectory = files::withDirectorySeparator(pc.productDirectory());
  // Every pass makes a new menu window, so the mark is back on entry 1 after each command.
  for (int entry; (entry = chooseMenuEntry(in)) != kEntries;) {
    switch (entry) {
      case 1: installFiles(in); break;
      case 2: showManual(in); break;
      case 3: printManual(in); break;
      case 4: showContactAddress(in); break;
      default: break;
    }
  }
  platform::TextScreen& t = pc.text;
  t.textBackground(textIndex(kBlack));
  t.textColor(textIndex(kLightGrey));
  // Opens the window to the full screen first; clrScr would otherwise clear only the current one.
  t.window(1, 1, 80, 25);
  pc.setColourRegister(textIndex(kDarkBlue), 42, 0, 0);
  t.clrScr();
  cursorOn(pc);
  const std::string farewell = "INSTALLATION " + std::string("TALOBUCH") + " BEENDET..";
  t.writeLine(farewell);
  t.writeLine();
  pc.present();
  pc.closeTextScreen();
  // The text screen is gone with the display; the terminal keeps the words.
  pc.terminal.writeLine(farewell);
  pc.terminal.writeLine();
  return 0;
}

}  // namespace install
