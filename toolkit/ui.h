// The screen toolkit's state for one program: the machine it draws on, the
// icons loaded from the icon file, the event reader's memory, where the
// reader finds the blink option and the programmed signal colour, and the
// program's own tables.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/machine.h"
#include "toolkit/icon_record.h"
#include "toolkit/program_tables.h"

namespace toolkit {

// Points into the program's settings, which live for the whole run: the
// option byte "blinking signal colour" and the programmed red, green, blue
// of colour 13. Unset pointers mean no blinking.
struct BlinkSettings {
  const std::uint8_t* enabled = nullptr;
  const std::uint8_t* signalRgb = nullptr;
};

struct EventReaderState {
  int lastCellX = 0, lastCellY = 0;  // pointer position / 10 at the last help test
  std::uint32_t blinkCycleStart = 0;
  bool blinkGrey = false;
};

struct Ui {
  explicit Ui(platform::Machine& machine) : pc(machine) {}

  platform::Machine& pc;
  std::vector<IconRecord> icons;  // file order
  EventReaderState reader;
  BlinkSettings blink;
  ProgramTables tables;
};

}  // namespace toolkit
