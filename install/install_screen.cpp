/*
 * Paints the installer's text screen: background, framed window and menu. Positions count from 1,
 * and most text is placed by letting it wrap at the edge of the current window, so string lengths
 * and window widths must fit each other. markMenuEntry recolours cells that drawInstallMenu has
 * written and leaves their characters alone.
 */
#include "install/installer.h"
#include "install/text_fields.h"
#include "platform/cp437.h"

namespace install {

namespace {

constexpr int kMenuRow = 9;  // entry n stands on row 9 + n
// The menu window spans columns 27 to 53; the mark leaves one column free on the left and two on
// the right.
constexpr int kMarkFrom = 28, kMarkTo = 51;
constexpr std::uint8_t kSelected = 0x97, kNotSelected = 0x70;

constexpr std::array<std::string_view, 5> kMenuTexts = {
    "  PROGRAMM  INSTALLIEREN   ", "  DOKUMENTATION ANZEIGEN   ", "  DOKUMENTATION  DRUCKEN   ",
    "  AUTOREN KONTAKTADRESSE   ", "  INSTALLATION   BEENDEN   ",
};

std::string repeated(std::string_view piece, int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += piece;
  return s;
}

}  // namespace

void drawInstallScreen(Installer& in) {
  platform::TextScreen& t = in.pc.text;
  t.textBackground(textIndex(kBlue));
  t.textColor(textIndex(kDarkBlue));
  t.window(1, 1, 80, 25);
  t.clrScr();
  // The name with its blanks is 10 characters long, so from column 70 it ends in 79 and never
  // wraps.
  std::uniform_int_distribution<int> column(1, 70), row(1, 24);
  for (int i = 0; i < 50; ++i) {
    t.gotoXY(column(in.random), row(in.random));
    t.write(" TALOBUCH ");
  }
  // This dark window lies two columns left of the next one and a row lower, so its uncovered edge
  // looks like a shadow.
  t.window(10, 6, 66, 20);
  t.textBackground(textIndex(kDarkBlue));
  t.clrScr();
  t.window(12, 5, 68, 19);
  t.textBackground(textIndex(kLightGrey));
  t.textColor(textIndex(kBlack));
  // Lines of 57 characters that wrap at the window's edge; the last one is a
  // character short, so that the window does not scroll.
  t.write(" ┌"_cp);
  t.write(repeated("─"_cp, 53));
  t.write("┐ "_cp);
  t.write(" │ I N S T A L L  VER "_cp);
  t.write("1.80");
  // Fills the line to 57: 22 characters before the version, 4 for it, 29 blanks and 2 for the
  // border. A version of another length needs another count.
  t.write(std::string(29, ' '));
  t.write("│ "_cp);
  t.write("╒"_cp);
  t.write(repeated("═"_cp, 55));
  t.write("╕"_cp);
  for (int i = 0; i < 9; ++i) {
    t.write("│"_cp);
    t.write(std::string(55, ' '));
    t.write("│"_cp);
  }
  t.write("╘"_cp);
  t.write(repeated("═"_cp, 55));
  t.write("╛"_cp);
  t.write(" │ TALOBUCH  DAS PRIVATE KONTOBUCH           REV 04-95 │ "_cp);
  t.write(" └"_cp);
  t.write(repeated("─"_cp, 53));
  t.write("┘"_cp);
}

void drawInstallMenu(Installer& in) {
  platform::TextScreen& t = in.pc.text;
  clearWorkArea(in.pc, kBlack);
  // The window is 27 columns wide, as is each entry, so the entries wrap without gotoXY. Its sixth
  // row takes the cursor after the fifth entry and keeps the window from scrolling.
  t.window(27, 10, 53, 15);
  for (const std::string_view entry : kMenuTexts) t.write(entry);
  workArea(in.pc);
}

void markMenuEntry(Installer& in, int entry, bool selected) {
  for (int column = kMarkFrom; column <= kMarkTo; ++column) {
    // setAttribute counts from 0: entry 1 on row 10 is passed as row 9.
    in.pc.text.setAttribute(column - 1, kMenuRow + entry - 1, selected ? kSelected : kNotSelected);
  }
}

}  // namespace install
