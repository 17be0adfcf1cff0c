// The emulated PC one program runs on: screen, graphics, keyboard, mouse,
// video BIOS text, printer port and terminal, with a backend for the host.
#pragma once

#include <cstdint>
#include <string>

#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "platform/terminal.h"
#include "platform/video_bios.h"

namespace platform {

class Machine {
 public:
  // How long a poll that finds no input waits for the host.
  static constexpr int kIdleWaitMs = 20;

  // programDirectory ends in "/"; the printer spools to LPT1.TXT there.
  Machine(Backend& backend, std::string programDirectory, Terminal terminal = Terminal());

  Screen screen;
  Graphics graphics{screen};
  Keyboard keyboard;
  Mouse mouse;
  VideoBios videoBios{screen};
  Printer printer;
  Terminal terminal;

  const std::string& programDirectory() const { return programDirectory_; }
  Backend& backend() { return backend_; }

  bool openGraphics() { return backend_.openGraphics(*this); }
  void closeGraphics() { backend_.closeGraphics(); }

  // Keyboard service: a key is available (polls the host when none is);
  // readKey waits for one and returns its character, and after a 0 the scan
  // code on the next call.
  bool keyPressed();
  std::uint8_t readKey();

  void delay(std::uint32_t ms) { backend_.delay(*this, ms); }
  std::uint32_t millis() { return backend_.millis(); }
  Date today() { return backend_.today(); }
  void disableBreak() { backend_.disableBreak(); }

 private:
  Backend& backend_;
  std::string programDirectory_;
  bool scanPending_ = false;
  std::uint8_t pendingScan_ = 0;
};

// The directory of the running executable, ending in "/".
std::string executableDirectory();

}  // namespace platform
