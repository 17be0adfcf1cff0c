#include "toolkit/events.h"

#include <string_view>

#include "platform/cp437.h"
#include "platform/key_map.h"
#include "toolkit/colours.h"
#include "toolkit/messages.h"
#include "toolkit/mouse_ops.h"

namespace toolkit {

namespace {

EventCode codeOfCharacter(std::uint8_t ch) {
  switch (ch) {
    case 0x0D: return evEnter;
    case 0x1B: return evEscape;
    case 'J': case 'j': return evYes;
    case 'N': case 'n': return evNo;
    case 0x04: case 0x10: return evPrint;
    case 0x12: return evCalculator;
    case 0x0B: return evCalendar;
    case 0x05: return evEdit;
    case 0x13: return evSave;
    case 0x0C: return evLoad;
    default: return 0;
  }
}

EventCode codeOfScan(std::uint8_t scan) {
  switch (scan) {
    case 0x4B: return evLeft;
    case 0x4D: return evRight;
    case 0x48: return evUp;
    case 0x50: return evDown;
    case 0x49: return evPageUp;
    case 0x51: return evPageDown;
    case 0x47: return evHome;
    case 0x4F: return evEnd;
    case 0x3B: return evF1;
    case 0x3C: return evF2;
    case 0x3D: return evF3;
    case 0x44: return evMenu;
    case 0x2D: return evQuit;
    case platform::kCloseRequestScan: return evQuit;
    default: return 0;
  }
}

struct HelpText {
  int x1, y1, x2, y2;
  std::string_view text;
};

// Help texts of the main screen's icon column.
constexpr HelpText kHelpTexts[] = {
    {545, 290, 575, 320, "STAMMDATEN"},
    {545, 185, 575, 215, "EINGABE: HABEN-BUCHUNG"},
    {580, 185, 610, 215, "EINGABE: SOLL-BUCHUNG"},
    {545, 325, 575, 355, "FILTER: EINSTELLEN"},
    {580, 325, 610, 355, "FILTER: EIN/AUS"},
    {580, 290, 610, 320, "FILTER: SUCHLISTE ZEIGEN"},
    {580, 360, 610, 390, "TASCHENRECHNER"},
    {545, 55, 575, 85, "KONTO LADEN"},
    {580, 55, 610, 85, "KONTO SPEICHERN"},
    {545, 90, 575, 120, "EINSTELLUNGEN"},
    {580, 90, 610, 120, "FARBEINSTELLUNG"},
    {545, 220, 575, 250, "KONTOSTAND: GRAFIK"},
    {580, 220, 610, 250, "KONTOSTAND: AUSZUG"},
    {580, 255, 610, 285, "WERKZEUGKISTE"},
    {545, 395, 575, 425, "05-95"},
    {580, 395, 610, 425, "PROGRAMM BEENDEN"},
    {545, 360, 575, 390, "KALENDER ANZEIGEN"},
    {520, 0, 540, 480, ""},
};

void showHelpText(Ui& ui) {
  const int cellX = mouseX(ui) / 10, cellY = mouseY(ui) / 10;
  if (cellX == ui.reader.lastCellX && cellY == ui.reader.lastCellY) return;
  mouseHide(ui);
  for (const HelpText& h : kHelpTexts) {
    if (mouseInside(ui, h.x1, h.y1, h.x2, h.y2)) showStatus(ui, h.text);
  }
  ui.reader.lastCellX = cellX;
  ui.reader.lastCellY = cellY;
  mouseShow(ui);
}

void blinkSignalColour(Ui& ui) {
  if (!ui.blink.enabled || !*ui.blink.enabled || !ui.blink.signalRgb) return;
  auto& r = ui.reader;
  const std::uint32_t elapsed = ui.pc.millis() - r.blinkCycleStart;
  if (elapsed >= kBlinkCycleMs) {
    r.blinkCycleStart = ui.pc.millis();
    r.blinkGrey = false;
    const std::uint8_t* rgb = ui.blink.signalRgb;
    setColourRegister(ui, 13, rgb[0], rgb[1], rgb[2]);
  } else if (elapsed >= kBlinkGreyFromMs && !r.blinkGrey) {
    r.blinkGrey = true;
    setColourRegister(ui, 13, 20, 20, 20);
  }
}

}  // namespace

void flushKeyboard(Ui& ui) { ui.pc.keyboard.flush(); }

EventCode readEvent(Ui& ui) {
  EventCode code = 0;
  const bool mouse = ui.pc.mouse.present();
  while (code == 0) {
    if (ui.pc.keyPressed()) {
      const std::uint8_t ch = ui.pc.readKey();
      code = ch != 0 ? codeOfCharacter(ch) : codeOfScan(ui.pc.readKey());
      flushKeyboard(ui);
    }
    if (mouse) {
      if (mouseReleases(ui, 0) > 0) code = evClick;
      if (mouseButtons(ui) == 1) code = evButtonHeld;
      if (mouseButtons(ui) == 2) code = evEscape;
      if (code == 0) showHelpText(ui);
    }
    blinkSignalColour(ui);
  }
  return code;
}

}  // namespace toolkit
