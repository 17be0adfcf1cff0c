/*
 * Polls keyboard and mouse until a pass yields an event code. Keys go through the program's
 * tables; the mouse is looked at after them and can override the key's code. While it waits, the
 * loop refreshes the help text and the blinking colour, whose progress stays in ui.reader across
 * calls.
 */
#include "toolkit/events.h"

#include <span>

#include "platform/key_map.h"
#include "toolkit/colours.h"
#include "toolkit/mouse_ops.h"
#include "toolkit/status_line.h"

namespace toolkit {

namespace {

EventCode codeOf(std::span<const KeyEvent> table, std::uint8_t key) {
  for (const KeyEvent& k : table) {
    if (k.key == key) return k.code;
  }
  return evNone;
}

EventCode codeOfKey(const Ui& ui, std::uint8_t ch, std::uint8_t scan) {
  if (ch != 0) return codeOf(ui.tables.characterKeys, ch);
  if (scan == platform::kCloseRequestScan) return evQuit;
  if (scan == platform::kFileDropScan) return evFileDrop;
  return codeOf(ui.tables.scanKeys, scan);
}

void showHelpText(Ui& ui) {
  const int cellX = mouseX(ui) / 10, cellY = mouseY(ui) / 10;
  // Looks up help only when the pointer enters another 10-pixel cell: a move from x = 123 to 127
  // stays in cell 12, 130 is cell 13.
  if (cellX == ui.reader.lastCellX && cellY == ui.reader.lastCellY) return;
  PointerHidden hidden(ui);
  for (const HelpArea& h : ui.tables.helpAreas) {
    if (mouseInside(ui, h.area)) showStatus(ui, h.text);
  }
  ui.reader.lastCellX = cellX;
  ui.reader.lastCellY = cellY;
}

void blinkSignalColour(Ui& ui) {
  if (!ui.blink.enabled || !*ui.blink.enabled || !ui.blink.signalRgb) return;
  auto& r = ui.reader;
  const std::uint32_t elapsed = ui.pc.millis() - r.blinkCycleStart;
  if (elapsed >= kBlinkCycleMs) {
    r.blinkCycleStart = ui.pc.millis();
    r.blinkGrey = false;
    const std::uint8_t* rgb = ui.blink.signalRgb;
    setColourRegister(ui, kSignal, rgb[0], rgb[1], rgb[2]);
  } else if (elapsed >= kBlinkGreyFromMs && !r.blinkGrey) {
    r.blinkGrey = true;
    const platform::Rgb dim = ui.tables.dimmedSignal;
    setColourRegister(ui, kSignal, dim.r, dim.g, dim.b);
  }
  // With a cycle begun at 10000 the next wake is at 11500 for the grey part, then at 12000 for the
  // full colour.
  ui.pc.wakeAt(r.blinkCycleStart + (r.blinkGrey ? kBlinkCycleMs : kBlinkGreyFromMs));
}

}  // namespace

void flushKeyboard(Ui& ui) { ui.pc.keyboard.flush(); }

EventCode readEvent(Ui& ui) {
  EventCode code = evNone;
  const bool mouse = ui.pc.mouse.present();
  while (code == evNone) {
    if (ui.pc.keyPressed()) {
      const std::uint8_t ch = ui.pc.readKey();
      // An extended key arrives as 0 followed by its scan code, so only a zero calls for a second
      // read.
      code = codeOfKey(ui, ch, ch != 0 ? 0 : ui.pc.readKey());
      flushKeyboard(ui);
    }
    if (mouse) {
      if (mouseReleases(ui, 0) > 0) code = evClick;
      if (mouseButtons(ui) == 1) code = evButtonHeld;
      if (mouseButtons(ui) == 2) code = evEscape;
      if (code == evNone) showHelpText(ui);
    }
    blinkSignalColour(ui);
  }
  return code;
}

}  // namespace toolkit
