#include "toolkit/held_repeat.h"

namespace toolkit {

bool HeldRepeat::due(EventCode code) {
  if (code != evButtonHeld) {
    holding_ = false;
    return false;
  }
  const std::uint32_t now = ui_.pc.millis();
  if (!holding_) {
    holding_ = true;
    next_ = now + kHeldRepeatDelayMs;
    return true;
  }
  if (static_cast<std::int32_t>(now - next_) < 0) return false;
  // A window busy for longer than a step does not make up for it.
  next_ = static_cast<std::int32_t>(now - next_) < static_cast<std::int32_t>(kHeldRepeatIntervalMs)
              ? next_ + kHeldRepeatIntervalMs
              : now + kHeldRepeatIntervalMs;
  return true;
}

}  // namespace toolkit
