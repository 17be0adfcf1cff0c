// The emulated PC one program runs on: screen, graphics, keyboard, mouse,
// video BIOS text, the text screen, printer port and terminal, with a
// display, an input and a clock of the host.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/places.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "platform/terminal.h"
#include "platform/text_screen.h"
#include "platform/video_bios.h"
#include "platform/window_label.h"

namespace platform {

class Machine {
 public:
  // How long a poll that finds no input waits for the host while the program
  // is busy: it has drawn since its last look, or a mouse button is held
  // (the controls that act while it is down act on every look). A program
  // that looks again with nothing changed waits for input, or for the
  // moment it asked to be woken at.
  static constexpr int kIdleWaitMs = 20;

  // The program's files are in places; the printer spools to LPT1.TXT in
  // its spool directory, with the spooler settings LPT1.CFG beside the
  // program settings.
  Machine(Display& display, Input& input, Clock& clock, ProgramPlaces places, Terminal term = Terminal());
  Machine(Backend& backend, ProgramPlaces places, Terminal term = Terminal())
      : Machine(backend.display(), backend.input(), backend.clock(), std::move(places), std::move(term)) {}
  // programFolder is the host path (UTF-8) ending in "/" of a program
  // folder that holds all of the program's files.
  Machine(Display& display, Input& input, Clock& clock, const std::string& programFolder, Terminal term = Terminal())
      : Machine(display, input, clock, ProgramPlaces::inOneFolder(programFolder), std::move(term)) {}
  Machine(Backend& backend, const std::string& programFolder, Terminal term = Terminal())
      : Machine(backend, ProgramPlaces::inOneFolder(programFolder), std::move(term)) {}

  Screen screen;
  WindowLabel window;
  Graphics graphics{screen};
  Keyboard keyboard;
  Mouse mouse;
  VideoBios videoBios{screen};
  Printer printer;
  Terminal terminal;
  TextScreen text;

  // The folder of the program's read-only files.
  const std::string& productDirectory() const { return places_.productDirectory; }
  const ProgramPlaces& places() const { return places_; }
  Display& display() { return display_; }
  Input& input() { return input_; }
  Clock& clock() { return clock_; }

  // The graphics programs open their display as the graphics screen, the
  // text-mode programs as the text screen: the display shows one of them.
  bool openGraphics() {
    showsTextScreen_ = false;
    return display_.open(*this);
  }
  void closeGraphics() { display_.close(); }
  bool openTextScreen() {
    showsTextScreen_ = true;
    return display_.open(*this);
  }
  void closeTextScreen() { display_.close(); }
  // Which of the two screens the display was last opened for.
  bool showsTextScreen() const { return showsTextScreen_; }
  // Shows what has changed and takes the host's input, waiting up to waitMs.
  void pump(int waitMs);
  // Shows what has changed, for a program busy without input for a while.
  void present() { display_.present(*this); }

  // Programs the DAC register that shows colour index (0-15) on the graphics
  // and the text screen, red, green and blue 0-63 each.
  void setColourRegister(int index, int red, int green, int blue);

  // Keyboard service: a key is available (polls the host when none is);
  // readKey waits for one and returns its character, and after a 0 the scan
  // code on the next call.
  bool keyPressed();
  // The same without waiting: only input the host already holds counts. A
  // program busy with other work looks with it whether the user wants to stop.
  bool keyWaiting();
  std::uint8_t readKey();
  // The program must look again at this moment of millis() (the next step
  // of the signal colour's blink) even when no input comes. The earliest
  // moment that has not yet passed counts.
  void wakeAt(std::uint32_t at);
  // One whole key: its character, and for an extended key (character 0) its
  // scan code.
  BiosKey readBiosKey() {
    const std::uint8_t ch = readKey();
    return {ch, ch == 0 ? readKey() : std::uint8_t{0}};
  }

  // A file dropped on the window (a host path, UTF-8): kept for the program
  // and told by the pseudo-key kFileDropScan; the oldest first.
  void dropFile(std::string hostPath);
  std::optional<std::string> takeDroppedFile();

  void delay(std::uint32_t ms) { clock_.delay(*this, ms); }
  std::uint32_t millis() { return clock_.millis(); }
  Date today() { return clock_.today(); }
  void disableBreak() { input_.disableBreak(); }

 private:
  // What a look for input finds besides input: when it is the same as at
  // the look before, the program is only waiting.
  struct Scene {
    std::uint64_t screen = 0, text = 0, mouse = 0;
    int buttons = 0;
    bool operator==(const Scene&) const = default;
  };

  // How long the next look for input may wait (Input::kUntilInput: as long
  // as none comes).
  int idleWaitMs();

  Display& display_;
  Input& input_;
  Clock& clock_;
  ProgramPlaces places_;
  bool showsTextScreen_ = false;
  bool scanPending_ = false;
  std::uint8_t pendingScan_ = 0;
  std::optional<Scene> lastLook_;
  std::optional<std::uint32_t> wakeAt_;
  std::optional<std::uint32_t> wokenAt_;  // the moment that ends the current wait
  std::deque<std::string> droppedFiles_;
};

// The directory of the running executable, ending in "/".
std::string executableDirectory();

}  // namespace platform
