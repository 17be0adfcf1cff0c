// The check screen: its fixed frame, and the loop that shows keys, flags and
// the mouse as they change.
#include "tools/talocheck/check_screen.h"

#include <cstdio>
#include <deque>
#include <string>

#include "platform/cp437.h"
#include "platform/key_map.h"

namespace talocheck {

namespace {

using platform::BiosKey;
using platform::Graphics;

// Colour indices for the drawing calls, not RGB values.
constexpr int kBackground = 0;
constexpr int kHeading = 11;
constexpr int kHint = 14;
constexpr int kLabel = 7;
constexpr int kValue = 15;
constexpr int kCell = 1;

// Where things are.
constexpr int kSwatchX = 8, kSwatchY = 48, kSwatchPitch = 39, kSwatchWidth = 35, kSwatchHeight = 24;
constexpr int kFontX = 40, kFontY = 128, kFontPitch = 16;
constexpr int kPanelX = 328;
constexpr int kKeyListY = 128, kKeyRowPitch = 14, kKeyRows = 10;
// Below the last key row: 128 + 10 * 14 + 8 = 276, clear of the mouse block at 332.
constexpr int kFlagsY = kKeyListY + kKeyRows * kKeyRowPitch + 8;
constexpr int kMouseY = 332;

// The mask keeps the value to two digits, which with the terminator exactly fill buf.
std::string hex2(unsigned value) {
  char buf[3];
  std::snprintf(buf, sizeof buf, "%02X", value & 0xFF);
  return buf;
}

void text(Graphics& g, int x, int y, int colour, std::string_view s) {
  g.setColor(colour);
  g.outTextXY(x, y, s);
}

// Clears a row of 8x8 text from x to the right edge and writes s there.
void line(Graphics& g, int x, int y, int colour, std::string_view s) {
  // Clearing to the right edge removes the rest of a longer earlier text. It suits the right-hand
  // panel, where nothing else stands to the right of the text.
  g.setFillStyle(kBackground);
  g.bar(x, y, platform::kScreenWidth - 1, y + 7);
  text(g, x, y, colour, s);
}

// Names a key that has no character, from its scan code alone. The function keys are a run, so
// 0x3C gives F2.
std::string extendedKeyName(std::uint8_t scan) {
  if (scan == platform::kCloseRequestScan) return "FENSTER SCHLIESSEN";
  if (scan >= 0x3B && scan <= 0x44) return "F" + std::to_string(scan - 0x3B + 1);
  struct Named {
    std::uint8_t scan;
    const char* name;
  };
  static constexpr Named kNamed[] = {
      {0x47, "POS1"}, {0x48, "HOCH"},   {0x49, "BILD HOCH"},   {0x4B, "LINKS"}, {0x4D, "RECHTS"},
      {0x4F, "ENDE"}, {0x50, "RUNTER"}, {0x51, "BILD RUNTER"}, {0x52, "EINFG"}, {0x53, "ENTF"},
  };
  for (const auto& n : kNamed) {
    if (n.scan == scan) return n.name;
  }
  // Searches the key map backwards: it asks for the Alt code of each letter until one matches, so
  // 0x2D gives ALT-X. The result is dereferenced unchecked, which relies on the map having an Alt
  // code for every letter from a to z.
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    if (platform::biosKeyOfLetter(letter, {.alt = true})->scan == scan) {
      return std::string("ALT-") + static_cast<char>(letter - 'a' + 'A');
    }
  }
  return "ERWEITERT";
}

// Character 0 marks an extended key. The named control codes must be dealt with before the STRG
// range, because backspace, tab and enter lie inside it and would otherwise appear as STRG-H,
// STRG-I and STRG-M.
std::string keyName(BiosKey key) {
  switch (key.ch) {
    case 0x00: return extendedKeyName(key.scan);
    case 0x08: return std::string("RÜCKTASTE"_cp);
    case 0x09: return "TAB";
    case 0x0D: return "ENTER";
    case 0x1B: return "ESC";
    case 0x20: return "LEERTASTE";
    default: break;
  }
  // Codes 1 to 26 map to A to Z, so 3 gives STRG-C. 0 has already returned above.
  if (key.ch <= 0x1A) return std::string("STRG-") + static_cast<char>('A' + key.ch - 1);
  return std::string("\"") + static_cast<char>(key.ch) + "\"";
}

// Goes from the highest bit down: 0x44 gives " FESTST STRG". Each name brings its own leading
// blank, as does " KEINE", so the caller can append the result directly after a colon.
std::string flagNames(std::uint8_t flags) {
  static constexpr const char* kNames[8] = {"UMSCH-R", "UMSCH-L", "STRG", "ALT", "ROLLEN", "NUM", "FESTST", "EINFG"};
  std::string names;
  for (int bit = 7; bit >= 0; --bit) {
    if (flags & (1 << bit)) names += std::string(" ") + kNames[bit];
  }
  return names.empty() ? " KEINE" : names;
}

// The last swatch starts at 8 + 15 * 39 = 593 and ends at 627, within the 640 pixels of the
// screen.
void drawColours(Graphics& g) {
  text(g, kSwatchX, 36, kHeading, "FARBEN");
  for (int i = 0; i < 16; ++i) {
    const int x = kSwatchX + i * kSwatchPitch;
    g.setColor(kLabel);
    g.rectangle(x, kSwatchY, x + kSwatchWidth - 1, kSwatchY + kSwatchHeight - 1);
    g.setFillStyle(i);
    // Fills only the inside of the outline, so that swatch 0 remains visible on the background of
    // the same colour.
    g.bar(x + 1, kSwatchY + 1, x + kSwatchWidth - 2, kSwatchY + kSwatchHeight - 2);
    const std::string number = std::to_string(i);
    // A character is 8 pixels wide, so moving left by 4 for each one centres the number under its
    // swatch.
    text(g, x + kSwatchWidth / 2 - 4 * static_cast<int>(number.size()), kSwatchY + kSwatchHeight + 4, kValue, number);
  }
}

void drawFont(Graphics& g) {
  text(g, kSwatchX, kFontY - 32, kHeading, "ZEICHENSATZ 8X8 (HEX)");
  for (int i = 0; i < 16; ++i) {
    // Drops the leading zero: 10 becomes "0A", then "A" as the column head and "A0" as the row
    // label.
    const std::string digit = hex2(static_cast<unsigned>(i)).substr(1);
    text(g, kFontX + i * kFontPitch + 1, kFontY - 16, kLabel, digit);
    text(g, kFontX - 28, kFontY + i * kFontPitch + 1, kLabel, digit + "0");
  }
  for (int c = 0; c < 256; ++c) {
    // The high digit picks the row and the low digit the column: 0xC4 lands in row 12, column 4,
    // at x 104, y 320.
    const int x = kFontX + (c % 16) * kFontPitch, y = kFontY + (c / 16) * kFontPitch;
    g.setFillStyle(kCell);
    // The cell is 13 pixels wide at a pitch of 16, which leaves a gap of 3 between neighbours.
    g.bar(x - 2, y - 2, x + 10, y + 10);
    text(g, x + 1, y + 1, kValue, std::string(1, static_cast<char>(c)));
  }
}

void drawFrame(Graphics& g) {
  g.setFillStyle(kBackground);
  g.bar(0, 0, platform::kScreenWidth - 1, platform::kScreenHeight - 1);
  text(g, 8, 6, kValue, "TALOCHECK: TASTATUR UND MAUS");
  text(g, 8, 18, kHint, "ENDE: FENSTER SCHLIESSEN. JEDE TASTE, AUCH ESC UND ALT-X, WIRD NUR ANGEZEIGT.");
  drawColours(g);
  drawFont(g);
  text(g, kPanelX, kKeyListY - 32, kHeading, "TASTEN (NEUESTE OBEN)");
  text(g, kPanelX, kKeyListY - 16, kLabel, "  NR  ZEICHEN SCAN  TASTE");
  text(g, kPanelX, kMouseY, kHeading, "MAUS");
}

struct KeyEntry {
  int number;
  BiosKey key;
};

// Draws the frame once and afterwards only the panel rows whose content has changed. The last
// shown flags and mouse state are kept for that comparison.
class CheckScreen {
 public:
  explicit CheckScreen(platform::Machine& machine) : m_(machine), g_(machine.graphics) {}

