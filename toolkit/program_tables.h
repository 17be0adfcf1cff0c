// The tables in which the programs on this toolkit differ: which key gives
// which event, the labels of the key legend, the help areas of the screen,
// the legend of the main screen and the dim step of the blinking signal
// colour. Each program hands its own; the toolkit holds none.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/screen.h"
#include "toolkit/event_codes.h"
#include "toolkit/rect.h"

namespace toolkit {

// A key and its event: a character, or the scan code of an extended key.
struct KeyEvent {
  std::uint8_t key;
  EventCode code;
};

struct LegendLabel {
  char letter;
  std::string_view text;
};

// While the pointer rests inside the area the text is on the status line;
// the empty text clears the line.
struct HelpArea {
  Rect area;
  std::string_view text;
};

struct ProgramTables {
  std::span<const KeyEvent> characterKeys;
  std::span<const KeyEvent> scanKeys;
  std::span<const LegendLabel> legendLabels;  // a letter not listed gives an empty label
  std::vector<HelpArea> helpAreas;            // tested in this order, each on its own
  std::string_view mainLegend;                // set again when a pop-up closes
  platform::Rgb dimmedSignal{};               // colour 13 in the last quarter of a blink cycle
};

}  // namespace toolkit
