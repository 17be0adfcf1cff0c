// Controls that act while the left button is held (scroll arrows) step at a
// human pace, as a held key repeats: once on the press, then after a delay
// at a steady rate, on the machine's clock. Without it they would step on
// every pass of the event reader, 50 or more times a second.
#pragma once

#include <cstdint>

#include "toolkit/event_codes.h"
#include "toolkit/ui.h"

namespace toolkit {

// Half a second before the first repeat, then 12.5 steps a second: the
// keyboard's usual repeat.
inline constexpr std::uint32_t kHeldRepeatDelayMs = 500;
inline constexpr std::uint32_t kHeldRepeatIntervalMs = 80;

class HeldRepeat {
 public:
  explicit HeldRepeat(Ui& ui) : ui_(ui) {}
  // Takes every event the window reads; true when it is a held button and
  // a held control is to step now. Any other event ends the hold.
  bool due(EventCode code);

 private:
  Ui& ui_;
  bool holding_ = false;
  std::uint32_t next_ = 0;
};

}  // namespace toolkit