  void run() {
    drawFrame(g_);
    drawKeys();
    m_.mouse.show();
    for (;;) {
      if (m_.keyPressed()) {
        const BiosKey key = m_.keyboard.pop();
        // Both character and scan code must match. The close request ends the loop before it is
        // counted or listed.
        if (key == BiosKey{0, platform::kCloseRequestScan}) break;
        // The newest key goes to the front, so its index is also its row. The count goes on rising
        // after old entries drop off the back.
        keys_.push_front({++keyCount_, key});
        if (keys_.size() > kKeyRows) keys_.pop_back();
        drawKeys();
      }
      updateMouse();
      updateFlags();
    }
    m_.mouse.hide();
  }

 private:
  void drawKeys() {
    for (int row = 0; row < kKeyRows; ++row) {
      const int y = kKeyListY + row * kKeyRowPitch;
      // Rows without an entry yet are drawn blank, which also sets up the empty list before the
      // first key.
      if (row >= static_cast<int>(keys_.size())) {
        line(g_, kPanelX, y, kValue, "");
        continue;
      }
      const KeyEntry& e = keys_[static_cast<std::size_t>(row)];
      char number[8];
      // Shows the last four digits, so key 10001 appears as 1 and the columns stay aligned.
      std::snprintf(number, sizeof number, "%4d", e.number % 10000);
      line(g_, kPanelX, y, row == 0 ? kValue : kLabel,
           std::string(number) + "    " + hex2(e.key.ch) + "     " + hex2(e.key.scan) + "   " + keyName(e.key));
    }
  }

  void updateFlags() {
    const std::uint8_t flags = m_.keyboard.flags();
    // flagsShown_ forces the first drawing; without it, flags of 0 at the start would equal the
    // initial value and the line would stay empty.
    if (flags == shownFlags_ && flagsShown_) return;
    shownFlags_ = flags;
    flagsShown_ = true;
    line(g_, kPanelX, kFlagsY, kValue, "FLAGS " + hex2(flags) + ":" + flagNames(flags));
  }

  void updateMouse() {
    // Added up on every pass, before the comparison, so a release counts even if position and
    // buttons look unchanged.
    for (int button = 0; button < 2; ++button) releases_[button] += m_.mouse.releases(button);
    const Shown now{m_.mouse.x(), m_.mouse.y(), m_.mouse.buttons(), releases_[0], releases_[1]};
    if (mouseShown_ && now == shownMouse_) return;
    shownMouse_ = now;
    mouseShown_ = true;
    static constexpr const char* kButtons[4] = {"KEINE", "LINKS", "RECHTS", "BEIDE"};
    line(g_, kPanelX, kMouseY + 14, kValue, "X " + std::to_string(now.x) + "  Y " + std::to_string(now.y));
    // The mask keeps the index within the four names: bit 0 is left, bit 1 right, and both
    // together give 3, BEIDE.
    line(g_, kPanelX, kMouseY + 28, kValue, std::string("GEDRÜCKT "_cp) + kButtons[now.buttons & 3]);
    line(g_, kPanelX, kMouseY + 42, kValue,
         "LOSGELASSEN LINKS " + std::to_string(now.left) + "  RECHTS " + std::to_string(now.right));
  }

  struct Shown {
    int x, y, buttons, left, right;
    friend bool operator==(const Shown&, const Shown&) = default;
  };

  platform::Machine& m_;
  Graphics& g_;
  std::deque<KeyEntry> keys_;
  int keyCount_ = 0;
  int releases_[2] = {0, 0};
  Shown shownMouse_{};
  bool mouseShown_ = false;
  std::uint8_t shownFlags_ = 0;
  bool flagsShown_ = false;
};

}  // namespace

// Returns false without drawing when graphics mode cannot be opened; otherwise it returns only
// after the close request, with graphics closed again.
bool runCheckScreen(platform::Machine& machine) {
  if (!machine.openGraphics()) return false;
  machine.mouse.reset();
  CheckScreen(machine).run();
  machine.closeGraphics();
  return true;
}

}  // namespace talocheck
